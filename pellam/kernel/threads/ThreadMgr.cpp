#include "pellam/kernel/threads/ThreadMgr.h"

#include "pellam/kernel/threads/ThreadHandler.h"

namespace Pellam {

ThreadMgr::ThreadMgr() {
    // While the application quits there may be no handler, and then no frame is left to drain the queue in.
    const Handle<MainThreadHandler> handler = MainThreadHandler::S();
    m_MainThread = handler ? handler->m_TaskLoop : std::make_shared<TaskLoop>();
    m_WorkThread = std::make_unique<ThreadHandler>("WorkThread");
}

ThreadMgr::~ThreadMgr() { m_WorkThread->Join(); }

IThreadHandler* ThreadMgr::workThread() const { return m_WorkThread.get(); }

}  // namespace Pellam
