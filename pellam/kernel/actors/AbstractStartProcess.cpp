/*
 * Runs a sequence of start steps, one OnExecute per frame. Waking the module lets its subclass
 * append steps, and starting it begins the first; each update then executes the current step,
 * reports the progress and moves on if the step has finished. After the last one, the end event
 * brings control back to the module, which calls its listener and removes itself.
 */
#include "pellam/kernel/actors/AbstractStartProcess.h"

#include "pellam/kernel/actors/AbstractActor.h"

namespace Pellam {

void ExecuteNodeContainer::Start() {
    m_CurrentIndex = -1;
    MoveToNextUpdateFunc();
}

void ExecuteNodeContainer::Update() {
    const std::shared_ptr<ExecuteNode> node = m_CurrentNode;
    if (!node) return;
    node->OnExecute();

    const auto count = static_cast<float>(m_NodeList.size());
    // Steps weigh the same: with 4 of them, the second at 0.5 gives 0.5 / 4 + 1 / 4 = 0.375.
    m_TotalSchedule = node->progress() / count + static_cast<float>(m_CurrentIndex) / count;
    On_ExecuteScheduleEvent(m_TotalSchedule);
    if (node->isFinish()) MoveToNextUpdateFunc();
}

void ExecuteNodeContainer::MoveToNextUpdateFunc() {
    if (m_CurrentNode) m_CurrentNode->OnEnd();
    if (++m_CurrentIndex >= std::ssize(m_NodeList)) {
        m_TotalSchedule = 1;
        m_CurrentNode = nullptr;
        // The signal is emptied before the call, so its listeners run from a temporary and a later
        // Start finds none of them.
        std::exchange(On_ExecuteContainerEndEvent, {})();
        return;
    }
    const std::shared_ptr<ExecuteNode> node = m_CurrentNode = m_NodeList[m_CurrentIndex];
    node->OnBegin();
    if (m_CurrentIndex == 0) On_ExecuteContainerBeginEvent();
    On_ExecuteTipsEvent(node->tips());
}

void AbstractStartProcess::Append(std::shared_ptr<ExecuteNode> node) {
    if (!node) return;
    if (!m_ExecuteContainer) m_ExecuteContainer = std::make_shared<ExecuteNodeContainer>();
    m_ExecuteContainer->Append(std::move(node));
}

void AbstractStartProcess::OnComStart() {
    if (!m_ExecuteContainer) return;
    m_ExecuteContainer->On_ExecuteContainerEndEvent.Add({this, &AbstractStartProcess::OnAllExecuteNodeEnd});
    m_ExecuteContainer->Start();
}

void AbstractStartProcess::OnUpdate() {
    // The end drops the container from inside its own update.
    if (const std::shared_ptr<ExecuteNodeContainer> container = m_ExecuteContainer) container->Update();
}

void AbstractStartProcess::OnAllExecuteNodeEnd() {
    Log::i("#BaseStartProcess: OnAllExecuteNodeEnd");
    // The listener runs while the container can still be read.
    m_OnProcessFinish();
    m_ExecuteContainer = nullptr;
    if (actor()) actor()->RemoveCom(this);
}

}  // namespace Pellam
