#include "engine/animation/ClipRunner.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

#include "base/Console.h"
#include "base/Prefetch.h"
#include "engine/animation/ClipEventListener.h"
#include "engine/app/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

namespace Engine {
namespace {

// An absurd speed skips loops rather than stall the frame.
constexpr float kMostLoopsAtOnce = 64;

std::vector<Handle<ClipRunner>> g_Runners;
// The runners whose rigs hold their placements, in the order of g_Runners, so that catching up visits only them.
struct Holding {
    std::uint64_t enableOrder;
    Handle<ClipRunner> runner;
};
std::vector<Holding> g_Holding;
std::uint64_t g_Enables = 0;

float ToUsableSpeed(float speed) { return std::isfinite(speed) && speed > 0 ? speed : 0; }

// What the cameras see, worked out when a pass first asks.
class Sights {
public:
    bool See(const SceneObject& object, float reach) {
        if (!m_Views) {
            m_Views.emplace();
            for (const Handle<Camera>& camera : Camera::GetAll())
                m_Views->push_back(
                    {camera->GetLayerMask(), Frustum(camera->GetView(camera->GetPixelSize()).worldToClip)});
        }
        const Bounds around = Bounds::Around(object.GetPosition(), reach);
        const std::uint32_t layer = 1u << object.GetLayer();
        return std::ranges::any_of(
            *m_Views, [&](const View& view) { return (view.layers & layer) != 0 && view.frustum.Overlaps(around); });
    }

private:
    struct View {
        std::uint32_t layers;
        Frustum frustum;
    };

