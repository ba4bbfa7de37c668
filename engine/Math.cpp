/*
 * Vectors, quaternions, angles and colours are computed here without state, so calls need no
 * order. Input with no usable direction gives a zero vector or no rotation rather than NaN,
 * because the rotation builders normalise through one guarded helper and test its result for exact
 * zero.
 */
#include "engine/Math.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Engine {
namespace {

constexpr float kTiny = 1e-5f;

template <class V>
V NormalizedOrZero(V vector) {
    const float length = glm::length(vector);
    return length > kTiny ? vector / length : V(0);
}

float ToPositiveDegrees(double radians) {
    // -90 reads back as 270, while -0.00005 becomes 0.
    const auto degrees = static_cast<float>(glm::degrees(radians));
    // Rounding noise just below 0 must not read back as 360.
    return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

Quaternion AngleAxis(float degrees, Vector3 axis) {
    axis = Normalized(axis);
    return axis == Vector3(0) ? kNoRotation : glm::angleAxis(glm::radians(degrees), axis);
}

Quaternion FromEuler(Vector3 degrees) {
    const Vector3 half = glm::radians(degrees) * 0.5f;
    const Vector3 c = glm::cos(half);
    const Vector3 s = glm::sin(half);
    return Quaternion(c.y, 0, s.y, 0) * Quaternion(c.x, s.x, 0, 0) * Quaternion(c.z, 0, 0, s.z);
}

Vector3 ToEuler(Quaternion rotation) {
    // Doubles keep the pole test below meaningful, as floats can't resolve 1e-10 near 1. GLM
    // indexes column first, so m[2] is the turned forward axis. The clamp keeps rounding from
    // giving asin a NaN.
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const double sinPitch = std::clamp(-m[2][1], -1.0, 1.0);
    const float pitch = ToPositiveDegrees(std::asin(sinPitch));
    // Looking straight up or down, yaw and roll turn about the same line; yaw takes all of it.
    if (std::abs(sinPitch) > 1 - 1e-10) return {pitch, ToPositiveDegrees(std::atan2(-m[0][2], m[0][0])), 0};
    return {pitch, ToPositiveDegrees(std::atan2(m[2][0], m[2][2])), ToPositiveDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    forward = Normalized(forward);
    if (forward == Vector3(0)) return kNoRotation;
    Vector3 right = Normalized(glm::cross(up, forward));
    // With `up` zero or along `forward`, the world's right, less its part along `forward`, takes
    // over. That vanishes too when `forward` lies along x, which the next line covers.
    if (right == Vector3(0)) right = Normalized(glm::cross(forward, glm::cross(kRight, forward)));
    if (right == Vector3(0)) right = Normalized(glm::cross(kUp, forward));
    return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float mostDegrees) {
    // A quaternion and its negative are the same rotation, hence the absolute value.
    const float angle = glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(from, to)), 1.0f)));
    // Equal rotations return here even for a negative step, so the division never meets a zero
    // angle.
    return angle <= std::max(mostDegrees, 0.0f) ? to : glm::normalize(glm::slerp(from, to, mostDegrees / angle));
}

Vector3 Normalized(Vector3 vector) { return NormalizedOrZero(vector); }
Vector2 Normalized(Vector2 vector) { return NormalizedOrZero(vector); }

float AngleBetween(Vector3 a, Vector3 b) {
    // Neither vector needs unit length, and a zero one gives 0.
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

float Repeat(float value, float length) {
    // Repeat(-30, 360) floors to -1 turn and gives 330. Rounding can still yield `length` itself.
    return length > 0 ? std::clamp(value - std::floor(value / length) * length, 0.0f, length) : 0;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20.
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

Vector3 MoveTowards(Vector3 from, Vector3 to, float mostDistance) {
    const float distance = glm::distance(from, to);
    return distance <= std::max(mostDistance, 0.0f) ? to : from + (to - from) * (mostDistance / distance);
}

float MoveTowards(float from, float to, float mostDistance) {
    return std::abs(to - from) <= mostDistance ? to : from + std::copysign(1.0f, to - from) * mostDistance;
}

std::optional<Color> Color::FromHex(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 6 && text.size() != 8) return std::nullopt;
    const std::size_t width = text.size() == 3 ? 1 : 2;
    // Opacity stays 1 when the text has none.
    Vector4 channels(1);
    for (int channel = 0; !text.empty(); ++channel, text.remove_prefix(width)) {
        unsigned value = 0;
        // Parsing stops at a bad digit, so "1G" ends short and is refused.
        if (std::from_chars(text.data(), text.data() + width, value, 16).ptr != text.data() + width)
            return std::nullopt;
        // One digit spans 0 to 15, so "F80" gives 1, 0.533 and 0.
        channels[channel] = static_cast<float>(value) / (width == 1 ? 15.0f : 255.0f);
    }
    return Color{channels.r, channels.g, channels.b, channels.a};
}

}  // namespace Engine
