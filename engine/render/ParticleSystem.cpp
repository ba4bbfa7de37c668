/*
 * Emits, moves and draws particles as textured quads. Begin puts a system on the active list, and
 * AdvanceAll steps those on it: Advance first moves the living particles, then RunClock turns
 * elapsed time and distance into counts for Emit. Submit builds four vertices per particle and
 * does not change the simulation. In world space a particle takes the object's placement at birth
 * and then goes its own way; otherwise it stays in the object's space and the placement is applied
 * when drawing.
 */
#include "engine/render/ParticleSystem.h"

#include <span>
#include <utility>

#include "base/Prefetch.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

constexpr float kPrewarmStep = 1.f / 20;
// The floor for a duration and a lifetime, both of which are divided by: the clock wraps by the
// one, and a particle's life is its age over the other.
constexpr float kShortestTime = 0.01f;
// Enough for most systems' particles; the hardware follows the rest of a longer array as it is read.
constexpr std::size_t kParticleBytesAsked = 8 * Base::kCacheLine;

}  // namespace

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
    fields.Inherit<Renderer>();
    fields.Optional("duration", &ParticleSystem::m_Duration);
    fields.Optional("delay", &ParticleSystem::m_Delay);
    fields.Optional("loop", &ParticleSystem::m_Loop);
    fields.Optional("prewarm", &ParticleSystem::m_Prewarm);
    fields.Optional("autoPlay", &ParticleSystem::m_AutoPlay);
    fields.Optional("realTime", &ParticleSystem::m_RealTime);
    fields.Optional("burst", &ParticleSystem::m_Burst);
    fields.Optional("rate", &ParticleSystem::m_Rate);
    fields.Optional("ratePerDistance", &ParticleSystem::m_RatePerDistance);
    fields.Optional("most", &ParticleSystem::m_Most);
    fields.Optional("radius", &ParticleSystem::m_Radius);
    fields.Optional("box", &ParticleSystem::m_Box);
    fields.Optional("direction", &ParticleSystem::m_Direction);
    // A spread is a cone that begins at the direction itself: 30 gives angles from 0 to 30
    // degrees.
    fields.Shorthand("spread", [](ParticleSystem& system, const Node& node) { system.m_Cone = {0, node.AsFloat()}; });
    fields.Optional("cone", &ParticleSystem::m_Cone);
    fields.Optional("worldSpace", &ParticleSystem::m_WorldSpace);
    fields.Optional("lifetime", &ParticleSystem::m_Lifetime);
    fields.Optional("speed", &ParticleSystem::m_Speed);
    fields.Optional("size", &ParticleSystem::m_Size);
    fields.Optional("angle", &ParticleSystem::m_Angle);
    fields.Optional("spin", &ParticleSystem::m_Spin);
    fields.Optional("gravity", &ParticleSystem::m_Gravity);
    fields.Optional("drag", &ParticleSystem::m_Drag);
    fields.Optional("growth", &ParticleSystem::m_Growth);
    fields.Optional("fade", &ParticleSystem::m_Fade);
    fields.Optional("color", &ParticleSystem::m_Color);
    fields.Optional("tints", &ParticleSystem::m_Tints);
    fields.Optional("stamp", &ParticleSystem::m_Stamp);
    fields.Optional("sprite", &ParticleSystem::m_Sprite);
    fields.Optional("additive", &ParticleSystem::m_Additive);
    fields.Optional("facing", &ParticleSystem::m_Facing);
    fields.Optional("stretch", &ParticleSystem::m_Stretch);
}

void ParticleSystem::Play(Reach reach) { ForReach(reach, &ParticleSystem::Begin); }
void ParticleSystem::Stop(Reach reach) { ForReach(reach, &ParticleSystem::End); }
void ParticleSystem::Clear(Reach reach) { ForReach(reach, &ParticleSystem::Empty); }

Bounds ParticleSystem::GetBounds() const {
    Bounds bounds;
    // The largest growth stop stands in for a particle's current growth, so the box may be larger
    // than what is drawn. A stretch below 1 does not shrink it, since the width is not stretched.
    const float longest = std::ranges::max(m_Growth.stops) * std::max(m_Stretch, 1.f);
    for (const Particle& particle : m_Particles)
        bounds.Include(Bounds::Around(particle.position, particle.size * longest));
    return m_WorldSpace ? bounds : bounds.Transformed(Object().GetWorldMatrix());
}

