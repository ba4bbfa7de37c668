#include "pellam/resources/pools/PoolStrategies.h"

#include "engine/scene/SceneObject.h"
#include "pellam/kernel/Defines.h"
#include "pellam/ui/UITools.h"

namespace Pellam {

void DefaultPoolStrategy::ProcessContainer(Handle<SceneObject> container) { container->SetActive(false); }

void UIPoolStrategy::OnAllocate(Handle<SceneObject> result) {
    UITools::SetGameObjectLayer(result, LayerDefine::LAYER_UI);
}

void UIPoolStrategy::OnRecycle(Handle<SceneObject> result) {
    UITools::SetGameObjectLayer(result, LayerDefine::LAYER_HIDE_UI);
}

}  // namespace Pellam
