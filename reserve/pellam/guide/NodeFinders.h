#pragma once

// Kept in reserve: part of the framework's guide engine, which nothing in the game starts. The tutorial that players
// meet is TestGuideMgr's.

#include <string>
#include <vector>

#include "reserve/pellam/guide/GuideContracts.h"

namespace Pellam {

// Finds an object in an open panel. Parameters: the panel's short name, and a path below its root.
class UINodeFinder final : public IRuntimeParam, public IUINodeFinder {
public:
    // The panel's root for an empty path. The object must be active by its own flag; its parents don't count.
    static Handle<SceneObject> FindTransformInPanel(std::string_view targetPanelName,
                                                    std::string_view targetUINodePath);

    void SetParam(const Args& pv) override;
    Handle<SceneObject> FindNode(bool /*search*/) override {
        return FindTransformInPanel(m_TargetPanel, m_TargetUINode);
    }
    std::string ToString() const { return Format("Panel:{0},UI:{1}", m_TargetPanel, m_TargetUINode); }

private:
    std::string m_TargetPanel;
    std::string m_TargetUINode;
};

// Calls a method that GuideNames knows: once as a command, or at every search as a finder of the object it gives.
// Parameters: a finder, the component's dotted name, the method's name, and its arguments.
class MonoFuncCall final : public AbstractGuideCommand, public IRuntimeParam, public IUINodeFinder {
public:
    void SetParam(const Args& param) override;
    Handle<SceneObject> FindNode(bool search) override;
    std::string ToString() const { return Format("Panel:{0},UI:{1}", m_TypeName, m_FuncName); }

protected:
    void OnStart() override { FindNode(true); }

private:
    std::shared_ptr<IUINodeFinder> m_Finder;
    std::string m_TypeName;
    std::string m_FuncName;
    std::vector<std::string> m_FuncParam;
};

}  // namespace Pellam
