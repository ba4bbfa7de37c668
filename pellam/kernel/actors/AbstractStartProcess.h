#pragma once

#include <memory>
#include <string>
#include <vector>

#include "pellam/kernel/Run.h"
#include "pellam/kernel/actors/AbstractCom.h"

namespace Pellam {

// One step of starting up. It begins, is executed once a frame until it has called SetIsFinish(true), and ends.
// A step that finishes as it begins is still executed once.
class ExecuteNode : public Base::Tracked {
public:
    // From 0 to 1.
    virtual float progress() const { return m_Progress; }
    virtual void SetProgress(float progress) { m_Progress = progress; }
    virtual std::string tips() const { return m_Tips; }
    virtual void SetTips(std::string tips) { m_Tips = std::move(tips); }
    bool isFinish() const { return m_IsFinish; }
    void SetIsFinish(bool finished) { m_IsFinish = finished; }

    virtual void OnBegin() {}
    virtual void OnExecute() {}
    virtual void OnEnd() {}

private:
    std::string m_Tips = "Default";
    float m_Progress = 0;
    bool m_IsFinish = false;
};

// Runs steps one after another, a frame at a time.
class ExecuteNodeContainer {
public:
    Signal<float> On_ExecuteScheduleEvent;    // The total progress, after each frame's work.
    Signal<std::string> On_ExecuteTipsEvent;  // The tips of each step as it begins.
    Signal<> On_ExecuteContainerBeginEvent;   // After the first step has begun.
    Signal<> On_ExecuteContainerEndEvent;     // After the last has ended. Then it is cleared.

    void Append(std::shared_ptr<ExecuteNode> item) { m_NodeList.push_back(std::move(item)); }

    void Start();
    // One frame's work.
    void Update();
    // Ends the current step and begins the next.
    void MoveToNextUpdateFunc();

    // Null before the start and after the end.
    const std::shared_ptr<ExecuteNode>& currentNode() const { return m_CurrentNode; }
    float totalSchedule() const { return m_TotalSchedule; }

private:
    std::vector<std::shared_ptr<ExecuteNode>> m_NodeList;
    std::shared_ptr<ExecuteNode> m_CurrentNode;
    int m_CurrentIndex = -1;
    float m_TotalSchedule = 0;
};

// A module that runs the steps its subclass appends, calls its finish listener and then leaves its actor. Without
// steps it never finishes.
class AbstractStartProcess : public AbstractMonoModule {
public:
    void Append(std::shared_ptr<ExecuteNode> node);
    void SetFinishListener(Run<> listener) { m_OnProcessFinish = std::move(listener); }

    // Null before the first Append and after the end.
    const std::shared_ptr<ExecuteNodeContainer>& executeContainer() const { return m_ExecuteContainer; }
    float totalSchedule() const { return m_ExecuteContainer ? m_ExecuteContainer->totalSchedule() : 0; }

    void OnComStart() override;

protected:
    // Append the steps here.
    virtual void InitExechuteContainer() {}
    virtual void OnAllExecuteNodeEnd();

    void OnComAwake() override { InitExechuteContainer(); }
    void OnUpdate() override;

private:
    std::shared_ptr<ExecuteNodeContainer> m_ExecuteContainer;
    Run<> m_OnProcessFinish;
};

}  // namespace Pellam
