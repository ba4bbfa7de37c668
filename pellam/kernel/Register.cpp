#include "pellam/kernel/Register.h"

#include "engine/app/App.h"
#include "engine/scene/Settings.h"
#include "pellam/kernel/Timer.h"
#include "pellam/kernel/app/AppLoopMgr.h"
#include "pellam/kernel/debug/DebugLogger.h"
#include "pellam/kernel/debug/Testers.h"
#include "pellam/kernel/files/EncryptUtil.h"
#include "pellam/kernel/geometry/MeshHolder.h"
#include "pellam/kernel/threads/ThreadHandler.h"
#include "pellam/kernel/threads/ThreadMgr.h"

namespace Pellam {
namespace {

// In a run that must repeat, what the worker was given in one frame is done by the next.
void AwaitWorker() {
    if (const ThreadMgr* threads = ThreadMgr::Existing(); threads && Engine::App::IsSimulated()) {
        threads->worker().WaitForPass();
    }
}

void EndSingletons() {
    // The worker may be using any of them.
    if (const ThreadMgr* threads = ThreadMgr::Existing()) threads->worker().Join();
    MonoSingleton::SetIsApplicationQuit(true);
    SingletonSlot::EndAll();
}

}  // namespace

void RegisterKernel() {
    Engine::RegisterComponents<AppLoopMgr, MainThreadHandler, Timer>();
    Engine::RegisterComponents<DebugLogger, TestCompression, VectorEngineTester>();
    Engine::RegisterSettings<CipherConfig>();
    Engine::RegisterSettings<MeshHolder>();
    Engine::App::AddSystem(Engine::Phase::Services, AwaitWorker);
    Engine::App::AtShutdown(EndSingletons);
}

}  // namespace Pellam
