#include "pellam/ui/stock/FloatMessagePanel.h"

#include <algorithm>
#include <limits>

#include "engine/app/App.h"
#include "engine/app/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "pellam/resources/pools/GameObjectPoolMgr.h"
#include "pellam/ui/UIMgr.h"

namespace Pellam {
namespace {

constexpr int kItemCount = 5;
constexpr float kFadeInSeconds = 0.05f;
// An item's height as a share of the screen's width.
constexpr float kLandscapeHeight = 0.1f;
constexpr float kPortraitHeight = 0.21f;

}  // namespace

void FloatMessageItem::Describe(Engine::Fields<FloatMessageItem>& fields) {
    fields.Required("m_Text", &FloatMessageItem::m_Text);
}

void FloatMessageItem::SetFloatMsg(const FloatMsg& msg, Vector2 /*size*/) {
    m_Message = msg.message;
    m_Text->SetText(msg.message);
}

void FloatMessagePanel::Describe(Engine::Fields<FloatMessagePanel>& fields) {
    fields.Inherit<AbstractPanel>();
    fields.Required("m_Prefab", &FloatMessagePanel::m_Prefab);
    fields.Required("m_Root", &FloatMessagePanel::m_Root);
    fields.Optional("m_StartPos", &FloatMessagePanel::m_StartPos);
    fields.Optional("m_EndPos", &FloatMessagePanel::m_EndPos);
    fields.Optional("m_AnimTime", &FloatMessagePanel::m_AnimTime);
    fields.Optional("m_SendOffsetTime", &FloatMessagePanel::m_SendOffsetTime);
}

// A toast can arrive before the panel has woken.
void FloatMessagePanel::InitFloatMessage() {
    if (m_GameObjectPool) return;
    m_GameObjectPool =
        GameObjectPoolMgr::S()->CreatePool("FloatMessagePool", m_Prefab, -1, kItemCount, UIPoolStrategy::S());
    m_Prefab->SetActive(false);
    m_InitColor = m_Prefab->GetComponentInChildren<Engine::Text>()->GetColor();
}

void FloatMessagePanel::BeforDestroy() {
    AbstractPanel::BeforDestroy();
    if (const auto pool = std::exchange(m_GameObjectPool, nullptr)) pool->RemoveAllObject(true, false);
}

void FloatMessagePanel::OnPanelOpen(const Args& args) {
    if (const auto text = args.TryGet<std::string>(0)) PlayFloatMessage(*text);
}

void FloatMessagePanel::PlayFloatMessage(const std::string& msg, Vector3 /*from*/, Vector3 /*to*/) {
    if (!MonoSingleton::isApplicationQuit() && !IsShownOrWaiting(msg)) ShowMsg(FloatMsg{msg}, true);
}

bool FloatMessagePanel::IsShownOrWaiting(const std::string& msg) const {
    const auto waits = [&msg](const FloatMsg& waiting) { return waiting.message == msg; };
    const auto shows = [&msg](const Handle<SceneObject>& item) {
        const auto toast = item->GetComponent<FloatMessageItem>();
        return item->IsActiveSelf() && toast && toast->message() == msg;
    };
    return std::ranges::any_of(m_MsgList, waits) || std::ranges::any_of(m_Root->GetChildren(), shows);
}

bool FloatMessagePanel::CheckIsShowAble() const {
    return m_SendOffsetTime < static_cast<float>(Engine::Time::RealSeconds() - m_LastSendTime);
}

void FloatMessagePanel::ShowMsg(const FloatMsg& msgVo, bool check) {
    InitFloatMessage();
    if (check && !CheckIsShowAble()) return m_MsgList.push_back(msgVo);
    const Handle<SceneObject> item = m_GameObjectPool->Allocate();
    if (!item) return;

    item->SetActive(true);
    item->SetParent(m_Root);
    const Vector3 shift = FindLaneShift();
    item->SetLocalPosition(m_StartPos + shift);
    item->SetLocalScale(Vector3(1));
    const Vector2 screen = Engine::Screen::GetSize();
    Engine::UIRect::Ensure(item)->SetSize(
        {screen.x, screen.x * (screen.x > screen.y ? kLandscapeHeight : kPortraitHeight)});
    item->GetComponent<FloatMessageItem>()->SetFloatMsg(msgVo);
    Animate(item, m_EndPos + shift);
    m_LastSendTime = Engine::Time::RealSeconds();
}

Vector3 FloatMessagePanel::FindLaneShift() const {
    const Vector2 screen = Engine::Screen::GetSize();
    const Engine::Rect onScreen{0, 0, screen.x, screen.y};
    int bestOrder = std::numeric_limits<int>::min();
    Vector3 shift{};
    for (const Handle<ToastLane>& lane : UIMgr::S()->uiRoot()->Object().GetComponentsInChildren<ToastLane>()) {
        const Handle<AbstractPanel> panel = lane->Object().GetComponentInParents<AbstractPanel>();
        const std::optional<Engine::Rect> box = Engine::GetScreenRect(lane->Object());
        if (!panel || !panel->hasOpen() || panel->sortingOrder() <= bestOrder || !box) continue;
        // A hidden panel is parked out of sight.
        if (!onScreen.Contains(box->GetCenter())) continue;
        if (IsCoveredAt(box->GetCenter(), *panel)) continue;
        const auto corners = Engine::UIRect::WorldCornersOf(lane->Object());
        // Both panels fill the screen from its middle, where the toasts' root lies; the toast panel itself may still
        // be parked when it is opened for this toast.
        const Vector3 centre = panel->Object().InverseTransformPoint((corners[0] + corners[2]) / 2.f);
        shift = Vector3(Vector2(centre) - Vector2(m_StartPos + m_EndPos) / 2.f, 0);
        bestOrder = panel->sortingOrder();
    }
    return shift;
}

// Whether the pointer, pressed there, would stop at a panel above `panel`. Toasts already shown don't count.
bool FloatMessagePanel::IsCoveredAt(Vector2 point, const AbstractPanel& panel) const {
    for (const Handle<SceneObject>& hit : Engine::Pointer::RaycastAll(point)) {
        const Handle<AbstractPanel> owner = hit->GetComponentInParents<AbstractPanel>();
        if (owner.Get() == this) continue;
        return owner && owner.Get() != &panel && owner->sortingOrder() > panel.sortingOrder();
    }
    return false;
}

void FloatMessagePanel::Animate(Handle<SceneObject> item, Vector3 to) {
    using namespace Engine::Tweens;
    const auto background = item->GetComponentInChildren<Engine::Image>();
    const auto text = item->GetComponentInChildren<Engine::Text>();
    text->SetColor(m_InitColor);
    ++m_AnimItemCount;

    const Engine::Sequence life = MakeSequence().Then(MoveLocal(item, to, m_AnimTime).SetEase(Engine::Ease::Linear));
    if (background) life.With(Fade(background, 1, kFadeInSeconds));
    life.Then(Fade(text, 0, m_AnimTime));
    if (background) life.With(Fade(background, 0, m_AnimTime));
    life.WhenDone({this, [this, item] {
                       m_GameObjectPool->Recycle(item);
                       --m_AnimItemCount;
                   }});
}

void FloatMessagePanel::OnUpdate() {
    if (!hasOpen()) return;
    if (m_MsgList.empty()) {
        if (m_AnimItemCount == 0) CloseSelfPanel();
    } else if (CheckIsShowAble()) {
        const FloatMsg newest = std::move(m_MsgList.back());
        m_MsgList.pop_back();
        ShowMsg(newest, false);
    }
}

}  // namespace Pellam
