#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Scene.h"

namespace Engine {

// Carries scene operations forward, one at a time and in the order they were asked for.
class SceneLoader {
public:
    static SceneLoader& Get();

    // `finish` makes the change, once the operation is ready and allowed to.
    std::shared_ptr<SceneOperation> Begin(std::function<void()> finish);
    void Advance();
    void Clear() { m_Pending.clear(); }

private:
    struct Pending {
        std::shared_ptr<SceneOperation> operation;
        std::function<void()> finish;
        int frames = 0;
    };

    std::vector<Pending> m_Pending;
};

}  // namespace Engine
