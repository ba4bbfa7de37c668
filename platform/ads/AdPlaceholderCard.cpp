/*
 * Runs a card that counts down in real time and then removes itself. Play must come before the
 * first update, since it sets the start time. The timeout and the close button both go through
 * Close, and OnDestroy then releases the keys and reports the result.
 */
#include "platform/ads/AdPlaceholderCard.h"

#include "base/Numeric.h"
#include "engine/app/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "platform/MainQueue.h"

namespace Platform {

void AdPlaceholderCard::Describe(Engine::Fields<AdPlaceholderCard>& fields) {
    fields.Required("m_Countdown", &AdPlaceholderCard::m_Countdown);
    fields.Required("m_Progress", &AdPlaceholderCard::m_Progress);
    fields.Required("m_Close", &AdPlaceholderCard::m_Close);
    fields.Required("m_RewardNote", &AdPlaceholderCard::m_RewardNote);
    fields.Required("m_BreakNote", &AdPlaceholderCard::m_BreakNote);
}

void AdPlaceholderCard::Play(bool isRewarded, bool closesEarly, std::function<void(bool isComplete)> onEnd) {
    m_OnEnd = std::move(onEnd);
    m_ClosesEarly = closesEarly;
    m_StartTime = Engine::Time::RealSeconds();
    m_RewardNote->SetActive(isRewarded);
    m_BreakNote->SetActive(!isRewarded);
    Engine::Input::SetKeysBlocked(true);
    m_Close->clicked.Add({this, &AdPlaceholderCard::Close});
}

void AdPlaceholderCard::OnUpdate() {
    constexpr double kEarlySeconds = 1;
    const double elapsed = Engine::Time::RealSeconds() - m_StartTime;
    if (elapsed >= (m_ClosesEarly ? kEarlySeconds : kSeconds)) {
        // Only running out of time sets this; the button leaves it as it was.
        m_IsComplete = !m_ClosesEarly;
        return Close();
    }
    // Rounded up, so 4.2 seconds left reads 5.
    m_Countdown->SetText(std::to_string(Base::CeilToInt(kSeconds - elapsed)));
    m_Progress->SetValue(static_cast<float>(elapsed / kSeconds));
}

void AdPlaceholderCard::OnDestroy() {
    Engine::Input::SetKeysBlocked(false);
    // Posted so that the callback runs after the destruction, not within it; the result is copied
    // in, so the card needn't exist by then.
    if (m_OnEnd) RunOnMainThread(std::bind_front(std::move(m_OnEnd), m_IsComplete));
}

void AdPlaceholderCard::Close() { Engine::Destroy(GetObject()); }

}  // namespace Platform
