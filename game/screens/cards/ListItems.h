#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Common.h"

namespace Engine {
class SpriteAtlas;
}

namespace Torvane::Game {

// Shows a copy of a hidden pattern as the last child of `list`, at its origin and unscaled.
Handle<SceneObject> AddListItem(Handle<SceneObject> pattern, Handle<SceneObject> list);

// The same, by a component of the pattern's top object.
template <std::derived_from<Engine::Component> Item>
Handle<Item> AddListItem(Handle<Item> pattern, Handle<SceneObject> list) {
    return AddListItem(pattern->GetObject(), list)->template GetComponent<Item>();
}

// The same, for a pattern with the children Icon, Name and Value.
Handle<SceneObject> AddValueRow(Handle<SceneObject> pattern, Handle<SceneObject> list, const Engine::SpriteAtlas& icons,
                                const std::string& icon, const std::string& name, const std::string& value);

void DestroyChildren(const SceneObject& list);
// Shows the first `count` children and hides the rest.
void ShowStars(const SceneObject& marks, int count);

}  // namespace Torvane::Game
