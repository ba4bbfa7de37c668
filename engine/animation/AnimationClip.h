#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/tween/Ease.h"

namespace Engine {

// What a clip does to one property of one object: up to four curves, one number over time each. A curve holds still
// before its first key and after its last.
struct Track {
    enum class Property : std::uint8_t { Move, Turn, Scale, Active, Field };

    struct Key {
        float time;
        float value;
        Ease ease;  // Of the way to this key from the one before.
    };

    // Moves and turns are added to the rest pose, and scales multiply it.
    Vector4 GetNeutral() const { return Vector4(property == Property::Scale ? 1.0f : 0.0f); }
    Vector4 Evaluate(float time) const;
    // Whether Evaluate gives the same value at every time.
    bool IsConstant() const { return m_Constant; }
    bool HasSameTarget(const Track& other) const;

    // By time. A curve without keys stays neutral.
    std::span<const Key> GetCurve(int axis) const;
    void SetCurve(int axis, std::span<const Key> keys);
    // Moves every key to the same part of a clip of the new length.
    void StretchTimes(float oldLength, float newLength);

private:
    // What a pose reads comes first, and the keys of all the curves lie in one block: curve i has those from
    // m_Starts[i] up to m_Starts[i + 1].
    std::vector<Key> m_Keys;
    std::array<std::uint32_t, 5> m_Starts{};
    bool m_Constant = true;

public:
    Property property = Property::Move;
    std::string object;     // A descendant's name, a path that starts with one, or empty for the rig's own object.
    std::string component;  // With `field`, for Property::Field.
    std::string field;
};

struct ClipEvent {
    float time;
    std::string method;
};

// Keyed motion for the named objects of a rig; docs/animation.md has the language. Everyone who plays a clip
// shares it, and so its events.
class AnimationClip final : public Asset {
public:
    static constexpr std::string_view kKind = "clip";

    // Throws Base::ContentError.
    explicit AnimationClip(const Node& document);

    // In seconds; above 0.
    float GetLength() const { return m_Length; }
    bool IsLooping() const { return m_Loop; }
    const std::vector<Track>& GetTracks() const { return m_Tracks; }

    // By time.
    const std::vector<ClipEvent>& GetEvents() const { return m_Events; }
    // The event fires whenever play passes that time, once in each loop; see ClipEventListener. A time outside the
    // clip counts as its start or its end.
    void AddEvent(float time, std::string method);
    void ClearEvents() { m_Events.clear(); }

private:
    void Borrow(const AnimationClip& source);
    void AddTrack(Track track);

    float m_Length = 0;
    bool m_Loop = false;
    std::vector<Track> m_Tracks;
    std::vector<ClipEvent> m_Events;
};

}  // namespace Engine
