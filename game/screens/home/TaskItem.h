#pragma once

#include <memory>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "game/Common.h"
#include "game/events/Events.h"

namespace Engine {
class Image;
class SpriteAtlas;
class Text;
}  // namespace Engine

namespace Torvane::Game {

// The strip that shows the current task. When that is met it collects the reward and moves the record on, then
// stamps the task done and swaps it for the next. It hides for good after the last.
// Its object spans the screen's width, and the strip rests against the right edge.
class TaskItem final : public Engine::Component {
public:
    static void Describe(Engine::Fields<TaskItem>& fields);

private:
    void OnStart() override;
    void OnDestroy() override;

    void OnTaskComplete(const TaskCompleteEvent& event);
    void PlayCompletion();
    // Shows the current task, or hides the widget when none is left.
    void Refresh();
    void ShowReward(bool shown);

    Handle<Engine::Text> m_TxtTaskDesc;
    Handle<Engine::Text> m_TxtRewardCount;
    Handle<Engine::Image> m_ImgRewardIcon;
    Handle<Engine::Image> m_ImgGo;     // The strip, with its pivot in its middle.
    Handle<Engine::Image> m_ImgClear;  // The stamp.
    std::vector<std::shared_ptr<Engine::SpriteAtlas>> m_AtlasLst;
    Engine::Sequence m_Seq;
    float m_ImgTaskWidth = 0;
    float m_UIPanelRootWidth = 0;
    Subscriptions m_Events;
};

}  // namespace Torvane::Game
