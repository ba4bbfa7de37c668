#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Slider;
class Text;
}  // namespace Engine

namespace Platform {

// The full-screen card that the desktop shows in place of an ad. It removes itself when its countdown ends or its
// button is pressed; however it goes, its end is reported.
class AdPlaceholderCard final : public Engine::Component {
public:
    static constexpr double kSeconds = 3;

    static void Describe(Engine::Fields<AdPlaceholderCard>& fields);

    // With `closesEarly` it goes after a second, as if the player had pressed the button.
    void Play(bool isRewarded, bool closesEarly, std::function<void(bool isComplete)> onEnd);

private:
    void OnUpdate() override;
    void OnDestroy() override;
    void Close();

    Engine::Handle<Engine::Text> m_Countdown;
    Engine::Handle<Engine::Slider> m_Progress;
    Engine::Handle<Engine::Button> m_Close;
    Engine::Handle<Engine::SceneObject> m_RewardNote;
    Engine::Handle<Engine::SceneObject> m_BreakNote;

    std::function<void(bool isComplete)> m_OnEnd;
    double m_StartTime = 0;
    bool m_ClosesEarly = false;
    bool m_IsComplete = false;
};

}  // namespace Platform