void ParticleSystem::Submit(DrawList& list) const {
    if (m_Particles.empty() || !list.Sees(GetBounds())) return;
    const View& view = list.GetView();
    const Matrix4 toWorld = m_WorldSpace ? Matrix4(1) : Object().GetWorldMatrix();
    const Sprite& sprite = m_Sprite ? *m_Sprite : GetStampSprite(m_Stamp);
    const Rect uv = sprite.GetUvRect();
    // The quad's height relative to its width, times the object's scale along x. A sprite 32 wide
    // and 64 high with a stretch of 1 gives (1, 2). In world space the matrix is the identity and
    // the scale is 1, because Emit has already put the scale into the particle's size.
    const Vector2 proportions =
        Vector2(1, m_Stretch * sprite.GetSize().y / sprite.GetSize().x) * glm::length(toWorld[0]);
    Vector3 planeRight = view.right, planeUp = view.up;
    if (m_Facing == Facing::Ground) planeRight = kRight, planeUp = kForward;
    if (m_Facing == Facing::Local) planeRight = Object().GetRight(), planeUp = Object().GetUp();

    std::vector<FlatVertex> vertices;
    vertices.reserve(m_Particles.size() * 4);
    for (const Particle& particle : m_Particles) {
        const float life = particle.age / particle.lifetime;
        const Vector3 center(toWorld * Vector4(particle.position, 1));
        Vector3 right, up;
        // The quad's up follows the velocity, and its right is perpendicular to both that and the
        // line of sight, so the angle and spin have no effect here. In an orthographic view the
        // lines of sight are parallel, hence the view's forward.
        if (m_Facing == Facing::Motion) {
            up = Normalized(Vector3(toWorld * Vector4(particle.velocity, 0)));
            right = Normalized(glm::cross(up, view.orthographic ? view.forward : center - view.position));
        } else {
            // Turns both axes within the plane: at 90 degrees right becomes planeUp and up becomes
            // minus planeRight.
            const float sine = std::sin(glm::radians(particle.angle)), cosine = std::cos(glm::radians(particle.angle));
            right = planeRight * cosine + planeUp * sine;
            up = planeUp * cosine - planeRight * sine;
        }
        // Halved because the quad extends both ways from its centre: a size of 2 with no growth or
        // scaling reaches 1 to either side.
        const Vector2 half = proportions * particle.size * m_Growth.At(life) / 2.f;
        Color color = m_Color.At(life) * particle.tint;
        color.a *= m_Fade.At(life);
        const auto quad = MakeQuad(center, right * half.x, up * half.y, uv, color);
        vertices.insert(vertices.end(), quad.begin(), quad.end());
    }
    list.AddQuads({.texture = sprite.GetTexture(),
                   .material = GetSharedMaterial(),
                   .sortingOrder = GetSortingOrder(),
                   .sortPoint = Object().GetPosition(),
                   .additive = m_Additive},
                  vertices);
}

void ParticleSystem::AdvanceAll(float gameSeconds, float realSeconds) {
    // Most systems lie idle most of the time, so one is on the list only from Begin until it has played out.
    const auto& playing = ActiveList<ParticleSystem>::Get();
    // The systems lie apart and are cold after drawing: asking for all of them first waits for them once. Their
    // particles lie elsewhere again, and are asked for once the systems, which say where, have come.
    for (const ParticleSystem* system : playing) {
        __builtin_prefetch(&system->m_Particles);
        __builtin_prefetch(&system->m_Advancing);
    }
    for (const ParticleSystem* system : playing) {
        // Reading the array's address needs the system itself, which is why this is a second pass
        // over the list.
        const std::span<const Particle> particles = system->m_Particles;
        Base::PrefetchRange(particles.data(), std::min(particles.size_bytes(), kParticleBytesAsked));
    }
    for (auto next = playing.begin(); next != playing.end();) {
        // The iterator moves on before the system is stepped, since Leave takes the current entry
        // off the list.
        ParticleSystem* system = *next++;
        // A real-time system keeps running while game time stands still; the others are then
        // skipped but stay on the list as long as they are playing.
        const float seconds = system->m_RealTime ? realSeconds : gameSeconds;
        if (seconds > 0 && system->IsPlaying()) system->Advance(seconds);
        if (!system->IsPlaying()) system->m_Advancing.Leave();
    }
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (m_AutoPlay) Begin();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    // Off the list at once, without waiting for AdvanceAll to notice that it has stopped.
    m_Advancing.Leave();
    End();
    Empty();
}

