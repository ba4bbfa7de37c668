/*
 * Shows short messages as pooled toasts that travel along a straight path and then fade out. A
 * text already shown or waiting is dropped; one that comes too soon after the last toast waits in
 * a list that OnUpdate empties. Before a toast starts, its path is shifted to the lane of the
 * topmost suitable panel, then moved again if it would cross a visible frame, using screen boxes
 * and pointer raycasts. The panel closes itself once nothing waits and no toast is animating.
 */
#include "pellam/ui/stock/FloatMessagePanel.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/app/App.h"
#include "engine/app/Time.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "engine/ui/controls/Control.h"
#include "pellam/resources/pools/GameObjectPoolMgr.h"
#include "pellam/ui/UIMgr.h"

namespace Pellam {
namespace {

constexpr int kItemCount = 5;
constexpr float kFadeInSeconds = 0.05f;
// An item's height as a share of the screen's width.
constexpr float kLandscapeHeight = 0.1f;
constexpr float kPortraitHeight = 0.21f;
// Between a toast and the frame that it keeps off, and the step of the search for a free band; in canvas units.
constexpr float kFrameGap = 8;
constexpr float kSearchStep = 8;

// The order of a frame in the world, which lies under every panel.
constexpr int kWorldOrder = std::numeric_limits<int>::min();

// The screen boxes of the texts and controls shown under an object.
std::vector<Engine::Rect> ReadableParts(const SceneObject& object) {
    std::vector<Engine::Rect> boxes;
    const auto add = [&boxes](const auto& parts) {
        for (const auto& part : parts) {
            // The visibility test comes first because the box is then read without a check. A
            // button with a label adds two boxes, its own and that of its text.
            if (Engine::IsShownOnScreen(part->Object())) boxes.push_back(*Engine::GetScreenRect(part->Object()));
        }
    };
    add(object.GetComponentsInChildren<Engine::Text>());
    add(object.GetComponentsInChildren<Engine::Control>());
    return boxes;
}

bool OverlapsAny(const Engine::Rect& box, const std::vector<Engine::Rect>& others) {
    return std::ranges::any_of(others, [&box](const Engine::Rect& other) { return box.Overlaps(other); });
}

}  // namespace

// A snapshot of a frame that can be seen as a toast starts, with its boxes in screen pixels.
struct FloatMessagePanel::SeenFrame {
    Engine::Rect box;
    std::vector<Engine::Rect> parts;  // Its texts and controls.
    int order = 0;                    // Its panel's, or kWorldOrder.
};

void FloatMessageItem::Describe(Engine::Fields<FloatMessageItem>& fields) {
    fields.Required("m_Text", &FloatMessageItem::m_Text);
}

void FloatMessageItem::SetFloatMsg(const FloatMsg& msg, Vector2 /*size*/) {
    // Kept for IsShownOrWaiting, which compares new messages with it.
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
    // The pool also marks that the setup is done, so each ShowMsg can call this.
    if (m_GameObjectPool) return;
    m_GameObjectPool =
        GameObjectPoolMgr::S()->CreatePool("FloatMessagePool", m_Prefab, -1, kItemCount, UIPoolStrategy::S());
    m_Prefab->SetActive(false);
    m_InitColor = m_Prefab->GetComponentInChildren<Engine::Text>()->GetColor();
}

void FloatMessagePanel::BeforDestroy() {
    AbstractPanel::BeforDestroy();
    // The member is cleared before the pool is emptied, so a second call finds nothing to do.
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
        // A recycled toast can still hold its last message, so only active ones count as showing
        // it.
        return item->IsActiveSelf() && toast && toast->message() == msg;
    };
    return std::ranges::any_of(m_MsgList, waits) || std::ranges::any_of(m_Root->GetChildren(), shows);
}

bool FloatMessagePanel::CheckIsShowAble() const {
    return m_SendOffsetTime < static_cast<float>(Engine::Time::RealSeconds() - m_LastSendTime);
}

