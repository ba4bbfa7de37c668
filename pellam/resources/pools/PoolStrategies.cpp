/*
 * Two ways to keep idle pooled objects out of sight: deactivate their container, or switch each
 * object's whole subtree between two layers.
 */
#include "pellam/resources/pools/PoolStrategies.h"

#include "engine/scene/SceneObject.h"
#include "pellam/kernel/Defines.h"

namespace Pellam {

void DefaultPoolStrategy::ProcessContainer(Handle<SceneObject> container) { container->SetActive(false); }

void UIPoolStrategy::OnAllocate(Handle<SceneObject> result) { result->SetLayerWithChildren(LayerDefine::LAYER_UI); }

void UIPoolStrategy::OnRecycle(Handle<SceneObject> result) { result->SetLayerWithChildren(LayerDefine::LAYER_HIDE_UI); }

}  // namespace Pellam