void ParticleSystem::ForReach(Reach reach, void (ParticleSystem::*action)()) {
    if (reach == Reach::Alone) return (this->*action)();
    for (const Handle<ParticleSystem>& system : Object().GetComponentsInChildren<ParticleSystem>()) (*system.*action)();
}

// Nothing is emitted until the frame's step: an effect is often activated first and moved into place afterwards.
void ParticleSystem::Begin() {
    // A looping system that is already emitting carries on undisturbed, but a one-shot system
    // restarts its clock and burst.
    if (!IsActiveAndEnabled() || (m_Emitting && m_Loop)) return;
    // Asked before m_Emitting is set: a system that is still playing, perhaps with particles left
    // from the last run, is on the list already.
    if (!IsPlaying()) m_Advancing.Join(this);
    m_Emitting = m_BurstDue = true;
    // The delay is counted as negative time: with a delay of 0.5 the clock starts at -0.5 and
    // emission begins when it reaches 0.
    m_Clock = -m_Delay;
    m_Owed = 0;
    // An empty position marks the next Advance as the first, and keeps a move made before then
    // from counting as distance travelled.
    m_LastPosition.reset();
}

void ParticleSystem::Advance(float seconds) {
    const bool first = m_Emitting && !m_LastPosition;
    // Set before RunClock, which reads the position without checking that there is one.
    if (first) m_LastPosition = Object().GetPosition();
    if (first && m_Loop && m_Prewarm) {
        // The position is set by now, so these nested calls do not count as first and cannot
        // prewarm again. With no delay and a lifetime of 1 second, this takes about 20 steps.
        for (float left = m_Delay + GetLifetime(); left > 0; left -= kPrewarmStep) Advance(kPrewarmStep);
    }
    // Moving comes before emitting, so new particles are drawn once at their starting place with
    // an age of 0.
    MoveParticles(seconds);
    if (m_Emitting) RunClock(seconds);
}

void ParticleSystem::MoveParticles(float seconds) {
    // Particles in the object's space need gravity turned into that space, and for a rotation the
    // conjugate is the inverse. Without gravity the direction is multiplied by zero, so the
    // object's rotation is not read.
    const Vector3 down = m_WorldSpace || m_Gravity == 0 ? -kUp : glm::conjugate(Object().GetRotation()) * -kUp;
    // The exponential makes drag independent of the frame rate: two steps of 0.5 seconds slow a
    // particle exactly as much as one of 1 second.
    const float slowing = m_Drag == 0 ? 1 : std::exp(-m_Drag * seconds);
    // The dead are dropped in the same pass, keeping the order of the living.
    auto kept = m_Particles.begin();
    for (Particle& particle : m_Particles) {
        particle.age += seconds;
        // Dropping a particle at its full lifetime keeps age over lifetime below 1 when Submit
        // reads the ramps.
        if (particle.age >= particle.lifetime) continue;
        // Gravity is multiplied by the scale at birth, so an enlarged effect falls in proportion
        // to its size.
        particle.velocity = (particle.velocity + down * m_Gravity * particle.scale * seconds) * slowing;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        *kept++ = particle;
    }
    m_Particles.erase(kept, m_Particles.end());
}

