#pragma once

#include <functional>

namespace Platform {

// How the desktop's ad stand-ins answer.
enum class AdAnswer {
    Reward,  // ads load, and run to their end unless the player closes them
    Skip,    // ads load, and are closed early
    NoFill,  // no ad is ready, and loads fail
    Fail,    // ads load, and fail to display
};

void SetAdAnswer(AdAnswer answer);
AdAnswer GetAdAnswer();

// Covers the screen with the card that stands for a full-screen ad. It counts down in real time, blocks input and
// survives a scene change. `onEnd` runs once, in a later frame, and is told whether the countdown ran out. False,
// with no call of `onEnd`, when the card can't be shown or another is up.
bool ShowPlaceholderAd(bool isRewarded, std::function<void(bool isComplete)> onEnd);

}  // namespace Platform
