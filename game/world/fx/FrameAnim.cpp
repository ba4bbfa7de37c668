/*
 * Advances a play by a timer: each update adds the frame's time, and once that passes one
 * picture's length the index moves a step and the subclass's Show puts the sprite up. Play and
 * OnStart only set the flag that OnUpdate checks first.
 */
#include "game/world/fx/FrameAnim.h"

#include <algorithm>

#include "engine/app/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace Torvane::Game {

void FrameAnim::Describe(Engine::Fields<FrameAnim>& fields) {
    fields.Required("mSprites", &FrameAnim::mSprites);
    fields.Optional("mFrameRate", &FrameAnim::mFrameRate);
    fields.Optional("mAutoPlay", &FrameAnim::mAutoPlay);
    fields.Optional("mLoop", &FrameAnim::mLoop);
    fields.Optional("mReverse", &FrameAnim::mReverse);
}

void FrameAnim::Play(bool rev) {
    _mStartPlay = true;
    mReverse = rev;
}

void FrameAnim::ResetAndStop() {
    _mFrameIndex = 0;
    _mStartPlay = false;
    // Throws std::out_of_range if there are no sprites.
    Show(mSprites.at(0));
}

void FrameAnim::OnUpdate() {
    if (!_mStartPlay || mSprites.empty()) return;
    if (_mTimer <= 1 / mFrameRate) {
        _mTimer += Engine::Time::Delta();
        return;
    }
    _mTimer = 0;
    const int count = static_cast<int>(mSprites.size());
    const int next = _mFrameIndex + (mReverse ? -1 : 1);
    // With 4 sprites, a looping reverse play goes from 0 to (-1 + 4) % 4 = 3. Without looping it
    // stops at -1 or 4, from where a play in the other direction steps back onto the nearest
    // sprite.
    _mFrameIndex = mLoop ? (next + count) % count : std::clamp(next, -1, count);
    if (_mFrameIndex >= 0 && _mFrameIndex < count) return Show(mSprites[_mFrameIndex]);
    // Cleared before the callback, so that a Play called from there isn't undone.
    _mStartPlay = false;
    cbOnSinglePlayFinished(mReverse);
}

void ImageFrameAnim::Show(const std::shared_ptr<Engine::Sprite>& sprite) {
    GetComponent<Engine::Image>()->SetSprite(sprite);
}

void SpriteRenderFrameAnim::Show(const std::shared_ptr<Engine::Sprite>& sprite) {
    GetComponent<Engine::SpriteRenderer>()->SetSprite(sprite);
}

}  // namespace Torvane::Game
