#pragma once

#include "engine/Random.h"
#include "engine/render/Ramp.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Stamp.h"

namespace Engine {

// A number that each particle draws for itself. In content it is one number or [least, most].
struct Spread {
    float least = 0, most = 0;

    float Draw(Random& random) const { return random.Range(least, most); }
};

template <>
struct FieldTraits<Spread> {
    static Spread Read(const Node& node) {
        const Vector4 numbers = ReadNumbers(node, 2);
        return {numbers.x, numbers.y};
    }
};

// How a particle's quad lies: turned to the camera, drawn out along its motion, level, or in its system's xy plane.
enum class Facing { Camera, Motion, Ground, Local };

constexpr auto EnumNames(Facing) {
    return std::to_array<EnumName<Facing>>(
        {{"camera", Facing::Camera}, {"motion", Facing::Motion}, {"ground", Facing::Ground}, {"local", Facing::Local}});
}

// Emits, moves and draws particles, in game time; docs/art.md lists its settings. Sizes and speeds scale with the
// object. Disabling it, or deactivating its object, stops and clears it.
//
// Play, Stop and Clear also reach the systems on the active objects below, unless told otherwise.
class ParticleSystem final : public Renderer {
public:
    enum class Reach { WithChildren, Alone };

    ParticleSystem() : Renderer(Shader::Family::Flat) {}

    static void Describe(Fields<ParticleSystem>& fields);

    // Starts from the beginning, keeping the particles that are alive. A looping system that is emitting carries on,
    // and one that is disabled or inactive does nothing.
    void Play(Reach reach = Reach::WithChildren);
    // Emits no more. The particles live out their lives.
    void Stop(Reach reach = Reach::WithChildren);
    void Clear(Reach reach = Reach::WithChildren);

    // From Play until it is stopped, or its duration is over and it doesn't loop, and its last particle has died.
    bool IsPlaying() const { return m_Emitting || !m_Particles.empty(); }
    int GetParticleCount() const { return static_cast<int>(m_Particles.size()); }

    bool IsLooping() const { return m_Loop; }
    void SetLooping(bool loop) { m_Loop = loop; }
    // While this is off the system runs as ever but makes no particles.
    bool IsEmissionEnabled() const { return m_EmissionEnabled; }
    void SetEmissionEnabled(bool enabled) { m_EmissionEnabled = enabled; }
    // Whether a looping system starts as if it had long been running.
    bool IsPrewarmed() const { return m_Prewarm; }
    float GetDelay() const { return m_Delay; }
    float GetDuration() const { return m_Duration; }
    // The longest that a particle lives.
    float GetLifetime() const { return std::max(m_Lifetime.least, m_Lifetime.most); }

    Bounds GetBounds() const override;
    void Submit(DrawList& list) const override;
    bool MayAddMeshes() const override { return false; }

    // The frame loop's step.
    static void AdvanceAll(float gameSeconds, float realSeconds);

protected:
    void OnCreate() override { m_Random = Random::Fork(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Particle {
        Vector3 position, velocity;
        Color tint;
        float age, lifetime;
        float size, scale;
        float angle, spin;
    };

    void ForReach(Reach reach, void (ParticleSystem::*action)());
    void Begin();
    void End() { m_Emitting = false; }
    void Empty() { m_Particles.clear(); }

    void Advance(float seconds);
    void MoveParticles(float seconds);
    void RunClock(float seconds);
    void Emit(int count, bool alongTheWay);
    Vector3 DrawDirection();

    // What the frame's step reads of every playing system comes first, together, as the step runs after drawing,
    // when little of it is still cached. The settings that only emitting and drawing read follow.
    std::vector<Particle> m_Particles;
    std::optional<Vector3> m_LastPosition;
    float m_Clock = 0;  // Negative during the delay.
    float m_Owed = 0;   // The fraction of a particle that the rates have earned.
    float m_Duration = 1;
    float m_Delay = 0;
    float m_Rate = 0;
    float m_RatePerDistance = 0;
    float m_Gravity = 0;
    float m_Drag = 0;
    int m_Burst = 0;
    int m_Most = 200;
    bool m_RealTime = false;
    bool m_Emitting = false;
    bool m_EmissionEnabled = true;
    bool m_BurstDue = false;
    bool m_Loop = false;
    bool m_Prewarm = false;
    bool m_WorldSpace = false;
    bool m_AutoPlay = true;
    ActiveList<ParticleSystem>::Entry m_Advancing;

    float m_Radius = 0;
    Vector3 m_Box{0};
    Vector3 m_Direction{0, 1, 0};
    Spread m_Cone{0, 180};

    Spread m_Lifetime{1, 1};
    Spread m_Speed;
    Spread m_Size{0.3f, 0.3f};
    Spread m_Angle;
    Spread m_Spin;

    Ramp<float> m_Growth{{1}};
    Ramp<float> m_Fade{{1, 1, 0}};
    Ramp<Color> m_Color{{Color::White}};
    std::vector<Color> m_Tints;
    Stamp m_Stamp = Stamp::Soft;
    std::shared_ptr<Sprite> m_Sprite;
    float m_Additive = 0;
    Facing m_Facing = Facing::Camera;
    float m_Stretch = 1;
    Random m_Random;
};

}  // namespace Engine
