/*
 * Plays a panel's show and hide animations and reports their progress. OnUIInit ties four hooks to
 * the signals of the panel's own AnimatedElement; OnOpen and HideSelfWithAnim start it, and each
 * signal returns through Announce, which logs the moment and fires a one-shot listener. Named
 * elements inside the panel take a separate path through AnimateSubElements, with one remembered
 * callback per name and direction.
 */
#include "pellam/ui/AbstractAnimPanel.h"

#include "base/StartTrace.h"
#include "engine/ui/AnimatedElement.h"

namespace Pellam {

using Engine::AnimatedElement;

void AbstractAnimPanel::OnUIInit() {
    if (const auto element = GetComponent<AnimatedElement>()) {
        element->showStarted.Add({this, &AbstractAnimPanel::OnPanelShowBegin});
        element->showEnded.Add({this, &AbstractAnimPanel::OnPanelShowComplete});
        element->hideStarted.Add({this, &AbstractAnimPanel::OnPanelHideBegin});
        element->hideEnded.Add({this, &AbstractAnimPanel::OnPanelHideComplete});
    }
    // This must come before OnOpen, so that Show has a hidden state to start from.
    for (const auto& element : Object().GetComponentsInChildren<AnimatedElement>()) element->StartHidden();
}

// Only this panel's element plays, so that other instances of the same template are left alone.
void AbstractAnimPanel::OnOpen() {
    if (const auto element = GetComponent<AnimatedElement>()) element->Show();
}

void AbstractAnimPanel::HideSelfWithAnim() {
    if (const auto element = GetComponent<AnimatedElement>()) element->Hide();
}

void AbstractAnimPanel::OnPanelShowBegin() { Announce("show in", m_OnShowBeginListener); }
void AbstractAnimPanel::OnPanelShowComplete() { Announce("end in", m_OnShowCompletedListener); }
void AbstractAnimPanel::OnPanelHideBegin() { Announce("show out", m_OnHideBeginListener); }
void AbstractAnimPanel::OnPanelHideComplete() { Announce("end out", m_OnHideCompletedListener); }

void AbstractAnimPanel::Announce(std::string_view moment, Run<>& listener) {
    Log::i("{0} {1}", uiName(), moment);
    if (Base::StartTrace::IsOn()) Base::StartTrace::Mark(Format("{0} {1}", uiName(), moment));
    // The field is emptied before the call, so a callback may set it again for the next such
    // moment without having that wiped.
    std::exchange(listener, nullptr)();
}

void AbstractAnimPanel::ShowSubElements(const std::string& elementName, Run<> callOnComplete) {
    AnimateSubElements(elementName, callOnComplete, true);
}

void AbstractAnimPanel::HideSubElements(const std::string& elementName, Run<> callOnComplete) {
    AnimateSubElements(elementName, callOnComplete, false);
}

void AbstractAnimPanel::AnimateSubElements(const std::string& elementName, const Run<>& callOnComplete, bool show) {
    // The panel's own element is left to OnOpen and HideSelfWithAnim.
    if (elementName == uiName()) return;
    const auto own = GetComponent<AnimatedElement>();
    auto& calls = show ? m_ShowSubElementCalls : m_HideSubElementCalls;
    std::vector<Handle<AnimatedElement>> elements = Object().GetComponentsInChildren<AnimatedElement>();
    // What stays is what has to change: with show true, an element that is visible already drops
    // out. If none is left, the method returns before touching the map, so callOnComplete is
    // neither stored nor run and the earlier callback stays.
    std::erase_if(elements, [&](const auto& element) {
        return element == own || element->GetName() != elementName || element->IsVisible() == show;
    });
    if (elements.empty()) return;

    // The map remembers the callback so that it can be taken off again. It is removed from each
    // element about to play, since a different one may have come first last time, and the new one
    // goes on the first alone: three elements of one name give one call, not three.
    const Run<> earlier = std::exchange(calls[elementName], callOnComplete);
    const auto ended = show ? &AnimatedElement::showEnded : &AnimatedElement::hideEnded;
    for (const auto& element : elements) (*element.*ended).Remove(earlier);
    (*elements.front().*ended).Add(callOnComplete);
    for (const auto& element : elements) {
        if (element) show ? element->Show() : element->Hide();
    }
}

void AbstractAnimPanel::BeforDestroy() {
    AbstractPanel::BeforDestroy();
    m_ShowSubElementCalls.clear();
    m_HideSubElementCalls.clear();
}

}  // namespace Pellam