void ParticleSystem::RunClock(float seconds) {
    const float duration = std::max(m_Duration, kShortestTime), before = m_Clock;
    m_Clock += seconds;
    if (m_Clock >= 0) {
        // The burst goes off in the first step that reaches 0, and the flag is cleared in the same
        // stroke so that it comes once per round.
        if (std::exchange(m_BurstDue, false)) Emit(m_Burst, false);
        // Counts just the part of the step after the delay and, without looping, before the end.
        // At a rate of 10 and a duration of 1, a step from 0.95 to 1.05 owes 0.5 particles, or 1
        // when looping.
        m_Owed += m_Rate * ((m_Loop ? m_Clock : std::min(m_Clock, duration)) - std::max(before, 0.f));
        if (m_RatePerDistance != 0)
            m_Owed += m_RatePerDistance * glm::distance(*m_LastPosition, Object().GetPosition());
        // The fraction is carried over, so low rates still emit: 2.7 owed emits 2 and leaves 0.7
        // for the next step.
        const float whole = std::floor(m_Owed);
        m_Owed -= whole;
        // Limited while still a float, since converting one too large for an int is undefined.
        // What exceeds the limit is dropped rather than owed.
        Emit(static_cast<int>(std::min(whole, static_cast<float>(m_Most))), true);
    }
    // Only the rate per distance and emitting along the way in world space look back at the last position, and
    // reading the object's position costs a walk up its parents. Without a rate nothing is emitted along the way:
    // a burst starts where the system is.
    if (m_RatePerDistance != 0 || (m_WorldSpace && m_Rate != 0)) m_LastPosition = Object().GetPosition();
    if (m_Clock < duration) return;
    // Keeps the overshoot so that loops hold their rhythm: a clock of 2.5 with a duration of 1
    // goes on from 0.5.
    m_Clock = std::fmod(m_Clock, duration);
    // A looping system gets its next burst in the following step. A one-shot system stops emitting
    // here, while Advance goes on moving the particles it has left.
    m_Emitting = m_BurstDue = m_Loop;
}

void ParticleSystem::Emit(int count, bool alongTheWay) {
    // Most frames of a system that only bursts emit nothing, and placing costs a read of its object.
    if (!m_EmissionEnabled || count <= 0) return;
    const Matrix4 placement = m_WorldSpace ? Object().GetWorldMatrix() : Matrix4(1);
    const float scale = glm::length(placement[0]);
    // Points from the object back to where it was at the last step. Particles are spread over it
    // by i / count, so four of them start at 0, 1/4, 1/2 and 3/4 of the way and a fast object
    // leaves no clumps.
    const Vector3 way = m_WorldSpace && alongTheWay ? *m_LastPosition - Object().GetPosition() : Vector3(0);
    for (int i = 0; i < count && GetParticleCount() < m_Most; ++i) {
        const Vector3 direction = DrawDirection();
        const Vector3 inBox{m_Random.Value() - 0.5f, m_Random.Value() - 0.5f, m_Random.Value() - 0.5f};
        // The box is centred on the object: a side of 2 reaches from -1 to 1.
        const Vector3 start = direction * m_Radius + inBox * m_Box;
        m_Particles.push_back(
            {.position =
                 Vector3(placement * Vector4(start, 1)) + way * (static_cast<float>(i) / static_cast<float>(count)),
             .velocity = Vector3(placement * Vector4(direction * m_Speed.Draw(m_Random), 0)),
             .tint = m_Tints.empty() ? Color::White : m_Tints[m_Random.Range(0, static_cast<int>(m_Tints.size()))],
             .age = 0,
             .lifetime = std::max(m_Lifetime.Draw(m_Random), kShortestTime),
             .size = m_Size.Draw(m_Random) * scale,
             .scale = scale,
             .angle = m_Angle.Draw(m_Random),
             .spin = m_Spin.Draw(m_Random)});
    }
}

// Evenly over the part of a sphere that lies between the cone's two angles from the direction.
Vector3 ParticleSystem::DrawDirection() {
    // Equal steps in the cosine cover equal areas of a sphere, whereas drawing the angle itself
    // would crowd particles around the axis. A cone of 0 to 0 gives a cosine of 1, which is
    // exactly the direction.
    const float along = m_Random.Range(std::cos(glm::radians(m_Cone.least)), std::cos(glm::radians(m_Cone.most)));
    // Rounding can take the difference slightly below zero, and its root would not be a number.
    const float around = m_Random.Range(0.f, 2 * kPi), out = std::sqrt(std::max(1 - along * along, 0.f));
    const Vector3 axis = Normalized(m_Direction);
    // A cross product with a nearly parallel vector has almost no length to normalize, so a steep
    // axis is crossed with kRight instead of kUp.
    const Vector3 side = Normalized(glm::cross(axis, std::abs(axis.y) < 0.9f ? kUp : kRight));
    return axis * along + (side * std::cos(around) + glm::cross(axis, side) * std::sin(around)) * out;
}

}  // namespace Engine
