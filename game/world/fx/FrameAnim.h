#pragma once

#include <memory>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/Common.h"
#include "pellam/kernel/Run.h"

namespace Engine {
class Sprite;
}

namespace Torvane::Game {

// Flips through a list of sprites in game time. The time left over from one picture is dropped, so each lasts a
// little longer than the frame rate says.
class FrameAnim : public Engine::Component {
public:
    static void Describe(Engine::Fields<FrameAnim>& fields);

    // Told whether it ran in reverse, when a play that doesn't loop runs off either end.
    Run<bool> cbOnSinglePlayFinished;

    // Goes on from the present picture.
    void Play(bool rev);
    void ResetAndStop();

private:
    virtual void Show(const std::shared_ptr<Engine::Sprite>& sprite) = 0;

    void OnStart() override { _mStartPlay |= mAutoPlay; }
    void OnUpdate() override;

    std::vector<std::shared_ptr<Engine::Sprite>> mSprites;
    float mFrameRate = 30;
    bool mAutoPlay = true;
    bool mLoop = false;
    bool mReverse = false;

    bool _mStartPlay = false;
    int _mFrameIndex = 0;  // From -1 to the number of sprites: one step past either end at most.
    float _mTimer = 0;
};

// Shows them in its object's Image.
class ImageFrameAnim final : public FrameAnim {
    void Show(const std::shared_ptr<Engine::Sprite>& sprite) override;
};

// Shows them in its object's SpriteRenderer.
class SpriteRenderFrameAnim final : public FrameAnim {
    void Show(const std::shared_ptr<Engine::Sprite>& sprite) override;
};

}  // namespace Torvane::Game
