#include "pellam/kernel/EventIds.h"

#include "pellam/kernel/EnumReflection.h"

namespace Pellam {

static_assert(static_cast<int>(EngineEventID::OnRewardAdsSuccess) == 1000025);
static_assert(static_cast<int>(SDKEventID::OnRefreshRichoxData) == 2000036);

std::string_view EnumeratorName(EngineEventID id) {
    return EnumReflection<EngineEventID::EngineEventIDMin, EngineEventID::OnRewardAdsSuccess>::Name(id);
}

std::string_view EnumeratorName(SDKEventID id) {
    return EnumReflection<SDKEventID::SDKEventIDMin, SDKEventID::OnRefreshRichoxData>::Name(id);
}

}  // namespace Pellam
