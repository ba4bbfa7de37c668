/*
 * Folds and unfolds menus by sliding objects at a set speed. A click reaches OnClickSelf, which
 * picks Pop or Pull from the current state. A stacked menu works out each child's place from the
 * sizes before it, while PopupAction moves whole roots between two given places. Each slide first
 * kills the tweens of what it moves, so a click halfway through turns the menu round from where it
 * stands.
 */
#include "pellam/ui/widgets/PopupMenus.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "pellam/ui/UITools.h"

namespace Pellam {
namespace {

namespace Tweens = Engine::Tweens;

const Vector3 kFoldedArrow{0};
const Vector3 kUnfoldedArrow{0, 0, 180};

float TravelTime(const SceneObject& object, Vector3 place, float speed) {
    // Time follows the distance left: 100 units at speed 200 take 0.5 seconds, and a slide
    // reversed halfway takes 0.25. A speed of 0 or less gives 0, which avoids the division.
    return speed > 0 ? glm::distance(object.GetLocalPosition(), place) / speed : 0;
}

void TurnArrow(Handle<Engine::Image> arrow, Vector3 angle, float duration) {
    if (!arrow) return;
    // An earlier turn still running would pull the arrow towards its own angle.
    Tweens::KillAll(arrow->GetObject());
    Tweens::RotateLocal(arrow->GetObject(), angle, duration);
}

void SetCaption(Handle<SceneObject> button, const std::string& caption) {
    if (const auto text = UIFinder::Find<Engine::Text>(button, "Text")) text->SetText(caption);
}

}  // namespace

void StackedMenu::Describe(Engine::Fields<StackedMenu>& fields) {
    fields.Optional("m_Direction", &StackedMenu::m_Direction);
    fields.Optional("m_ContextRoot", &StackedMenu::m_ContextRoot);
    fields.Optional("m_AnimSpeed", &StackedMenu::m_AnimSpeed);
    fields.Required("m_ControllerButton", &StackedMenu::m_ControllerButton);
}

void StackedMenu::OnCreate() {
    m_ControllerButton->clicked.Add({this, &StackedMenu::OnClickSelf});
    // Slide switches off the children beyond m_ButtonCount, so a subclass that uses the template's
    // children has to set the count before this runs.
    Pull();
}

void StackedMenu::Pop(bool /*anim*/) { Slide(eState::kPop); }

void StackedMenu::Pull(bool /*anim*/) { Slide(eState::kPull); }

void StackedMenu::Slide(eState state) {
    if (!m_ContextRoot) return;
    m_CurrentState = state;
    // A zero direction makes each place below zero too, so folding gathers the items at the root's
    // origin.
    const Vector2 direction = state == eState::kPop ? Vector2(m_Direction) : Vector2(0);
    Vector2 place = direction * m_Gap;
    float duration = 0;
    for (int i = 0, count = m_ContextRoot->GetChildCount(); i < count; ++i) {
        // Counting from the last child matches the order in which AddCustomSubButton hands the
        // children out.
        const Handle<SceneObject> item = m_ContextRoot->GetChild(count - 1 - i);
        // A fold still running would otherwise draw the item back and switch it off at its end,
        // even after a new Pop.
        Tweens::KillAll(item);
        if (i >= m_ButtonCount) {
            item->SetActive(false);
            continue;
        }
        // The gap counts once, before the first item. With a gap of 5, an upward direction and
        // heights of 40, the places are 45 and 85.
        place += Engine::UIRect::Of(*item).GetSize() * direction;
        duration = TravelTime(*item, Vector3(place, 0), m_AnimSpeed);
        const Engine::Tween slide = Tweens::MoveLocal(item, Vector3(place, 0), duration);
        if (state == eState::kPop) {
            item->SetActive(true);
        } else {
            // The item stays active until it has arrived, so that the fold can be seen.
            slide.WhenDone([item] { item->SetActive(false); });
        }
    }
    // The arrow turns for as long as the last item in use slides, or for 0 seconds when none is in
    // use.
    OnSlide(duration);
}

void PopupMenu::Describe(Engine::Fields<PopupMenu>& fields) {
    fields.Inherit<StackedMenu>();
    fields.Optional("m_DirImage", &PopupMenu::m_DirImage);
}

Handle<SceneObject> PopupMenu::AddCustomSubButton(Run<> listener) {
    if (!m_ContextRoot || m_ButtonCount >= m_ContextRoot->GetChildCount()) return nullptr;
    // The count goes up before it is used: with five children, the first button is child 4 and the
    // next child 3. The item is not activated here; the next Pop does that.
    const Handle<SceneObject> item = m_ContextRoot->GetChild(m_ContextRoot->GetChildCount() - ++m_ButtonCount);
    Signal<>& clicked = item->GetComponent<Engine::Button>()->clicked;
    // After ResetSubButtons the same child is handed out again, and its former listener must not
    // run as well.
    clicked.Clear();
    clicked.Add(std::move(listener));
    return item;
}

bool PopupMenu::AddSubButton(const std::string& name, Run<> listener) {
    const Handle<SceneObject> item = AddCustomSubButton(std::move(listener));
    SetCaption(item, name);
    return item != nullptr;
}

void PopupMenu::SetControllerButtonText(const std::string& text) { SetCaption(m_ControllerButton->GetObject(), text); }

void PopupMenu::RotateDirImage(Vector3 angle, float duration) { TurnArrow(m_DirImage, angle, duration); }

void PopupMenu::OnSlide(float duration) {
    RotateDirImage(m_CurrentState == eState::kPop ? kUnfoldedArrow : kFoldedArrow, duration);
}

void CustomPopopMeau::OnCreate() {
    // Counted before the base call, whose first fold would otherwise treat all the children as
    // unused.
    m_ButtonCount = m_ContextRoot ? m_ContextRoot->GetChildCount() : 0;
    StackedMenu::OnCreate();
}

void PopupAction::PopItem::Describe(Engine::Fields<PopItem>& fields) {
    fields.Optional("m_StartPos", &PopItem::m_StartPos);
    fields.Optional("m_EndPos", &PopItem::m_EndPos);
    fields.Required("m_ContextRoot", &PopItem::m_ContextRoot);
    fields.Optional("m_AnimSpeed", &PopItem::m_AnimSpeed);
    fields.Optional("m_DirImage", &PopItem::m_DirImage);
}

float PopupAction::PopItem::Pop() const { return SlideTo(m_StartPos, kUnfoldedArrow); }

float PopupAction::PopItem::Pull() const { return SlideTo(m_EndPos, kFoldedArrow); }

void PopupAction::PopItem::RotateDirImage(Vector3 angle, float duration) const {
    TurnArrow(m_DirImage, angle, duration);
}

float PopupAction::PopItem::SlideTo(Vector3 place, Vector3 arrow) const {
    // Measured from where the root stands now, and shared with the arrow so that both finish
    // together.
    const float duration = TravelTime(*m_ContextRoot, place, m_AnimSpeed);
    Tweens::KillAll(m_ContextRoot);
    Tweens::MoveLocal(m_ContextRoot, place, duration);
    RotateDirImage(arrow, duration);
    return duration;
}

void PopupAction::Describe(Engine::Fields<PopupAction>& fields) {
    fields.Optional("m_PopItemArray", &PopupAction::m_PopItemArray);
    fields.Optional("m_ControlButton", &PopupAction::m_ControlButton);
}

void PopupAction::OnCreate() {
    if (m_ControlButton) m_ControlButton->clicked.Add({this, &PopupAction::OnClickControlButton});
    // The state is still kNone here, so Enter does not take this first Pop for a repeat.
    Pop();
}

void PopupAction::Enter(eState state) {
    // The exchange stores the new state and compares the old one, so repeating Pop or Pull starts
    // no new slide. With no items the state is left unchanged.
    if (m_PopItemArray.empty() || std::exchange(m_CurrentState, state) == state) return;
    for (const PopItem& item : m_PopItemArray) state == eState::kPop ? item.Pop() : item.Pull();
}

}  // namespace Pellam
