#pragma once

#include <cstdint>
#include <memory>

#include "engine/animation/Rig.h"

namespace Engine {

// What the animator and the clip player share: the clock of one clip on the rig below its object, the cross-fade
// into it and its events. It runs in the animation step while it is active and enabled; disabled, it leaves the
// pose as it is.
//
// With a cull radius, a rig that no camera sees within that many units of its object keeps its parts where they
// are, and is posed again as soon as one does, before anything is drawn. The clock, the events, and the tracks that
// switch objects or set fields go on all the same. It suits rigs whose parts nothing but the drawing looks at.
//
// A runner at rest (its clip over or held at speed 0, no fade, no cull radius, nothing to choose) is passed over in
// the animation step until one of those changes.
class ClipRunner : public Component {
public:
    static void Describe(Fields<ClipRunner>& fields);
    static void AdvanceAll();
    // Poses the culled rigs that a camera has come to see since the animation step.
    static void CatchUpAll();

    // 0 holds the pose. Clips never run backwards: a negative speed, like one that isn't finite, counts as 0.
    float GetSpeed() const { return m_Speed; }
    void SetSpeed(float speed);

    // Null until something has played.
    const std::shared_ptr<AnimationClip>& GetCurrentClip() const { return m_Rig.GetClip(); }
    // Seconds into the current loop.
    float GetTime() const { return m_Time; }

protected:
    struct Playback {
        bool loop = false;
        float startPart = 0;  // Of the clip's length.
        float fade = 0;
        float speed = 1;
    };

    // Shows the first pose at once. With no clip, the rig goes back to rest.
    void StartClip(std::shared_ptr<AnimationClip> clip, Playback playback);
    void StopClip();
    // False once a clip that doesn't loop has reached its end.
    bool IsRunning() const { return m_Running; }
    // Whether the clip has reached its end at least once.
    bool HasPlayedThrough() const { return m_PlayedThrough; }

    virtual void OnBeforeAdvance() {}
    // Whether OnBeforeAdvance has something to do in the next animation step.
    virtual bool HasWorkBeforeAdvance() const { return false; }
    // At the end of each loop, after its events.
    virtual void OnClipEnd() {}

    void OnEnable() override;
    void OnDisable() override;

private:
    // A hint that the runner's own state is wanted soon.
    void Prefetch() const;
    // Advancing would change nothing.
    bool IsResting() const;
    // Keeps the list of holding runners with the rig.
    void HoldPlacements(bool held);
    void Advance();
    void RunClip(float step);
    void Deliver(const std::string& method);

    float m_Speed = 1;
    bool m_RealTime = false;
    float m_CullRadius = 0;  // 0 poses the rig always.

    Playback m_Playback;
    float m_Time = 0;
    float m_Blend = 1;
    bool m_Running = false;
    bool m_AtStart = false;  // Events at the very time the clock stands on have yet to fire.
    bool m_PlayedThrough = false;
    unsigned m_Serial = 0;            // Changes with every start and stop.
    std::uint64_t m_EnableOrder = 0;  // Where it stands among the running runners.
    Rig m_Rig;
};

}  // namespace Engine
