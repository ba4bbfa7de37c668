#include "engine/animation/AnimationClip.h"

#include <algorithm>

#include "engine/animation/TrackReader.h"

namespace Engine {

float Curve::Evaluate(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& previous = *std::prev(next);
    if (next == keys.end()) return previous.value;
    const float progress = (time - previous.time) / (next->time - previous.time);
    return previous.value + (next->value - previous.value) * ApplyEase(next->ease, progress);
}

Vector4 Track::Evaluate(float time) const {
    Vector4 value = GetNeutral();
    for (int i = 0; i < Vector4::length(); ++i) {
        if (!curves[i].keys.empty()) value[i] = curves[i].Evaluate(time);
    }
    return value;
}

bool Track::HasSameTarget(const Track& other) const {
    return object == other.object && property == other.property && component == other.component && field == other.field;
}

AnimationClip::AnimationClip(const Node& document) {
    std::vector<std::shared_ptr<AnimationClip>> sources;
    if (const Node& from = document["from"]; from.IsScalar()) {
        ReadInto(sources.emplace_back(), from);
    } else {
        ReadInto(sources, from);
    }
    if (std::ranges::count(sources, nullptr) > 0) document["from"].Fail("'from' takes the names of clips");

    m_Length =
        sources.empty() ? document.Require("length").AsFloat() : document["length"].AsFloat(sources[0]->m_Length);
    if (!(m_Length > 0)) document["length"].Fail("A clip's length must be above 0");
    m_Loop = document["loop"].AsBool(!sources.empty() && sources[0]->m_Loop);
    for (const auto& source : sources) Borrow(*source);

    const TrackReader reader(m_Length, m_Loop, Read(document["ease"], Ease::InOutSine));
    for (const Node& entry : document.AsMap()) {
        const std::string& key = entry.GetKey();
        if (key == "events") {
            for (const Node& event : entry.AsMap()) AddEvent(reader.ReadTime(event), event.AsText());
        } else if (key != "from" && key != "length" && key != "loop" && key != "ease") {
            AddTrack(reader.ReadTrack(entry));
        }
    }
}

void AnimationClip::AddEvent(float time, std::string method) {
    time = time > 0 ? std::min(time, m_Length) : 0;
    m_Events.insert(std::ranges::upper_bound(m_Events, time, {}, &ClipEvent::time), {time, std::move(method)});
}

void AnimationClip::Borrow(const AnimationClip& source) {
    for (Track track : source.m_Tracks) {
        for (Curve& curve : track.curves) {
            for (Curve::Key& key : curve.keys) key.time = key.time / source.m_Length * m_Length;
        }
        AddTrack(std::move(track));
    }
}

void AnimationClip::AddTrack(Track track) {
    const auto same = std::ranges::find_if(m_Tracks, [&](const Track& other) { return other.HasSameTarget(track); });
    if (same == m_Tracks.end()) return m_Tracks.push_back(std::move(track));
    for (std::size_t i = 0; i < track.curves.size(); ++i) {
        if (!track.curves[i].keys.empty()) same->curves[i] = std::move(track.curves[i]);
    }
}

}  // namespace Engine