void FloatMessagePanel::ShowMsg(const FloatMsg& msgVo, bool check) {
    InitFloatMessage();
    // OnUpdate passes false, having just tested the time itself.
    if (check && !CheckIsShowAble()) return m_MsgList.push_back(msgVo);
    const Handle<SceneObject> item = m_GameObjectPool->Allocate();
    // Without an object the message is dropped, and the time of the last toast stays as it was.
    if (!item) return;

    item->SetActive(true);
    item->SetParent(m_Root);
    // The same shift goes to the start and the end, so the path keeps its direction and length.
    // The toast is already active here, which is why the raycast checks skip hits that belong to
    // this panel.
    const Vector3 shift = KeepOffFrames(FindLaneShift());
    item->SetLocalPosition(m_StartPos + shift);
    item->SetLocalScale(Vector3(1));
    const Vector2 screen = Engine::Screen::GetSize();
    // A screen of 1920 by 1080 gives a toast 192 high, one of 1080 by 1920 about 227.
    Engine::UIRect::Ensure(item)->SetSize(
        {screen.x, screen.x * (screen.x > screen.y ? kLandscapeHeight : kPortraitHeight)});
    item->GetComponent<FloatMessageItem>()->SetFloatMsg(msgVo);
    Animate(item, m_EndPos + shift);
    m_LastSendTime = Engine::Time::RealSeconds();
}

// Returns the move that brings the middle of the toast's path to the centre of a lane, or zero
// when no lane qualifies. Among lanes that can be seen on open panels, the highest sorting order
// wins, and the first one found wins a tie.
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
        if (IsCoveredAt(box->GetCenter(), panel.Get())) continue;
        const auto corners = Engine::UIRect::WorldCornersOf(lane->Object());
        // Both panels fill the screen from its middle, where the toasts' root lies; the toast panel itself may still
        // be parked when it is opened for this toast.
        const Vector3 centre = panel->Object().InverseTransformPoint((corners[0] + corners[2]) / 2.f);
        // With a path from y 0 to 200 and a lane at -300, the shift is -400, and the toast runs
        // from -400 to -200.
        shift = Vector3(Vector2(centre) - Vector2(m_StartPos + m_EndPos) / 2.f, 0);
        bestOrder = panel->sortingOrder();
    }
    return shift;
}

// Whether the pointer, pressed there, would stop at a panel above `panel`; with no panel, which is the world's, at
// any panel. Toasts already shown don't count.
bool FloatMessagePanel::IsCoveredAt(Vector2 point, const AbstractPanel* panel) const {
    for (const Handle<SceneObject>& hit : Engine::Pointer::RaycastAll(point)) {
        const Handle<AbstractPanel> owner = hit->GetComponentInParents<AbstractPanel>();
        if (owner.Get() == this) continue;
        // The first hit outside the toast panel decides, and the loop goes no further. For a frame
        // in a panel, a hit that belongs to no panel, or to the same one, doesn't cover it.
        if (!panel) return owner != nullptr;
        return owner && owner.Get() != panel && owner->sortingOrder() > panel->sortingOrder();
    }
    return false;
}

// Gives the screen box that a toast covers on its whole way, measured on the template, so it can
// be asked before anything moves. Lengths in canvas units are multiplied by the scale: at a scale
// of 2 on a screen 1000 high, a centred plate 40 high going from y 0 to 100 covers 460 to 740.
Engine::Rect FloatMessagePanel::GetSweep(Vector3 shift) const {
    const float scale = Engine::Canvas::Of(Object())->GetScaleFactor();
    // The background, or failing one the text, is what shows of a toast.
    const Handle<Engine::Image> background = m_Prefab->GetComponentInChildren<Engine::Image>(Engine::Inactive::Include);
    const SceneObject& plate =
        background ? background->Object()
                   : m_Prefab->GetComponentInChildren<Engine::Text>(Engine::Inactive::Include)->Object();
    const Engine::Rect own = Engine::UIRect::Of(plate);
    // The plate's centre needn't be the toast's origin, so its offset is added to both ends of the
    // path.
    const Vector2 offset = m_Prefab->InverseTransformPoint(plate.TransformPoint(Vector3(own.GetCenter(), 0)));
    const Vector2 middle = Engine::Screen::GetSize() / 2.f;
    const Vector2 from = middle + (Vector2(m_StartPos + shift) + offset) * scale;
    const Vector2 to = middle + (Vector2(m_EndPos + shift) + offset) * scale;
    const Vector2 half = own.GetSize() * scale / 2.f;
    return Engine::Rect::FromCorners(glm::min(from, to) - half, glm::max(from, to) + half);
}

