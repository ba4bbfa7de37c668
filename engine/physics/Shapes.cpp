/*
 * Finds where a ray enters a capsule or box, and whether a capsule overlaps either. A capsule is
 * entered at the nearest of its side and its two end spheres; a box is handled in its own frame,
 * where its faces line up with the axes. Overlap tests compare squared distances with squared
 * radii. Infinity stands for no hit until the public functions turn it into an empty result.
 */
#include "engine/physics/Shapes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine::Shapes {
namespace {

// Mostly compared with squared lengths, where it stands for a length of 1e-6.
constexpr float kTiny = 1e-12f;
constexpr float kNever = std::numeric_limits<float>::infinity();

float Squared(Vector3 vector) { return glm::dot(vector, vector); }

// How far along the segment, from 0 to 1, it comes nearest to the point.
float NearestAlong(const Capsule& segment, Vector3 point) {
    const Vector3 axis = segment.end - segment.start;
    const float length = Squared(axis);
    // A segment without length would divide by zero, so its start is the answer.
    return length > kTiny ? std::clamp(glm::dot(point - segment.start, axis) / length, 0.0f, 1.0f) : 0.0f;
}

Vector3 PointAlong(const Capsule& segment, float part) { return segment.start + (segment.end - segment.start) * part; }
Vector3 NearestPoint(const Capsule& segment, Vector3 point) {
    return PointAlong(segment, NearestAlong(segment, point));
}

// The first time ahead at which `offset + velocity * time` is `radius` long. Going by the point of closest approach
// keeps small, distant targets accurate.
float TimeToReach(Vector3 offset, Vector3 velocity, float radius) {
    const float speed = Squared(velocity);
    if (speed < kTiny) return kNever;
    // With offset -5 and velocity 1 on one axis and radius 2, closest is 5, depth is 4 and the
    // result is 5 - 2 = 3.
    const float closest = -glm::dot(offset, velocity) / speed;
    const float depth = radius * radius - Squared(offset + velocity * closest);
    if (depth < 0) return kNever;
    const float time = closest - std::sqrt(depth / speed);
    // A negative time means that the entry lies behind, or that the start is already inside.
    return time >= 0 ? time : kNever;
}

float DistanceToSide(const Capsule& capsule, Vector3 origin, Vector3 direction) {
    const float length = glm::distance(capsule.start, capsule.end);
    if (length * length < kTiny) return kNever;
    const Vector3 axis = (capsule.end - capsule.start) / length;
    // Dropping the part along the axis turns the endless cylinder into a circle. The direction
    // isn't normalized again, so the result still measures along the full ray.
    const auto across = [&](Vector3 vector) { return vector - axis * glm::dot(vector, axis); };
    const float distance = TimeToReach(across(origin - capsule.start), across(direction), capsule.radius);
    if (distance == kNever) return kNever;
    const float height = glm::dot(origin + direction * distance - capsule.start, axis);
    // Past either end the side doesn't exist; a ray that gets in there does so through an end
    // sphere.
    return height >= 0 && height <= length ? distance : kNever;
}

}  // namespace

std::optional<Entry> Enter(const Capsule& capsule, const Ray& ray) {
    const auto [origin, direction] = ray;
    if (Squared(origin - NearestPoint(capsule, origin)) <= capsule.radius * capsule.radius) return std::nullopt;
    const float distance = std::min({DistanceToSide(capsule, origin, direction),
                                     TimeToReach(origin - capsule.start, direction, capsule.radius),
                                     TimeToReach(origin - capsule.end, direction, capsule.radius)});
    if (distance == kNever) return std::nullopt;
    const Vector3 point = origin + direction * distance;
    const Vector3 outward = point - NearestPoint(capsule, point);
    // With no radius the point lies on the segment itself and has no outward direction, so the
    // normal faces back along the ray.
    return Entry{distance, Squared(outward) > kTiny ? glm::normalize(outward) : -direction};
}

std::optional<Entry> Enter(const Box& box, const Ray& ray) {
    const auto [origin, direction] = ray;
    const Quaternion toLocal = glm::conjugate(box.rotation);
    const Vector3 start = toLocal * (origin - box.center);
    const Vector3 heading = toLocal * direction;
    // The ray is inside the box while it is between all three pairs of faces: from the last entry
    // to the first exit. From x = -3 heading +x at a half size of 1, enter is 2, leave is 4 and
    // the normal is -x.
    float enter = -kNever;
    float leave = kNever;
    Vector3 normal(0);
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(heading[axis]) < kTiny) {
            // Running parallel to this pair of faces, the ray is between them all the way or not
            // at all.
            if (std::abs(start[axis]) > box.halfSize[axis]) return std::nullopt;
            continue;
        }
        const float facing = heading[axis] > 0 ? -1.0f : 1.0f;
        const float front = (facing * box.halfSize[axis] - start[axis]) / heading[axis];
        leave = std::min(leave, (-facing * box.halfSize[axis] - start[axis]) / heading[axis]);
        if (front > enter) {
            enter = front;
            normal = Vector3(0);
            normal[axis] = facing;
        }
    }
    // An entry at or below 0 means a start inside or on the box, or a box behind; one after the
    // exit means the ray passes by.
    if (enter <= 0 || enter > leave) return std::nullopt;
    return Entry{enter, box.rotation * normal};
}

bool Overlap(const Capsule& capsule, const Capsule& probe) {
    // Start where the two endless lines pass closest, then let each segment pull the other's point into range.
    const Vector3 axis = capsule.end - capsule.start;
    const Vector3 probeAxis = probe.end - probe.start;
    const Vector3 across = glm::cross(axis, probeAxis);
    float part = 0;
    // Parallel segments, or a sphere on either side, have no single closest place. Starting from
    // part 0 works for them, as the two nearest-point steps below still find the least gap.
    if (Squared(across) > kTiny) {
        part = glm::dot(glm::cross(probe.start - capsule.start, probeAxis), across) / Squared(across);
    }
    const Vector3 onProbe = NearestPoint(probe, PointAlong(capsule, std::clamp(part, 0.0f, 1.0f)));
    const float reach = capsule.radius + probe.radius;
    return Squared(onProbe - NearestPoint(capsule, onProbe)) <= reach * reach;
}

bool Overlap(const Box& box, const Capsule& probe) {
    // The sphere around the box's corners rules out distant probes before the costlier search.
    if (!Overlap(Capsule{box.center, box.center, glm::length(box.halfSize)}, probe)) return false;

    const Quaternion toLocal = glm::conjugate(box.rotation);
    const Vector3 start = toLocal * (probe.start - box.center);
    const Vector3 axis = toLocal * (probe.end - probe.start);
    const auto gapAt = [&](float part) {
        const Vector3 point = start + axis * part;
        return point - glm::clamp(point, -box.halfSize, box.halfSize);
    };
    // Along the segment the gap only shrinks and then only grows, so halving finds its least value.
    constexpr int kHalvings = 24;
    float low = 0;
    float high = 1;
    for (int i = 0; i < kHalvings && Squared(axis) > kTiny; ++i) {
        // The dot product has the sign of the slope of the squared gap: below 0 the probe is still
        // approaching, so the least gap lies further on.
        const float middle = (low + high) / 2;
        (glm::dot(gapAt(middle), axis) < 0 ? low : high) = middle;
    }
    return std::min(Squared(gapAt(low)), Squared(gapAt(high))) <= probe.radius * probe.radius;
}

}  // namespace Engine::Shapes
