/*
 * Fades a UI element in and out while its parts slide or pop into place. Show and Hide choose a
 * state and list the element as running; AdvanceAll then moves one progress value between 0,
 * hidden, and 1, shown. Pose places the parts by that value and Modify derives the opacity from
 * it. The parts' resting places are noted when a movement begins and dropped when Settle ends it,
 * so they are valid only in between.
 */
#include "engine/ui/AnimatedElement.h"

#include <algorithm>

#include "base/Console.h"
#include "engine/app/Time.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Ease.h"

namespace Engine {
namespace {

constexpr float kFadeInShare = 0.4f;  // It is solid this early in a show, while its parts still move.
constexpr float kPopFrom = 0.7f;

// Holds each element at most once, and does not keep it alive: handles whose element is gone are
// dropped in AdvanceAll.
std::vector<Handle<AnimatedElement>> g_Running;

std::vector<Handle<AnimatedElement>> FindNamed(std::string_view name) {
    auto elements = Scenes::FindComponents<AnimatedElement>();
    std::erase_if(elements, [&](const Handle<AnimatedElement>& element) { return element->GetName() != name; });
    return elements;
}

Vector2 GetSide(AnimatedElement::Entrance entrance) {
    using enum AnimatedElement::Entrance;
    // Differences of truth values give a unit direction: FromRight is (1, 0), FromBottom (0, -1).
    // An entrance that names no side gives (0, 0).
    return Vector2((entrance == FromRight) - (entrance == FromLeft), (entrance == FromTop) - (entrance == FromBottom));
}

}  // namespace

void AnimatedElement::Part::Describe(Fields<Part>& fields) {
    fields.Required("target", &Part::target);
    fields.Optional("from", &Part::entrance);
    fields.Optional("delay", &Part::delay);
    fields.Optional("distance", &Part::distance);
}

void AnimatedElement::Describe(Fields<AnimatedElement>& fields) {
    fields.Optional("name", &AnimatedElement::m_Name);
    fields.Optional("parts", &AnimatedElement::m_Parts);
    fields.Optional("showSeconds", &AnimatedElement::m_ShowSeconds);
    fields.Optional("hideSeconds", &AnimatedElement::m_HideSeconds);
    fields.Optional("startHidden", &AnimatedElement::m_StartHidden);
    fields.Optional("showAtStart", &AnimatedElement::m_ShowAtStart);
}

void AnimatedElement::ShowByName(std::string_view name) {
    for (const Handle<AnimatedElement>& element : FindNamed(name)) {
        // The callbacks of an earlier element may have destroyed this one.
        if (element) element->Show();
    }
}

void AnimatedElement::HideByName(std::string_view name) {
    for (const Handle<AnimatedElement>& element : FindNamed(name)) {
        if (element) element->Hide();
    }
}

void AnimatedElement::AdvanceAll() {
    // Goes through a copy, as callbacks may show or hide elements and so add to the list. An
    // element newly added waits for the next call.
    for (const Handle<AnimatedElement>& element : std::vector(g_Running)) {
        if (element && element->IsAnimating()) Base::Guarded([&] { element->Advance(Time::UnscaledDelta()); });
    }
    // Removal waits until after the callbacks, so an element that one of them started again keeps
    // its place.
    std::erase_if(g_Running,
                  [](const Handle<AnimatedElement>& element) { return !element || !element->IsAnimating(); });
}

void AnimatedElement::StartHidden() {
    m_ShowAtStart = false;
    // A hide under way is left to finish, so that hideEnded still comes. A show is cut short
    // without showEnded, as Settle runs no callbacks.
    if (m_State != State::Hiding) Settle(State::Hidden);
}

void AnimatedElement::Show() {
    // A show asked for during a hide is only noted here, and Advance starts it once the hide has
    // ended.
    m_ShowWaiting = m_State == State::Hiding;
    if (IsAnimating()) return;
    // An element already shown plays its entrance again from the beginning.
    m_Progress = 0;
    Begin(State::Showing);
    showStarted();
}

void AnimatedElement::Hide() {
    m_ShowWaiting = false;
    if (m_State == State::Hiding) return;
    // Progress is kept, so a hide that interrupts a show at 0.5 takes half of the hide time.
    // Hiding an element already hidden still runs both callbacks, and ends at its first step.
    Begin(State::Hiding);
    hideStarted();
}

void AnimatedElement::Modify(Inherited& inherited, const Canvas& /*root*/) const {
    // In a show, progress 0.2 gives 0.2 / 0.4 = half opacity. Multiplying here, and the `&=`
    // below, can only take away from what was inherited.
    inherited.tint.a *= m_State == State::Showing ? Clamp01(m_Progress / kFadeInShare) : m_Progress;
    inherited.blocksPointer &= m_State != State::Hidden;
    inherited.interactive &= IsVisible();
}

void AnimatedElement::OnCreate() {
    // One that shows at its start is hidden until then, so it does not flash up first. A show
    // already begun is left alone.
    if ((m_StartHidden || m_ShowAtStart) && !IsAnimating()) Settle(State::Hidden);
}

void AnimatedElement::OnStart() {
    if (m_ShowAtStart) Show();
}

void AnimatedElement::Begin(State state) {
    m_State = state;
    if (std::ranges::find(g_Running, Handle(this)) == g_Running.end()) g_Running.push_back(this);
    // When a hide interrupts a show the parts are out of place, so the places noted earlier must
    // stand. A part without a target gets an empty entry, to keep the indexes in step with
    // m_Parts.
    if (m_Rests.empty()) {
        for (const Part& part : m_Parts) {
            m_Rests.push_back(
                part.target ? Rest{UIRect::Ensure(part.target)->GetAnchoredPosition(), part.target->GetLocalScale()}
                            : Rest{});
        }
    }
    Pose();
}

void AnimatedElement::Advance(float seconds) {
    const bool showing = m_State == State::Showing;
    const float duration = showing ? m_ShowSeconds : m_HideSeconds;
    // With no duration, one step goes the whole way.
    const float step = duration > 0 ? seconds / duration : 1;
    m_Progress = Clamp01(m_Progress + (showing ? step : -step));
    // The exact comparison works because the clamp yields precisely 0 or 1 at the ends.
    if (m_Progress != (showing ? 1 : 0)) return Pose();

    Settle(showing ? State::Shown : State::Hidden);
    // The callback may destroy this element, so the handle is asked before any member is touched
    // again.
    const Handle<AnimatedElement> self(this);
    showing ? showEnded() : hideEnded();
    if (self && std::exchange(m_ShowWaiting, false) && IsActiveAndEnabled()) Show();
}

void AnimatedElement::Pose() {
    // Without noted places this does nothing, so settling an element that has not moved yet leaves
    // its parts untouched.
    for (std::size_t i = 0; i < m_Rests.size(); ++i) {
        const Part& part = m_Parts[i];
        if (!part.target) continue;
        const bool pops = part.entrance == Entrance::Pop;
        float arrived = ApplyEase(Ease::OutQuad, m_Progress);
        if (m_State == State::Showing) {
            // The delay is a share of the show, not seconds: with 0.5, progress 0.75 is halfway
            // for this part, and it still arrives at 1 with the others. A delay of 1 or more holds
            // the part back until Settle. Hiding ignores delays.
            const float own = part.delay < 1 ? (m_Progress - part.delay) / (1 - part.delay) : 0;
            arrived = ApplyEase(pops ? Ease::OutBack : Ease::OutCubic, own);
        }
        if (pops) {
            // One that comes late must not be seen waiting.
            const float from = part.delay > 0 ? 0 : kPopFrom;
            // Halfway from 0.7 this is 1 - 0.3 * 0.5 = 0.85 of the resting scale.
            part.target->SetLocalScale(m_Rests[i].scale * (1 - (1 - from) * (1 - arrived)));
        } else {
            const Vector2 away = GetSide(part.entrance) * part.distance * (1 - arrived);
            UIRect::Ensure(part.target)->SetAnchoredPosition(m_Rests[i].position + away);
        }
    }
}

// Hidden parts go back to their places too, so that code which measures or moves them finds them where they belong.
void AnimatedElement::Settle(State state) {
    m_State = state;
    // Full progress is set only for Pose, to bring the parts to rest; the value that fits the
    // state follows below. The state must be set before, as Pose would apply delays while showing.
    m_Progress = 1;
    Pose();
    // The next movement notes the places anew, and so takes in whatever moved the parts in
    // between.
    m_Rests.clear();
    m_Progress = state == State::Shown ? 1 : 0;
}

}  // namespace Engine
