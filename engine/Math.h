#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <limits>
#include <optional>
#include <string_view>

// Space is left-handed, with y up and z forward. Angles are in degrees. GLM's types don't zero themselves: write
// `Vector3 m_Offset{};` and `Quaternion m_Turn = kNoRotation;`.
namespace Engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline const Vector3 kRight{1, 0, 0};
inline const Vector3 kUp{0, 1, 0};
inline const Vector3 kForward{0, 0, 1};
inline const Quaternion kNoRotation{1, 0, 0, 0};

// Euler angles turn about z, then x, then y, and read back within 0 to 360.
Quaternion FromEuler(Vector3 degrees);
Vector3 ToEuler(Quaternion rotation);
Quaternion AngleAxis(float degrees, Vector3 axis);
// Turns z to `forward`, with y as near `up` as it can be. No rotation for a zero direction.
Quaternion LookRotation(Vector3 forward, Vector3 up = kUp);
Quaternion RotateTowards(Quaternion from, Quaternion to, float mostDegrees);

// The zero vector where there is no direction.
Vector3 Normalized(Vector3 vector);
Vector2 Normalized(Vector2 vector);
float AngleBetween(Vector3 a, Vector3 b);
// The shortest turn from one angle to another, within -180 to 180.
float DeltaAngle(float from, float to);
// `value` wrapped into 0 up to `length`.
float Repeat(float value, float length);
Vector3 MoveTowards(Vector3 from, Vector3 to, float mostDistance);
float MoveTowards(float from, float to, float mostDistance);

inline float Clamp01(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }
// The share is clamped to 0 to 1.
template <class T>
T Lerp(const T& from, const T& to, float share) {
    return from + (to - from) * Clamp01(share);
}

// Red, green, blue and opacity from 0 to 1, as the screen shows them.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static const Color White, Black, Clear, Gray, Red, Green, Blue, Yellow;

    // "#RGB", "#RRGGBB" or "#RRGGBBAA"; the "#" is optional.
    static std::optional<Color> FromHex(std::string_view text);

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Vector4 ToVector() const { return {r, g, b, a}; }

    bool operator==(const Color&) const = default;
    Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
};

inline constexpr Color Color::White{1, 1, 1, 1}, Color::Black{0, 0, 0, 1}, Color::Clear{0, 0, 0, 0},
    Color::Gray{0.5f, 0.5f, 0.5f, 1}, Color::Red{1, 0, 0, 1}, Color::Green{0, 1, 0, 1}, Color::Blue{0, 0, 1, 1},
    Color::Yellow{1, 0.92f, 0.016f, 1};

// An upright rectangle, by its bottom left corner and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect FromCorners(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vector2 GetMin() const { return {x, y}; }
    Vector2 GetMax() const { return {x + width, y + height}; }
    Vector2 GetSize() const { return {width, height}; }
    Vector2 GetCenter() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool Overlaps(const Rect& o) const {
        return o.x < x + width && x < o.x + o.width && o.y < y + height && y < o.y + o.height;
    }
    bool operator==(const Rect&) const = default;
};

// A box along the axes. It starts empty and grows to hold what it is given.
struct Bounds {
    Vector3 min{std::numeric_limits<float>::max()};
    Vector3 max{std::numeric_limits<float>::lowest()};

    static Bounds Around(Vector3 center, float reach) { return {center - reach, center + reach}; }

    bool IsEmpty() const { return min.x > max.x; }
    Vector3 GetCenter() const { return (min + max) * 0.5f; }
    Vector3 GetSize() const { return IsEmpty() ? Vector3(0) : max - min; }
    float GetDiameter() const { return glm::length(GetSize()); }
    bool Overlaps(const Bounds& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y && min.z <= o.max.z &&
               o.min.z <= max.z;
    }

    void Include(Vector3 point) { Include(Bounds{point, point}); }
    void Include(const Bounds& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }
    Bounds Grown(float margin) const { return {min - margin, max + margin}; }
    // The smallest box that holds this one after the transformation.
    Bounds Transformed(const Matrix4& matrix) const {
        if (IsEmpty()) return {};
        const Vector3 center(matrix * Vector4(GetCenter(), 1)), half = GetSize() * 0.5f;
        const Vector3 reach(glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z);
        return {center - reach, center + reach};
    }
};

struct Ray {
    Vector3 origin{};
    Vector3 direction{0, 0, 1};  // Of length 1.

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace Engine