std::vector<FloatMessagePanel::SeenFrame> FloatMessagePanel::FindSeenFrames() const {
    const Vector2 screen = Engine::Screen::GetSize();
    const Engine::Rect onScreen{0, 0, screen.x, screen.y};
    std::vector<SeenFrame> frames;
    for (const Handle<ToastFrame>& frame : Engine::Scenes::FindComponents<ToastFrame>()) {
        if (!Engine::IsShownOnScreen(frame->Object())) continue;
        const Handle<AbstractPanel> panel = frame->Object().GetComponentInParents<AbstractPanel>();
        // A frame outside any panel belongs to the world and passes this test; IsCoveredAt then
        // lets a hit on any other panel than this one hide it.
        if (panel && !panel->hasOpen()) continue;
        const Engine::Rect box = *Engine::GetScreenRect(frame->Object());
        if (!onScreen.Contains(box.GetCenter()) || IsCoveredAt(box.GetCenter(), panel.Get())) continue;
        frames.push_back({box, ReadableParts(frame->Object()), panel ? panel->sortingOrder() : kWorldOrder});
    }
    return frames;
}

bool FloatMessagePanel::IsFreeBand(const Engine::Rect& box, int order, bool strict) const {
    const Vector2 screen = Engine::Screen::GetSize();
    if (box.x < 0 || box.y < 0 || box.x + box.width > screen.x || box.y + box.height > screen.y) return false;
    // Five points across and three down stand for the whole band. The outer ones lie 2% inside it,
    // so a neighbour that merely touches the edge doesn't count.
    for (const float u : {0.02f, 0.25f, 0.5f, 0.75f, 0.98f}) {
        for (const float v : {0.02f, 0.5f, 0.98f}) {
            for (const Handle<SceneObject>& hit :
                 Engine::Pointer::RaycastAll(box.GetMin() + box.GetSize() * Vector2(u, v))) {
                const Handle<AbstractPanel> owner = hit->GetComponentInParents<AbstractPanel>();
                if (owner.Get() == this) continue;
                // The strict test also refuses controls of the crossed frame's own panel or of the
                // world; the looser one refuses only what belongs to a higher panel.
                if (strict && hit->GetComponentInParents<Engine::Control>()) return false;
                if (owner && owner->sortingOrder() > order) return false;
                // One hit outside the toasts settles a point, and those after it are not looked
                // at.
                break;
            }
        }
    }
    return true;
}

