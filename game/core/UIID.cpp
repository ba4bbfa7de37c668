/*
 * Both directions share one reflected set of names, whose range runs from kFirstUIID to kLastUIID.
 */
#include "game/core/UIID.h"

#include "pellam/kernel/EnumReflection.h"

namespace Torvane::Game {

using UIIDNames = Pellam::EnumReflection<kFirstUIID, kLastUIID>;

std::string_view EnumeratorName(UIID id) { return UIIDNames::Name(id); }

std::optional<UIID> FindUIID(std::string_view name) { return UIIDNames::Find(name); }

}  // namespace Torvane::Game
