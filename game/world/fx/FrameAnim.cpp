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
    m_StartPlay = true;
    mReverse = rev;
}

void FrameAnim::ResetAndStop() {
    m_FrameIndex = 0;
    m_StartPlay = false;
    Show(mSprites.at(0));
}

void FrameAnim::OnUpdate() {
    if (!m_StartPlay || mSprites.empty()) return;
    if (m_Timer <= 1 / mFrameRate) {
        m_Timer += Engine::Time::Delta();
        return;
    }
    m_Timer = 0;
    const int count = static_cast<int>(mSprites.size());
    const int next = m_FrameIndex + (mReverse ? -1 : 1);
    m_FrameIndex = mLoop ? (next + count) % count : std::clamp(next, -1, count);
    if (m_FrameIndex >= 0 && m_FrameIndex < count) return Show(mSprites[m_FrameIndex]);
    m_StartPlay = false;
    cbOnSinglePlayFinished(mReverse);
}

void ImageFrameAnim::Show(const std::shared_ptr<Engine::Sprite>& sprite) {
    GetComponent<Engine::Image>()->SetSprite(sprite);
}

void SpriteRenderFrameAnim::Show(const std::shared_ptr<Engine::Sprite>& sprite) {
    GetComponent<Engine::SpriteRenderer>()->SetSprite(sprite);
}

}  // namespace Torvane::Game
