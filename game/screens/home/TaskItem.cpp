/*
 * Shows the current task and its reward, and plays the change to the next task when one is
 * completed. The record's curTaskID decides what is shown. OnTaskComplete moves the record on
 * first and starts the animation afterwards, so for a while the row still shows the finished task,
 * until the sequence calls Refresh out of view.
 */
#include "game/screens/home/TaskItem.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "game/core/helpers/BigIntToShortHelper.h"
#include "game/core/record/PlayerInfoMgr.h"
#include "game/events/EventID.h"
#include "game/events/Events.h"
#include "game/screens/home/TaskMgr.h"
#include "game/tables/TDTask.h"
#include "pellam/resources/audio/AudioMgr.h"
#include "pellam/ui/UIMgr.h"

namespace Torvane::Game {
namespace {

namespace Tweens = Engine::Tweens;

constexpr float kStampScale = 1.3f;
constexpr float kStampSeconds = 0.3f;
constexpr float kStampedSeconds = 0.1f;
constexpr float kSlideSeconds = 0.5f;
constexpr float kAwaySeconds = 0.2f;

std::string_view GetRewardIcon(Define::RewardType type) {
    switch (type) {
        case Define::RewardType::FixedCoin:
        case Define::RewardType::CusMonCoin: return "e-qianji_icon_money_1";
        case Define::RewardType::Diamond: return "qianji_icon_zuanshi_1@2x";
    }
    return {};
}

// Null if the table has no task with the record's id. Refresh then hides the row, and OnStart
// neither listens nor syncs.
std::shared_ptr<const TDTask> FindCurrentTask() { return TDTaskTable::Find(PlayerInfoMgr::data()->curTaskID); }

}  // namespace

void TaskItem::Describe(Engine::Fields<TaskItem>& fields) {
    fields.Required("m_TxtTaskDesc", &TaskItem::m_TxtTaskDesc);
    fields.Required("m_TxtRewardCount", &TaskItem::m_TxtRewardCount);
    fields.Required("m_ImgRewardIcon", &TaskItem::m_ImgRewardIcon);
    fields.Required("m_ImgGo", &TaskItem::m_ImgGo);
    fields.Required("m_ImgClear", &TaskItem::m_ImgClear);
    fields.Required("m_AtlasLst", &TaskItem::m_AtlasLst);
}

void TaskItem::OnStart() {
    // PlayCompletion works out both ends of its slide from these two widths, so they are read
    // before an event can start it.
    m_UIPanelRootWidth = Engine::UIRect::Of(*UIMgr::S()->uiRoot()->panelRoot()).width;
    m_ImgTaskWidth = m_ImgGo->GetRect().width;
    Refresh();
    if (!FindCurrentTask()) return;
    // Listening comes before the sync, so that a completion sent during SyncTask would be heard.
    m_Events.Listen(this, &TaskItem::OnTaskComplete);
    TaskMgr::S()->SyncTask();
}

void TaskItem::OnDestroy() {
    m_Events.Clear();
    if (const auto tasks = TaskMgr::Existing()) tasks->CleanTimer();
}

void TaskItem::Refresh() {
    const auto task = FindCurrentTask();
    Object().SetActive(task != nullptr);
    if (!task) return;
    // Brings back the reward that the completion animation hid for the previous task.
    ShowReward(true);
    m_TxtTaskDesc->SetText(task->tips());
    m_TxtRewardCount->SetText(Format("X{0}", BigIntToShortHelper::BigToShortString(task->value())));
    m_ImgRewardIcon->SetSprite(m_AtlasLst.at(0)->Find(GetRewardIcon(task->rewardType())));
}

void TaskItem::ShowReward(bool shown) {
    m_ImgRewardIcon->Object().SetActive(shown);
    m_TxtRewardCount->Object().SetActive(shown);
}

void TaskItem::OnTaskComplete(const TaskCompleteEvent& event) {
    // A task that is met before it has been shown waits for the task manager's next check.
    GameData& data = *PlayerInfoMgr::data();
    // Once the record has moved on, a repeated event for the finished task fails the id test. The
    // running sequence holds back the next task's completion.
    if (event.value != data.curTaskID || m_Seq.IsActive()) return;

    // Paid and passed in one step, so that leaving the screen during the animation loses nothing.
    const int taskId = data.curTaskID;
    // The id was copied above because this call changes it, and the reward event must name the
    // finished task. If it fails, nothing is played or sent.
    if (!data.SetCurTaskID()) return;
    PlayCompletion();
    Events::Send(ReceiveRewardEvent{taskId, m_ImgRewardIcon->Object().GetPosition()});
}

// The stamp takes 0.3 + 0.3 + 0.1 = 0.7 seconds, the slide out 0.5, the pause 0.2 and the slide
// back 0.5, so 1.9 in all. Refresh runs at 1.4, while the row is away, and hides it if no task is
// left.
void TaskItem::PlayCompletion() {
    const Handle<SceneObject> stamp = m_ImgClear->GetObject();
    const auto slideTo = [this](float x) {
        return Tweens::MoveLocal(m_ImgGo->GetObject(), Engine::Axis::X, x, kSlideSeconds);
    };

    AudioMgr::S()->PlaySound("sound_star");
    stamp->SetActive(true);
    // With a panel 1000 wide and a row 600 wide, the row slides out to x = 800 and returns to 200.
    // If x runs from the panel's middle to the row's middle, the first puts its left edge on the
    // panel's right edge at 500, and the second its right edge.
    m_Seq = Tweens::MakeSequence()
                .Then(Tweens::Scale(stamp, kStampScale, kStampSeconds).SetEase(Engine::Ease::OutQuad))
                .Then(Tweens::Scale(stamp, 1.f, kStampSeconds).SetEase(Engine::Ease::InQuad))
                .Wait(kStampedSeconds)
                // The reward has flown to its counter, so it doesn't ride off the edge, cut, beside the stamp.
                .Call({this, [this] { ShowReward(false); }})
                .Then(slideTo((m_UIPanelRootWidth + m_ImgTaskWidth) / 2).SetEase(Engine::Ease::InCubic))
                .Call({this, [stamp] { stamp->SetActive(false); }})
                .Wait(kAwaySeconds)
                .Call({this, &TaskItem::Refresh})
                .Then(slideTo((m_UIPanelRootWidth - m_ImgTaskWidth) / 2).SetEase(Engine::Ease::OutCubic));
}

}  // namespace Torvane::Game
