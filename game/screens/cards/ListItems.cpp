/*
 * Builds and clears lists in the scene by copying a pattern object, and shows counts as stars. The
 * functions keep no state.
 */
#include "game/screens/cards/ListItems.h"

#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"

namespace Torvane::Game {

Handle<SceneObject> AddListItem(Handle<SceneObject> pattern, Handle<SceneObject> list) {
    const Handle<SceneObject> item = Engine::Instantiate(pattern, list);
    item->SetLocalPosition(Vector3(0));
    item->SetLocalScale(Vector3(1));
    // The copy is hidden like its pattern, so it has to be switched on.
    item->SetActive(true);
    return item;
}

Handle<SceneObject> AddValueRow(Handle<SceneObject> pattern, Handle<SceneObject> list, const Engine::SpriteAtlas& icons,
                                const std::string& icon, const std::string& name, const std::string& value) {
    const Handle<SceneObject> row = AddListItem(pattern, list);
    // Children are found by name: Icon needs an Image, Name and Value a Text each.
    row->Find("Icon")->GetComponent<Engine::Image>()->SetSprite(icons.Find(icon));
    row->Find("Name")->GetComponent<Engine::Text>()->SetText(name);
    row->Find("Value")->GetComponent<Engine::Text>()->SetText(value);
    return row;
}

void DestroyChildren(const SceneObject& list) {
    for (const Handle<SceneObject>& child : list.GetChildren()) Engine::DestroyNow(child);
}

void ShowStars(const SceneObject& marks, int count) {
    // With five marks, a count of 3 shows 0 to 2 and hides 3 and 4. A count above five shows them
    // all.
    for (int i = 0; i < marks.GetChildCount(); ++i) marks.GetChild(i)->SetActive(i < count);
}

}  // namespace Torvane::Game
