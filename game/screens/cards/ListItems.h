#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Common.h"

namespace Torvane::Game {

// Shows a copy of a hidden pattern as the last child of `list`, at its origin and unscaled.
inline Handle<SceneObject> AddListItem(Handle<SceneObject> pattern, Handle<SceneObject> list) {
    const Handle<SceneObject> item = Engine::Instantiate(pattern, list);
    item->SetLocalPosition(Vector3(0));
    item->SetLocalScale(Vector3(1));
    item->SetActive(true);
    return item;
}

// The same, by a component of the pattern's top object.
template <std::derived_from<Engine::Component> Item>
Handle<Item> AddListItem(Handle<Item> pattern, Handle<SceneObject> list) {
    return AddListItem(pattern->GetObject(), list)->template GetComponent<Item>();
}

}  // namespace Torvane::Game
