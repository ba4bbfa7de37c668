/*
 * Plays clips by name on top of ClipRunner. Play and PlayFrom go through Start, which finds the
 * clip, stores the callback and hands the clip to the runner.
 */
#include "engine/animation/ClipPlayer.h"

#include "base/Console.h"

namespace Engine {

void ClipPlayer::Describe(Fields<ClipPlayer>& fields) {
    fields.Inherit<ClipRunner>();
    fields.Optional("clips", &ClipPlayer::m_Clips);
    fields.Optional("autoPlay", &ClipPlayer::m_AutoPlay);
}

std::shared_ptr<AnimationClip> ClipPlayer::FindClip(std::string_view name) const {
    for (const auto& clip : m_Clips) {
        if (!clip) continue;
        const std::string_view whole = clip->GetName();
        // Without a colon, rfind gives npos, and adding 1 wraps to 0, so the whole name is
        // compared. If two clips end in "open", the first in the list wins.
        if (whole == name || whole.substr(whole.rfind(':') + 1) == name) return clip;
    }
    return nullptr;
}

bool ClipPlayer::Play(std::string_view name) { return Start(name, std::nullopt, 0, {}); }

bool ClipPlayer::Play(std::string_view name, bool loop, Callback whenDone) {
    return Start(name, loop, 0, std::move(whenDone));
}

bool ClipPlayer::PlayFrom(std::string_view name, float startPart) { return Start(name, std::nullopt, startPart, {}); }

bool ClipPlayer::Start(std::string_view name, std::optional<bool> loop, float startPart, Callback whenDone) {
    const auto clip = FindClip(name);
    // An unknown name leaves the running clip and its callback as they were.
    if (!clip) {
        Base::Console::Warning("The clip player of " + Object().GetPath() + " has no clip " + std::string(name));
        return false;
    }
    m_WhenDone = std::move(whenDone);
    StartClip(clip, {.loop = loop.value_or(clip->IsLooping()), .startPart = startPart});
    return true;
}

void ClipPlayer::OnEnable() {
    ClipRunner::OnEnable();
    if (m_AutoPlay && !IsPlaying() && !m_Clips.empty() && m_Clips.front()) Play(m_Clips.front()->GetName());
}

void ClipPlayer::OnDisable() {
    ClipRunner::OnDisable();
    // Without this the clip would still count as playing, and OnEnable would resume it instead of
    // starting the first clip afresh.
    if (m_AutoPlay) Stop();
}

}  // namespace Engine
