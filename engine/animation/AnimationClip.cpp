/*
 * Builds a clip from its document and evaluates its curves. The constructor settles length and
 * loop first, then copies in the tracks of the clips under 'from', and last reads the document's
 * own tracks, which replace borrowed curves axis by axis. Each track packs the keys of its curves
 * into one vector divided by m_Starts, so whatever changes the number of keys must move the starts
 * too.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

#include "engine/animation/TrackReader.h"

namespace Engine {

namespace {

// It must have a key.
float EvaluateCurve(std::span<const Track::Key> keys, float time) {
    // Finds the first key later than `time`. So `next->time` is above `previous.time` and the
    // division below can't be by zero, even with two keys at one time, where the later in the list
    // wins. Between keys at 1 and 3, time 1.5 gives a progress of 0.25.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Track::Key::time);
    if (next == keys.begin()) return next->value;
    const Track::Key& previous = *std::prev(next);
    if (next == keys.end()) return previous.value;
    const float progress = (time - previous.time) / (next->time - previous.time);
    return previous.value + (next->value - previous.value) * ApplyEase(next->ease, progress);
}

}  // namespace

Vector4 Track::Evaluate(float time) const {
    Vector4 value = GetNeutral();
    for (int i = 0; i < Vector4::length(); ++i) {
        // EvaluateCurve can't take an empty curve, so such an axis keeps its neutral value.
        if (m_Starts[i] != m_Starts[i + 1]) value[i] = EvaluateCurve(GetCurve(i), time);
    }
    return value;
}

std::span<const Track::Key> Track::GetCurve(int axis) const {
    return std::span(m_Keys).subspan(m_Starts[axis], m_Starts[axis + 1] - m_Starts[axis]);
}

// The keys must be sorted by time, and must not be a view into this same track, because erasing
// and inserting would move them while they are read.
void Track::SetCurve(int axis, std::span<const Key> keys) {
    const auto begin = m_Keys.begin() + m_Starts[axis], end = m_Keys.begin() + m_Starts[axis + 1];
    // Signed, since a curve may shrink. Putting 1 key in place of 3 on axis 0 gives -2, and starts
    // of 0, 3, 5 become 0, 1, 3.
    const auto growth = static_cast<std::int64_t>(keys.size()) - (end - begin);
    m_Keys.insert(m_Keys.erase(begin, end), keys.begin(), keys.end());
    for (std::size_t i = axis + 1; i < m_Starts.size(); ++i)
        m_Starts[i] = static_cast<std::uint32_t>(m_Starts[i] + growth);
    // A curve of one key holds it throughout.
    m_Constant = true;
    for (std::size_t i = 0; i + 1 < m_Starts.size(); ++i) m_Constant = m_Constant && m_Starts[i + 1] - m_Starts[i] <= 1;
}

void Track::StretchTimes(float oldLength, float newLength) {
    for (Key& key : m_Keys) key.time = key.time / oldLength * newLength;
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
    // Written this way round so that a NaN fails too.
    if (!(m_Length > 0)) document["length"].Fail("A clip's length must be above 0");
    m_Loop = document["loop"].AsBool(!sources.empty() && sources[0]->m_Loop);
    // With several sources, a later one replaces the curves it shares with an earlier one. Only
    // tracks are borrowed, not events.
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
    // The comparison also turns a NaN into 0, which keeps the list sorted.
    time = time > 0 ? std::min(time, m_Length) : 0;
    // The upper bound keeps events of the same time in the order in which they were added.
    m_Events.insert(std::ranges::upper_bound(m_Events, time, {}, &ClipEvent::time), {time, std::move(method)});
}

void AnimationClip::Borrow(const AnimationClip& source) {
    // Copies each track, as the source is shared with its other players and must keep its own
    // times.
    for (Track track : source.m_Tracks) {
        track.StretchTimes(source.m_Length, m_Length);
        AddTrack(std::move(track));
    }
}

void AnimationClip::AddTrack(Track track) {
    const auto same = std::ranges::find_if(m_Tracks, [&](const Track& other) { return other.HasSameTarget(track); });
    if (same == m_Tracks.end()) return m_Tracks.push_back(std::move(track));
    for (int i = 0; i < Vector4::length(); ++i) {
        // An axis without keys leaves the earlier curve alone, so a track that sets only y keeps
        // the borrowed x and z.
        if (!track.GetCurve(i).empty()) same->SetCurve(i, track.GetCurve(i));
    }
}

}  // namespace Engine
