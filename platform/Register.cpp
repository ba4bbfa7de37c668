/*
 * Hooks the platform layer into the engine: its component, the frame's queue drain and the
 * shutdown steps.
 */
#include "platform/Register.h"

#include "engine/Register.h"
#include "engine/app/App.h"
#include "platform/MainQueue.h"
#include "platform/ads/AdPlaceholderCard.h"
#include "platform/net/CurlJob.h"
#include "platform/net/WebSocket.h"

namespace Platform {

void RegisterPlatform() {
    // Each folder comes after those it builds on.
    Engine::RegisterEngine();

    Engine::RegisterComponents<AdPlaceholderCard>();
    Engine::App::AddSystem(Engine::Phase::Services, &DrainMainQueue);
    Engine::App::AtShutdown([] {
        // The queue is cleared last, so anything posted while the jobs and sockets stop is dropped
        // too.
        StopCurlJobs();
        WebSocket::StopAll();
        ClearMainQueue();
    });
}

}  // namespace Platform
