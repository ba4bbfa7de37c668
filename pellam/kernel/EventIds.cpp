/*
 * Turns event ids into their spelled names, empty for a number without a member, and stops the
 * build if the last id of either range moves.
 */
#include "pellam/kernel/EventIds.h"

#include "pellam/kernel/EnumReflection.h"

namespace Pellam {

static_assert(static_cast<int>(kLastEngineEventID) == 1000025);
static_assert(static_cast<int>(kLastSDKEventID) == 2000036);

std::string_view EnumeratorName(EngineEventID id) {
    return EnumReflection<kFirstEngineEventID, kLastEngineEventID>::Name(id);
}

std::string_view EnumeratorName(SDKEventID id) { return EnumReflection<kFirstSDKEventID, kLastSDKEventID>::Name(id); }

}  // namespace Pellam
