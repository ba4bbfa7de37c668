#include "pellam/tables/ConfigMgr.h"

#include "base/Parse.h"
#include "base/Text.h"
#include "engine/app/Prefs.h"
#include "pellam/kernel/Helper.h"
#include "pellam/tables/ConfigTables.h"

namespace Pellam {
namespace {

constexpr std::string_view kAttributionKey = "AppsFlyerAttr";

bool IsWord(std::string_view text, std::string_view word) { return Base::EqualsIgnoreCase(Base::TrimView(text), word); }

}  // namespace

void ConfigMgr::OnSingletonInit() {
    const std::optional<int64_t> stored = Base::ParseInt64(Engine::Prefs::GetString(STARTTIMEKEY));
    m_FirstOpenTimeTicks = stored.value_or(Helper::GetCurrentTimeSecond());
    if (!stored) Engine::Prefs::SetString(STARTTIMEKEY, std::to_string(m_FirstOpenTimeTicks));
}

bool ConfigMgr::isAppOnline() const {
    const auto state = TDRemoteConfigTable::GetData(APPSTATEKEY);
    return !state || IsWord(state->value(), "online");
}

bool ConfigMgr::isBigBoomOpen() const { return IsWord(Engine::Prefs::GetString(kAttributionKey), "non-organic"); }

}  // namespace Pellam