// The path is chosen as the toast starts and kept to its end, so a frame that opens later may still be crossed.
Vector3 FloatMessagePanel::KeepOffFrames(Vector3 shift) const {
    // Works in three stages: find the topmost frame that the path crosses, try the bands directly
    // below and above it, and failing those search up and down the screen for the band that hides
    // least. A path that crosses no frame keeps its shift.
    const std::vector<SeenFrame> frames = FindSeenFrames();
    const Engine::Rect sweep = GetSweep(shift);
    // Overlap is compared before order, so a crossed frame of order 3 beats an uncrossed one of
    // order 50. If the winner doesn't overlap, none does.
    const auto crossed = std::ranges::max_element(
        frames, {}, [&sweep](const SeenFrame& frame) { return std::pair(frame.box.Overlaps(sweep), frame.order); });
    if (crossed == frames.end() || !crossed->box.Overlaps(sweep)) return shift;

    // What stays readable besides the frames: whatever the panels above the crossed frame show, such as a bar that
    // stays over a popup's dimming, and for a frame in the world, under every panel, the rest of the world's labels
    // and buttons as well.
    std::vector<Engine::Rect> kept;
    const auto keep = [&kept](const SceneObject& object) {
        const std::vector<Engine::Rect> shown = ReadableParts(object);
        kept.insert(kept.end(), shown.begin(), shown.end());
    };
    for (const Handle<AbstractPanel>& panel : UIMgr::S()->uiRoot()->Object().GetComponentsInChildren<AbstractPanel>()) {
        if (panel.Get() != this && panel->hasOpen() && panel->sortingOrder() > crossed->order) keep(panel->Object());
    }
    if (crossed->order == kWorldOrder) {
        for (const Handle<Engine::Canvas>& canvas : Engine::Canvas::GetRoots()) {
            if (canvas->GetSpace() == Engine::Canvas::Space::World) keep(canvas->Object());
        }
    }
    // The two lists part here: a band beside the frame must avoid whole frames, while the later
    // search counts only texts and controls and may cross a frame's empty area.
    std::vector<Engine::Rect> boxes = kept;
    for (const SeenFrame& frame : frames) {
        boxes.push_back(frame.box);
        kept.insert(kept.end(), frame.parts.begin(), frame.parts.end());
    }

    const float scale = Engine::Canvas::Of(Object())->GetScaleFactor();
    // Moves are reckoned in pixels, but a shift is in canvas units.
    const auto moved = [&](float dy) { return shift + Vector3(0, dy / scale, 0); };
    const float gap = kFrameGap * scale;
    // For a frame from 400 to 600, a sweep from 450 to 550 and a gap of 8, the moves are -158 and
    // 158, giving bands of 292 to 392 and 608 to 708.
    const float below = crossed->box.y - gap - (sweep.y + sweep.height);
    const float above = crossed->box.y + crossed->box.height + gap - sweep.y;
    for (const float dy : {below, above}) {
        const Engine::Rect box = GetSweep(moved(dy));
        if (!OverlapsAny(box, boxes) && IsFreeBand(box, crossed->order, true)) return moved(dy);
    }

    // No room beside it: the band that hides the fewest texts and controls, then the least of them, nearest its path.
    const auto hides = [&kept](const Engine::Rect& box) {
        std::pair<int, float> hidden{0, 0};
        for (const Engine::Rect& part : kept) {
            const Vector2 low = glm::max(box.GetMin(), part.GetMin()), high = glm::min(box.GetMax(), part.GetMax());
            // Boxes that only touch share no area and aren't counted as hidden.
            if (high.x <= low.x || high.y <= low.y) continue;
            ++hidden.first;
            hidden.second += (high.x - low.x) * (high.y - low.y);
        }
        return hidden;
    };
    std::optional<std::pair<std::pair<int, float>, float>> best;  // What it hides, and the move.
    const float step = kSearchStep * scale;
    // Tries 0, then one step up, one down, two up and so on, until a band hides nothing. Only a
    // strictly better result replaces the best, so among equals the one nearest the path stays.
    for (float dy = 0; dy < Engine::Screen::GetSize().y && !(best && best->first.first == 0); dy += step) {
        for (const float side : {1.f, -1.f}) {
            if (dy == 0 && side < 0) continue;
            const Engine::Rect box = GetSweep(moved(side * dy));
            const std::pair<int, float> hidden = hides(box);
            if ((!best || hidden < best->first) && IsFreeBand(box, crossed->order, false)) best = {hidden, side * dy};
        }
    }
    // If no band passes, the toast keeps the path it came with.
    return best ? moved(best->second) : shift;
}

void FloatMessagePanel::Animate(Handle<SceneObject> item, Vector3 to) {
    using namespace Engine::Tweens;
    const auto background = item->GetComponentInChildren<Engine::Image>();
    const auto text = item->GetComponentInChildren<Engine::Text>();
    // A pooled text comes back transparent from its last fade, so its colour is restored.
    text->SetColor(m_InitColor);
    ++m_AnimItemCount;

    // The background fades in beside the move; then text and background fade out together. An
    // m_AnimTime of 1.5 makes 3 seconds in all.
    const Engine::Sequence life = MakeSequence().Then(MoveLocal(item, to, m_AnimTime).SetEase(Engine::Ease::Linear));
    if (background) life.With(Fade(background, 1, kFadeInSeconds));
    life.Then(Fade(text, 0, m_AnimTime));
    if (background) life.With(Fade(background, 0, m_AnimTime));
    // Recycling and counting down happen together at the end, so OnUpdate can't close the panel
    // while a toast is still fading.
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
        // The newest message goes first: if A, B and C wait, C is shown next. Older ones wait
        // until those added after them are gone.
        const FloatMsg newest = std::move(m_MsgList.back());
        m_MsgList.pop_back();
        ShowMsg(newest, false);
    }
}

}  // namespace Pellam
