/*
 * Poses a rig by turning the tracks of a clip into channels, one property of one object per
 * channel. SetClip keeps the channels of the last clip, so that their rest values survive, and
 * Bind hands them new tracks or adds channels. Pose then evaluates the channels, blends them from
 * the pose at the switch and writes what has changed. A channel left without a track heads for its
 * neutral value and is dropped at full blend. While placements are held, Pose stores the time and
 * blend, and CatchUp uses them later.
 */
#include "engine/animation/Rig.h"

#include <algorithm>

namespace Engine {
namespace {

using Property = Track::Property;

// The first name is looked up with FindDescendant, and the rest of the path with Find from there.
// An empty path is the root itself.
Handle<SceneObject> SearchPart(SceneObject& root, std::string_view path) {
    if (path.empty()) return &root;
    const std::size_t slash = path.find('/');
    const Handle<SceneObject> first = root.FindDescendant(path.substr(0, slash));
    return first && slash != path.npos ? first->Find(path.substr(slash + 1)) : first;
}

Handle<Component> FindComponent(const SceneObject& object, std::string_view className) {
    for (const auto& component : object.Components()) {
        if (component->GetClass().name == className) return component.get();
    }
    return {};
}

// A rotation is kept as a quaternion in x, y, z, w order, so that Write can multiply by it. The
// active state becomes 1 or 0.
Vector4 ReadRest(const SceneObject& object, Property property) {
    switch (property) {
        case Property::Move: return {object.GetLocalPosition(), 0};
        case Property::Scale: return {object.GetLocalScale(), 0};
        case Property::Turn: {
            const Quaternion rotation = object.GetLocalRotation();
            return {rotation.x, rotation.y, rotation.z, rotation.w};
        }
        default: return Vector4(object.IsActiveSelf() ? 1.0f : 0.0f);
    }
}

bool IsPlacement(Property property) {
    return property == Property::Move || property == Property::Turn || property == Property::Scale;
}

// Switches and fields jump to the new value at once. For a turn from 350 to 0 at blend 0.5, `from`
// becomes 0 - 10 = -10, and the mix gives -5 instead of 175.
Vector4 Blend(Property property, Vector4 from, Vector4 to, float blend) {
    if (blend >= 1 || property == Property::Active || property == Property::Field) return to;
    if (property == Property::Turn) {
        // A wheel that has spun to 350 degrees must not unwind.
        for (int axis = 0; axis < 3; ++axis) from[axis] = to[axis] + DeltaAngle(to[axis], from[axis]);
    }
    return glm::mix(from, to, blend);
}

}  // namespace

void Rig::SetClip(SceneObject& root, std::shared_ptr<AnimationClip> clip) {
    // The next clip fades in from the pose that the last one had reached.
    CatchUp();
    // Fields have no rest value to go back to, so their channels end with the clip.
    std::erase_if(m_Channels,
                  [](const Channel& channel) { return !channel.object || channel.property == Property::Field; });
    for (Channel& channel : m_Channels) {
        // Bind gives a track back to the channels that the new clip uses. The others stay without
        // one and fade to rest. Clearing `written` makes the next pose write even a value that
        // equals the last one.
        channel.track = nullptr;
        channel.from = channel.shown;
        channel.written = false;
        channel.settled = false;
    }
    // Channels keep the addresses of the clip's tracks, so the rig must own the clip for as long
    // as they do. The old addresses are cleared above, before the old clip is let go.
    m_Clip = std::move(clip);
    if (!m_Clip) return;
    for (const Track& track : m_Clip->GetTracks()) {
        if (const Handle<SceneObject> object = FindPart(root, track.object)) Bind(object, track);
    }
}

Handle<SceneObject> Rig::FindPart(SceneObject& root, const std::string& path) {
    if (m_PartsRoot != &root || m_PartsVersion != root.GetStructureVersion()) {
        m_Parts.clear();
        m_PartsRoot = &root;
        m_PartsVersion = root.GetStructureVersion();
    }
    // Misses are remembered too: with `found` false, the null handle is returned without another
    // search until the structure changes.
    const auto known = std::ranges::find(m_Parts, path, &FoundPart::path);
    // A part that has died since may have left another of the same name to be found.
    if (known != m_Parts.end() && (known->object || !known->found)) return known->object;
    const Handle<SceneObject> object = SearchPart(root, path);
    const FoundPart part{path, object, object != nullptr};
    if (known != m_Parts.end()) {
        *known = part;
    } else {
        m_Parts.push_back(part);
    }
    return object;
}

void Rig::Bind(Handle<SceneObject> object, const Track& track) {
    Channel channel{.property = track.property, .track = &track, .object = object};
    if (track.property == Property::Field) {
        channel.component = FindComponent(*object, track.component);
        if (!channel.component) return;
        channel.field = channel.component->GetClass().fields().Find(track.field);
        return m_Channels.push_back(channel);
    }

    // A property that is already held keeps its rest value. Reading it again here would take a
    // pose from the middle of an animation for rest.
    for (Channel& held : m_Channels) {
        if (held.object != object || held.property != track.property) continue;
        held.track = &track;
        return;
    }
    channel.rest = ReadRest(*object, track.property);
    // Active tracks hold the state itself, so the state just read is the neutral one. The other
    // values are applied on top of rest.
    channel.neutral = track.property == Property::Active ? channel.rest : track.GetNeutral();
    channel.from = channel.shown = channel.neutral;
    m_Channels.push_back(channel);
}

void Rig::Pose(float time, float blend) {
    m_Time = time;
    m_Blend = blend;
    // Several poses while held leave one debt: CatchUp needs just the last time and blend.
    m_Behind = m_Held;
    PoseChannels(m_Held ? Part::Others : Part::All);
}

void Rig::HoldPlacements(bool held) {
    m_Held = held;
    if (!held) CatchUp();
}

void Rig::CatchUp() {
    // The flag is cleared before posing, so a second call does nothing.
    if (std::exchange(m_Behind, false)) PoseChannels(Part::Placements);
}

void Rig::PoseChannels(Part part) {
    // Copies, since a hook that poses this rig again would change the members halfway through the
    // loop.
    const float time = m_Time, blend = m_Blend;
    const auto isPosed = [part](const Channel& channel) {
        return part == Part::All || IsPlacement(channel.property) == (part == Part::Placements);
    };
    // The parts are cold by the time the animation step comes round. Asking for all of them first lets their loads
    // overlap, where the loop below would wait for each in turn.
    for (const Channel& channel : m_Channels) {
        if (!isPosed(channel) || (channel.settled && blend >= 1)) continue;
        // The track may be null here; a prefetch of a bad address doesn't fault.
        __builtin_prefetch(channel.track);
        if (const SceneObject* object = channel.object.Get()) object->PrefetchPlacement();
    }
    // By index, since switching an object on runs hooks that may set another clip.
    for (std::size_t i = 0; i < m_Channels.size(); ++i) {
        Channel& channel = m_Channels[i];
        // Below full blend even a settled channel has to be mixed with `from` again.
        if (!isPosed(channel) || (channel.settled && blend >= 1)) continue;
        const Vector4 wanted = channel.track ? channel.track->Evaluate(time) : channel.neutral;
        const Vector4 value = Blend(channel.property, channel.from, wanted, blend);
        // A dead object counts as shown, which keeps Write from reaching through its handle.
        const bool shows = (channel.written && value == channel.shown) || !channel.object;
        if (!shows) {
            channel.shown = value;
            channel.written = true;
        }
        // Most poses hold still, and from here on they would only find that nothing has changed.
        channel.settled =
            blend >= 1 && channel.track && channel.track->IsConstant() && channel.written && value == channel.shown;
        // This stays the last use of `channel`: a hook run by the write may set a clip, and the
        // vector may then move its elements.
        if (!shows) Write(channel);
    }
    if (blend < 1) return;
    // These have arrived at rest and let go of their property. Placements that are held haven't
    // been written in this pass, so isPosed keeps them until CatchUp.
    std::erase_if(m_Channels,
                  [&](const Channel& channel) { return !channel.track && channel.written && isPosed(channel); });
}

// Move adds to rest and scale multiplies it: a rest scale of 2 with a track value of 1.5 shows 3.
// Turn is applied after the rest rotation; the quaternion's constructor takes w first, though rest
// stores it last.
void Rig::Write(const Channel& channel) {
    const Vector4 rest = channel.rest;
    const Vector4 value = channel.shown;
    switch (channel.property) {
        case Property::Move: return channel.object->SetLocalPosition(rest + value);
        case Property::Scale: return channel.object->SetLocalScale(rest * value);
        case Property::Active: return channel.object->SetActive(value.x != 0);
        case Property::Turn:
            return channel.object->SetLocalRotation(Quaternion(rest.w, rest.x, rest.y, rest.z) * FromEuler(value));
        case Property::Field:
            // The component can die while its object lives on.
            if (channel.component) channel.field->setNumbers(channel.component->GetFieldBase(), value);
    }
}

// The default blend of 1 shows the clip without a fade. The returned rig holds the rest values,
// which a later sample needs. The root must be alive.
Rig SampleClip(Handle<SceneObject> root, std::shared_ptr<AnimationClip> clip, float seconds) {
    Rig rig;
    rig.SetClip(*root, std::move(clip));
    rig.Pose(seconds);
    return rig;
}

// Gives "Head" for a missing object and "Head.Light" for a missing component, once each however
// many tracks name them.
std::vector<std::string> FindMissingParts(Handle<SceneObject> root, const AnimationClip& clip) {
    std::vector<std::string> missing;
    for (const Track& track : clip.GetTracks()) {
        const Handle<SceneObject> object = SearchPart(*root, track.object);
        if (object && (track.property != Property::Field || FindComponent(*object, track.component))) continue;
        const std::string name = object ? track.object + "." + track.component : track.object;
        if (std::ranges::count(missing, name) == 0) missing.push_back(name);
    }
    return missing;
}

}  // namespace Engine
