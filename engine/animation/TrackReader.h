#pragma once

#include "engine/animation/AnimationClip.h"

namespace Engine {

// Reads the tracks of one clip from content. Every mistake is a Base::ContentError at its place.
class TrackReader {
public:
    TrackReader(float length, bool loop, Ease ease) : m_Length(length), m_Loop(loop), m_Ease(ease) {}

    // An entry such as `ArmL.turn.x: [-30, 30]`.
    Track ReadTrack(const Node& entry) const;
    // The entry's key, as seconds or as a percentage of the length.
    float ReadTime(const Node& entry) const;

private:
    struct Key {
        float time;
        Vector4 value;
        Ease ease;
    };

    std::vector<Key> ReadKeys(const Node& entry, Track::Property property, bool oneAxis) const;
    Key ReadKey(const Node& node, float time, Track::Property property, bool oneAxis) const;

    float m_Length;
    bool m_Loop;
    Ease m_Ease;
};

}  // namespace Engine