    std::optional<std::vector<View>> m_Views;
};

}  // namespace

void ClipRunner::Describe(Fields<ClipRunner>& fields) {
    fields.Optional("speed", &ClipRunner::m_Speed);
    fields.Optional("realTime", &ClipRunner::m_RealTime);
    fields.Optional("cullRadius", &ClipRunner::m_CullRadius);
}

void ClipRunner::AdvanceAll() {
    Sights sights;
    const std::vector<Handle<ClipRunner>> runners(g_Runners);
    // The runners are cold after drawing. Asking for all of them first lets their loads overlap, where the loop
    // would wait for each in turn.
    for (const Handle<ClipRunner>& runner : runners) {
        if (const ClipRunner* ahead = runner.Get()) ahead->Prefetch();
    }
    for (const Handle<ClipRunner>& runner : runners) {
        if (!runner || !runner->IsActiveAndEnabled() || runner->IsResting()) continue;
        Base::Guarded([&] {
            if (runner->m_CullRadius > 0) runner->HoldPlacements(!sights.See(runner->Object(), runner->m_CullRadius));
            runner->Advance();
        });
    }
}

// Cameras move in the late update, after the animation step.
void ClipRunner::CatchUpAll() {
    Sights sights;
    for (const auto& [order, runner] : std::vector(g_Holding)) {
        if (!runner || !runner->m_Rig.IsHoldingPlacements()) continue;
        Base::Guarded([&] {
            if (sights.See(runner->Object(), runner->m_CullRadius)) runner->HoldPlacements(false);
        });
    }
}

bool ClipRunner::IsResting() const {
    const bool moving = m_Running && ToUsableSpeed(m_Speed * m_Playback.speed) > 0;
    return !moving && m_Blend >= 1 && !(m_CullRadius > 0) && !HasWorkBeforeAdvance();
}

void ClipRunner::HoldPlacements(bool held) {
    if (held != m_Rig.IsHoldingPlacements()) {
        const auto place = std::ranges::lower_bound(g_Holding, m_EnableOrder, {}, &Holding::enableOrder);
        if (held) {
            g_Holding.insert(place, {m_EnableOrder, this});
        } else if (place != g_Holding.end() && place->runner == this) {
            g_Holding.erase(place);
        }
    }
    m_Rig.HoldPlacements(held);
}

void ClipRunner::Prefetch() const {
    const auto* const start = reinterpret_cast<const char*>(this);
    Base::PrefetchRange(start, static_cast<std::size_t>(reinterpret_cast<const char*>(&m_Rig) - start));
    m_Rig.Prefetch();
}

void ClipRunner::SetSpeed(float speed) { m_Speed = ToUsableSpeed(speed); }

void ClipRunner::OnEnable() {
    m_EnableOrder = ++g_Enables;
    g_Runners.push_back(this);
}

void ClipRunner::OnDisable() {
    std::erase(g_Runners, Handle<ClipRunner>(this));
    // A runner that stops leaves the pose that it had reached.
    HoldPlacements(false);
}

void ClipRunner::StartClip(std::shared_ptr<AnimationClip> clip, Playback playback) {
    ++m_Serial;
    m_Playback = playback;
    m_Running = clip != nullptr;
    m_PlayedThrough = !m_Running;
    m_AtStart = true;
    m_Time = clip ? Clamp01(playback.startPart) * clip->GetLength() : 0;
    m_Blend = playback.fade > 0 ? 0 : 1;
    m_Rig.SetClip(Object(), std::move(clip));
    m_Rig.Pose(m_Time, m_Blend);
}

void ClipRunner::StopClip() {
    ++m_Serial;
    m_Running = false;
    m_Blend = 1;
}

void ClipRunner::Advance() {
    OnBeforeAdvance();
    const float seconds = m_RealTime ? Time::UnscaledDelta() : Time::Delta();
    const float step = m_Running ? seconds * ToUsableSpeed(m_Speed * m_Playback.speed) : 0;
    const bool fading = m_Blend < 1;
    // A fade speeds up with the clip, or a quick action would be over before it had come in.
    if (fading) m_Blend = std::min(1.0f, m_Blend + std::max(seconds, step) / m_Playback.fade);
    if (step > 0) {
        RunClip(step);
    } else if (fading) {
        m_Rig.Pose(m_Time, m_Blend);
    }
}

void ClipRunner::RunClip(float step) {
    const unsigned serial = m_Serial;
    const auto isInterrupted = [&] { return serial != m_Serial || !IsActiveAndEnabled(); };
    const std::shared_ptr<AnimationClip> clip = GetCurrentClip();
    const float length = clip->GetLength();

    float from = m_Time;
    bool includeFrom = std::exchange(m_AtStart, false);
    const float reached = from + std::min(step, kMostLoopsAtOnce * length);
    m_Time = m_Playback.loop ? std::fmod(reached, length) : std::min(reached, length);
    const long ends = m_Playback.loop ? std::lround((reached - m_Time) / length) : reached >= length;
    m_Rig.Pose(m_Time, m_Blend);

    // The events are read anew for each loop, because their listeners may replace them. Most steps pass none, and
    // those are spared the copy.
    const auto fireUpTo = [&](float to) {
        const auto isPassed = [&](const ClipEvent& event) {
            return (includeFrom ? event.time >= from : event.time > from) && event.time <= to;
        };
        if (std::ranges::none_of(clip->GetEvents(), isPassed)) return;
        for (const ClipEvent& event : std::vector(clip->GetEvents())) {
            if (isPassed(event) && !isInterrupted()) Deliver(event.method);
        }
    };
    for (long end = 0; end < ends; ++end) {
        fireUpTo(length);
        if (isInterrupted()) return;
        m_PlayedThrough = true;
        m_Running = m_Playback.loop;
        OnClipEnd();
        if (!m_Running || isInterrupted()) return;
        from = 0;
        includeFrom = true;
    }
    fireUpTo(m_Time);
}

void ClipRunner::Deliver(const std::string& method) {
    for (Handle<SceneObject> object = GetObject(); object; object = object->GetParent()) {
        for (const auto& listener : object->GetComponents<ClipEventListener>()) {
            bool taken = true;
            Base::Guarded([&] { taken = listener->OnClipEvent(method); });
            if (taken) return;
        }
    }
    Base::Console::Error("Nothing on or above " + Object().GetPath() + " takes the clip event " + method);
}

}  // namespace Engine
