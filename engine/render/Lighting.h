#pragma once

#include "engine/scene/Component.h"

namespace Engine {

// The light and air of a place. The defaults are a clear afternoon.
struct Atmosphere {
    Vector3 sun{0.55f, -0.7f, 0.45f};  // The way the key light travels, in the world.
    Color key{0.62f, 0.52f, 0.38f};
    Color skyFill{0.6f, 0.65f, 0.78f};     // Falls on what faces up,
    Color groundFill{0.5f, 0.44f, 0.48f};  // and this on what faces down.
    Color rim{0.2f, 0.22f, 0.27f};

    Color zenith{0.22f, 0.5f, 0.9f};
    Color sky{0.5f, 0.76f, 0.97f};
    Color horizon{0.95f, 0.9f, 0.8f};  // Also the fog's colour.
    Color sunGlow{0.25f, 0.18f, 0.06f};
    Vector2 skyAngles{0, 28};  // The elevations of the horizon's colour and of the zenith's.

    Vector2 fog{40, 220};  // The depths at which the fog begins and is complete.
};

// An atmosphere in a scene, for the cameras that name it.
class Lighting final : public Component, public Atmosphere {
public:
    static void Describe(Fields<Lighting>& fields) {
        fields.Optional("sun", &Lighting::sun);
        fields.Optional("key", &Lighting::key);
        fields.Optional("skyFill", &Lighting::skyFill);
        fields.Optional("groundFill", &Lighting::groundFill);
        fields.Optional("rim", &Lighting::rim);
        fields.Optional("zenith", &Lighting::zenith);
        fields.Optional("sky", &Lighting::sky);
        fields.Optional("horizon", &Lighting::horizon);
        fields.Optional("sunGlow", &Lighting::sunGlow);
        fields.Optional("skyAngles", &Lighting::skyAngles);
        fields.Optional("fog", &Lighting::fog);
    }
};

}  // namespace Engine
