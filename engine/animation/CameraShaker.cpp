/*
 * Shakes an object about its resting place with the summed noise of all running shakes. StartShake
 * and ShakeOnce share each shake with the caller, who may fade or scale it while it runs; OnUpdate
 * advances them, adds up their displacements and drops those that are done. The rest pose is read
 * only while the object is not displaced, so that shaking never builds up in it.
 */
#include "engine/animation/CameraShaker.h"

#include <cstdint>

#include "engine/app/Time.h"

namespace Engine {
namespace {

// Far enough apart in the noise that no two shakes look alike.
constexpr double kPhaseBetweenShakes = 1000.37;

Handle<CameraShaker> g_Shared;

// Between -0.5 and 0.5. It draws on no random generator, so a shake can't change the course of the game.
float Scramble(std::uint32_t place, std::uint32_t axis) {
    // Gives each axis of each place its own number, such as 7 for place 2 and axis 1. The unsigned
    // products are meant to wrap.
    std::uint32_t bits = (place * 3 + axis) * 0x9E3779B1u;
    bits = (bits ^ (bits >> 15)) * 0x85EBCA6Bu;
    return static_cast<float>((bits ^ (bits >> 13)) & 0xFFFF) / 0xFFFF - 0.5f;
}

float SmoothNoise(double phase, std::uint32_t axis) {
    const double whole = std::floor(phase);
    // Goes through a signed integer because converting a double outside the unsigned range
    // directly is undefined, whereas this wraps.
    const auto place = static_cast<std::uint32_t>(static_cast<long long>(whole));
    // The blend is flat at both ends, so the motion has no kinks at whole phases. A phase of 2.5
    // lies halfway between the values of places 2 and 3.
    return glm::mix(Scramble(place, axis), Scramble(place + 1, axis),
                    glm::smoothstep(0.0f, 1.0f, static_cast<float>(phase - whole)));
}

}  // namespace

void Shake::FadeIn(float seconds) {
    m_Fading = Fading::In;
    m_FadeInSeconds = seconds;
}

void Shake::FadeOut(float seconds) {
    m_Fading = Fading::Out;
    m_FadeOutSeconds = seconds;
}

Vector3 Shake::Advance(float seconds) {
    const bool rising = m_Fading != Fading::Out;
    const float fade = rising ? m_FadeInSeconds : m_FadeOutSeconds;
    // The step is a share of a whole fade: 0.1 seconds of a 0.5 second fade moves the strength by
    // 0.2. A fade of 0 jumps to the end at once.
    m_Strength = MoveTowards(m_Strength, rising ? 1.0f : 0.0f, fade > 0 ? seconds / fade : 1);
    if (m_Fading == Fading::InThenOut && m_Strength == 1) m_Fading = Fading::Out;

    // Summed step by step, so a change of roughnessFactor alters the pace from here on without a
    // jump in the noise.
    m_Phase += seconds * m_Roughness * roughnessFactor;
    const Vector3 noise{SmoothNoise(m_Phase, 0), SmoothNoise(m_Phase, 1), SmoothNoise(m_Phase, 2)};
    return noise * (m_Magnitude * magnitudeFactor * m_Strength);
}

void CameraShaker::Describe(Fields<CameraShaker>& fields) {
    fields.Optional("positionInfluence", &CameraShaker::m_PositionInfluence);
    fields.Optional("rotationInfluence", &CameraShaker::m_RotationInfluence);
}

Handle<CameraShaker> CameraShaker::GetShared() { return g_Shared; }

std::shared_ptr<Shake> CameraShaker::StartShake(float magnitude, float roughness, float fadeInSeconds) {
    const auto shake = std::make_shared<Shake>(magnitude, roughness);
    shake->positionInfluence = m_PositionInfluence;
    shake->rotationInfluence = m_RotationInfluence;
    shake->m_Phase = ++m_ShakesStarted * kPhaseBetweenShakes;
    shake->FadeIn(fadeInSeconds);
    m_Shakes.push_back(shake);
    return shake;
}

std::shared_ptr<Shake> CameraShaker::ShakeOnce(float magnitude, float roughness, float fadeInSeconds,
                                               float fadeOutSeconds) {
    const auto shake = StartShake(magnitude, roughness, fadeInSeconds);
    // Must follow StartShake, whose FadeIn sets plain fading in, with which the shake would never
    // fade out by itself.
    shake->m_Fading = Shake::Fading::InThenOut;
    shake->m_FadeOutSeconds = fadeOutSeconds;
    return shake;
}

void CameraShaker::OnEnable() { g_Shared = this; }

void CameraShaker::OnUpdate() {
    Vector3 shift{};
    Vector3 turn{};
    for (const auto& shake : m_Shakes) {
        const Vector3 displacement = shake->Advance(Time::Delta());
        shift += displacement * shake->positionInfluence;
        turn += displacement * shake->rotationInfluence;
    }
    // A shake that was dropped is no longer advanced, so fading it in again does nothing, even if
    // the caller still holds it.
    std::erase_if(m_Shakes, [](const auto& shake) { return shake->IsStill() && shake->dropWhenStill; });

    // m_Displaced still tells of the last update here. If it is set, the object's pose contains
    // the old shift and must not be taken for the rest pose.
    if (!m_Displaced) {
        m_RestPosition = Object().GetLocalPosition();
        m_RestRotation = Object().GetLocalRotation();
    }
    const bool displaced = shift != Vector3(0) || turn != Vector3(0);
    // The second test allows one more write after the last shake has ended, which puts the object
    // back exactly at rest.
    if (displaced || m_Displaced) {
        Object().SetLocalPosition(m_RestPosition + shift);
        Object().SetLocalRotation(m_RestRotation * FromEuler(turn));
    }
    m_Displaced = displaced;
}

}  // namespace Engine
