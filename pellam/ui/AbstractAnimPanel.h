#pragma once

#include <map>

#include "pellam/ui/AbstractPanel.h"

namespace Pellam {

// A panel that eases in and out, through the AnimatedElement on its own object.
// It shows whenever it opens. To close it with its animation, call HideSelfWithAnim, and CloseSelfPanel from
// OnPanelHideComplete.
class AbstractAnimPanel : public AbstractPanel {
public:
    // The panel stays open. Its controls ignore taps from now until it is next shown.
    void HideSelfWithAnim();

    // These animate the active elements of that name inside the panel, unless they are in that state already.
    // The callback replaces the one given earlier for the name.
    void ShowSubElements(const std::string& elementName, Run<> callOnComplete = {});
    void HideSubElements(const std::string& elementName, Run<> callOnComplete = {});

protected:
    // An override of any of these calls the base version first.
    void BeforDestroy() override;
    void OnUIInit() override;
    void OnOpen() override;
    virtual void OnPanelShowBegin();
    virtual void OnPanelShowComplete();
    virtual void OnPanelHideBegin();
    virtual void OnPanelHideComplete();

    // Each runs once, at the next such moment.
    Run<> m_OnShowBeginListener;
    Run<> m_OnHideBeginListener;
    Run<> m_OnShowCompletedListener;
    Run<> m_OnHideCompletedListener;

private:
    void AnimateSubElements(const std::string& elementName, const Run<>& callOnComplete, bool show);
    void Announce(std::string_view moment, Run<>& listener);

    std::map<std::string, Run<>> m_ShowSubElementCalls;
    std::map<std::string, Run<>> m_HideSubElementCalls;
};

}  // namespace Pellam
