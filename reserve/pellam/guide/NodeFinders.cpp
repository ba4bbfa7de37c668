/*
 * Finds the objects that guide data names, either by panel and path or by calling a registered
 * method. SetParam only stores texts and finders; the search itself runs anew at each FindNode, so
 * it follows panels that open and close.
 */
#include "reserve/pellam/guide/NodeFinders.h"

#include "pellam/ui/AbstractPanel.h"
#include "pellam/ui/UIDataTable.h"
#include "pellam/ui/UIMgr.h"
#include "reserve/pellam/guide/GuideNames.h"

namespace Pellam {

Handle<SceneObject> UINodeFinder::FindTransformInPanel(std::string_view targetPanelName,
                                                       std::string_view targetUINodePath) {
    const auto data = UIDataTable::Get(targetPanelName);
    // An unknown panel name and a panel that isn't found both give null.
    const Handle<AbstractPanel> panel = data ? UIMgr::S()->FindPanel(data->uiID()) : nullptr;
    if (!panel) return nullptr;
    if (targetUINodePath.empty()) return panel->GetObject();
    const Handle<SceneObject> node = panel->Object().Find(targetUINodePath);
    return node && node->IsActiveSelf() ? node : nullptr;
}

void UINodeFinder::SetParam(const Args& pv) {
    if (pv.empty()) return Log::w("UINodeFinder Init With Invalid Param.");
    m_TargetPanel = GuideParam::Text(pv, 0);
    m_TargetUINode = GuideParam::Text(pv, 1);
}

void MonoFuncCall::SetParam(const Args& param) {
    constexpr std::size_t kFirstArgument = 3;
    if (param.size() < kFirstArgument) return Log::w("MonoFuncCall Init With Invalid Param.");
    m_Finder = GuideParam::Finder(param, 0);
    m_TypeName = GuideParam::Text(param, 1);
    m_FuncName = GuideParam::Text(param, 2);
    // Everything after the third parameter is passed on as text. Five parameters give two
    // arguments, a count that GuideNames::Invoke compares with the method's own.
    for (std::size_t i = kFirstArgument; i < param.size(); ++i) m_FuncParam.push_back(GuideParam::Text(param, i));
}

Handle<SceneObject> MonoFuncCall::FindNode(bool /*search*/) {
    const Handle<SceneObject> node = GuideParam::Find(m_Finder, true);
    return node ? GuideNames::Invoke(*node, m_TypeName, m_FuncName, m_FuncParam) : nullptr;
}

}  // namespace Pellam
