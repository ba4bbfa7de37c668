#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

// Poses the objects at and below a root from one clip at a time. A property's rest value is what it had when a clip
// took hold of it; when the next clip doesn't use it, it goes back there and is left alone. Fields are the
// exception: they stay as the clip left them. Tracks for objects that the rig lacks are skipped, so one clip can
// serve rigs with different extras.
class Rig {
public:
    void SetClip(SceneObject& root, std::shared_ptr<AnimationClip> clip);
    const std::shared_ptr<AnimationClip>& GetClip() const { return m_Clip; }

    // `blend` runs from 0, the pose at the last SetClip, to 1, the clip alone.
    void Pose(float time, float blend = 1);

    // While held, posing leaves the positions, rotations and scales of the parts as they are, for a rig that nobody
    // sees; it still switches objects and sets fields. Releasing it, or setting a clip, brings them to the last pose.
    void HoldPlacements(bool held);
    bool IsHoldingPlacements() const { return m_Held; }

    // A hint that a pose is coming: asks for what every pose reads of the rig itself.
    void Prefetch() const {
        __builtin_prefetch(this);
        __builtin_prefetch(&m_Behind);
    }

private:
    // One property that is being held.
    struct Channel {
        // What every pose reads comes first; a pose that holds still reads only the first bytes.
        Track::Property property;
        bool written = false;
        bool settled = false;          // Shows its track's one value in full, which it will go on showing.
        const Track* track = nullptr;  // Null on the way back to rest.
        Handle<SceneObject> object;
        Vector4 shown{};
        Vector4 rest{};
        Vector4 from{};
        Vector4 neutral{};  // The track value that shows the rest value.
        Handle<Component> component;
        const FieldList::Field* field = nullptr;
    };

    enum class Part { All, Others, Placements };

    // A part that a clip named, as found below the root.
    struct FoundPart {
        std::string path;
        Handle<SceneObject> object;
        bool found = false;
    };

    // Searches for a part by name only when the structure below the root has changed since it was last found (see
    // SceneObject::GetStructureVersion, which a rename changes too), or when it has died since.
    Handle<SceneObject> FindPart(SceneObject& root, const std::string& path);
    void Bind(Handle<SceneObject> object, const Track& track);
    void PoseChannels(Part part);
    void CatchUp();
    static void Write(const Channel& channel);

    // What every pose reads comes first.
    std::shared_ptr<AnimationClip> m_Clip;
    std::vector<Channel> m_Channels;
    float m_Time = 0;  // Of the last pose.
    float m_Blend = 1;
    bool m_Held = false;
    bool m_Behind = false;  // The placements lag the last pose.
    std::vector<FoundPart> m_Parts;
    Handle<SceneObject> m_PartsRoot;
    std::uint32_t m_PartsVersion = 0;  // The root's structure version when m_Parts was right.
};

// For tools: shows the clip at that time. Keep the rig to sample again, or else sample a fresh copy of the object.
// It works on inactive objects and fires no event.
Rig SampleClip(Handle<SceneObject> root, std::shared_ptr<AnimationClip> clip, float seconds);

// The objects and components that the clip names and the rig lacks.
std::vector<std::string> FindMissingParts(Handle<SceneObject> root, const AnimationClip& clip);

}  // namespace Engine
