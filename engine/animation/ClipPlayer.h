#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "base/Delegate.h"
#include "engine/animation/ClipEventListener.h"
#include "engine/animation/ClipRunner.h"

namespace Engine {

// Plays clips from a list by name, one at a time: a crosshair's kick, a banner, a chest that opens. A clip goes by
// its whole name or by what follows the last colon in it, so "Chest:open" and "Door:open" can both be "open".
// While the object is inactive the clip waits.
class ClipPlayer final : public ClipRunner {
public:
    using Callback = Base::Delegate<void()>;

    static void Describe(Fields<ClipPlayer>& fields);

    const std::vector<std::shared_ptr<AnimationClip>>& GetClips() const { return m_Clips; }
    void AddClip(std::shared_ptr<AnimationClip> clip) { m_Clips.push_back(std::move(clip)); }
    // Null when there is none.
    std::shared_ptr<AnimationClip> FindClip(std::string_view name) const;

    // Starts the clip from its beginning, even if it is playing, and loops if the clip does. An unknown name is a
    // warning and gives false.
    bool Play(std::string_view name);
    // `whenDone` runs at the end of each loop, unless another Play or Stop comes first.
    bool Play(std::string_view name, bool loop, Callback whenDone = {});
    // Starts that part of the way into the clip. With a speed of 0 this shows a still pose.
    bool PlayFrom(std::string_view name, float startPart);
    // Leaves the pose as it is.
    void Stop() { StopClip(); }
    bool IsPlaying() const { return IsRunning(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnClipEnd() override { m_WhenDone(); }

    bool Start(std::string_view name, std::optional<bool> loop, float startPart, Callback whenDone);

    std::vector<std::shared_ptr<AnimationClip>> m_Clips;
    bool m_AutoPlay = false;  // Starts the first clip afresh each time it is enabled.
    Callback m_WhenDone;
};

}  // namespace Engine
