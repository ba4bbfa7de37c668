#include "pellam/save/SignSystem.h"

#include <utility>

#include "engine/app/Prefs.h"
#include "engine/app/Time.h"
#include "pellam/kernel/EventPayloads.h"
#include "pellam/kernel/EventSystem.h"

namespace Pellam {
namespace {

constexpr int kLastDayOfWeek = 6;

}  // namespace

SignSystem::SignState::SignState(std::string_view name, int maxIndex)
    : m_LastSignDayKey(Format("sign_key_{0}_1298", name)),
      m_LastSignDayIndexKey(Format("signindex_key_{0}_1298", name)),
      m_MaxSignIndex(maxIndex) {
    Load();
}

bool SignSystem::SignState::Sign() {
    if (!isSignAble()) return false;
    Save();
    m_LastSignIndex = std::exchange(m_SignAbleIndex, -1);
    return true;
}

void SignSystem::SignState::Reset() {
    m_SignAbleIndex = 0;
    m_LastSignIndex = -1;
    Save();
}

void SignSystem::SignState::Reset2NextSignDay() {
    StoreToday();
    Load();
}

void SignSystem::SignState::Load() {
    m_LastSignIndex = Engine::Prefs::GetInt(m_LastSignDayIndexKey, -1);
    const auto lastDay = Base::DateTime::Parse(Engine::Prefs::GetString(m_LastSignDayKey));
    if (!lastDay) return Reset();

    const int days = (Engine::Time::Now().Date() - lastDay->Date()).Days();
    if (days <= 0) {
        m_SignAbleIndex = -1;
    } else if (days == 1 && m_LastSignIndex < m_MaxSignIndex) {
        m_SignAbleIndex = m_LastSignIndex + 1;
    } else {
        Reset();
    }
}

void SignSystem::SignState::Save() const {
    Engine::Prefs::SetInt(m_LastSignDayIndexKey, m_SignAbleIndex);
    StoreToday();
}

void SignSystem::SignState::StoreToday() const {
    Engine::Prefs::SetString(m_LastSignDayKey, Engine::Time::Now().ToDateString());
}

void SignSystem::InitSignSystem() { m_Events.Listen(this, &SignSystem::OnPassDayEvent); }

SignSystem::SignState& SignSystem::weekSignState() {
    if (!m_WeekSignState) m_WeekSignState.emplace("week", kLastDayOfWeek);
    return *m_WeekSignState;
}

void SignSystem::OnPassDayEvent(const DateUpdateEvent& /*event*/) {
    weekSignState().Check();
    Events::Send<SignStateChangeEvent>();
}

}  // namespace Pellam
