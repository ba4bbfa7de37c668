#pragma once

#include <memory>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace Engine {

// One tremor of a CameraShaker. `magnitude` is its size and `roughness` how often a second it changes course.
class Shake {
public:
    Shake(float magnitude, float roughness) : m_Magnitude(magnitude), m_Roughness(roughness) {}

    // Both go on from the present strength; the seconds are those of a whole fade.
    void FadeIn(float seconds);
    void FadeOut(float seconds);
    // From 0 to 1.
    float GetStrength() const { return m_Strength; }
    // Whether it has faded out.
    bool IsStill() const { return m_Fading == Fading::Out && m_Strength == 0; }

    float magnitudeFactor = 1;
    float roughnessFactor = 1;
    // Units, and degrees, on each axis for each unit of magnitude.
    Vector3 positionInfluence{};
    Vector3 rotationInfluence{};
    // The shaker lets go of it once it is still. Turn this off to fade it in again later.
    bool dropWhenStill = true;

private:
    friend class CameraShaker;
    enum class Fading { In, InThenOut, Out };

    // The displacement on three axes, each within half the magnitude.
    Vector3 Advance(float seconds);

    float m_Magnitude;
    float m_Roughness;
    Fading m_Fading = Fading::In;
    float m_FadeInSeconds = 0;
    float m_FadeOutSeconds = 0;
    float m_Strength = 0;
    double m_Phase = 0;
};

// Shakes its object about the place where it rests, in game time. Nothing else should move that object: put the
// camera on it, and move its parent.
class CameraShaker final : public Component {
public:
    static void Describe(Fields<CameraShaker>& fields);
    // The one that was enabled last, if it still exists.
    static Handle<CameraShaker> GetShared();

    // Goes on until it is faded out.
    std::shared_ptr<Shake> StartShake(float magnitude, float roughness, float fadeInSeconds);
    std::shared_ptr<Shake> ShakeOnce(float magnitude, float roughness, float fadeInSeconds, float fadeOutSeconds);

    // What a new shake starts with.
    Vector3 GetDefaultPositionInfluence() const { return m_PositionInfluence; }
    Vector3 GetDefaultRotationInfluence() const { return m_RotationInfluence; }

private:
    void OnEnable() override;
    void OnUpdate() override;

    Vector3 m_PositionInfluence{0.1f};
    Vector3 m_RotationInfluence{1.5f};

    std::vector<std::shared_ptr<Shake>> m_Shakes;
    int m_ShakesStarted = 0;
    bool m_Displaced = false;
    Vector3 m_RestPosition{};
    Quaternion m_RestRotation = kNoRotation;
};

}  // namespace Engine
