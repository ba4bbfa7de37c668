#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/tween/Ease.h"

namespace Engine {

// One number over time. Before its first key and after its last it holds still.
struct Curve {
    struct Key {
        float time;
        float value;
        Ease ease;  // Of the way to this key from the one before.
    };

    // It must have a key.
    float Evaluate(float time) const;

    std::vector<Key> keys;  // By time.
};

// What a clip does to one property of one object.
struct Track {
    enum class Property { Move, Turn, Scale, Active, Field };

    // Moves and turns are added to the rest pose, and scales multiply it.
    Vector4 GetNeutral() const { return Vector4(property == Property::Scale ? 1.0f : 0.0f); }
    Vector4 Evaluate(float time) const;
    bool HasSameTarget(const Track& other) const;

    std::string object;  // A descendant's name, a path that starts with one, or empty for the rig's own object.
    Property property = Property::Move;
    std::string component;  // With `field`, for Property::Field.
    std::string field;
    std::array<Curve, 4> curves;  // One without keys stays neutral.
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
