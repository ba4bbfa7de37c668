#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Common.h"

namespace Engine {
class Button;
class SpriteAtlas;
}  // namespace Engine

// What the upgrade, star and equipment screens have in common.
namespace Torvane::Game {

class BasementSaveData;
enum class PurchaseResult;
struct WapeonValueItem;

// Adds a copy of `pattern` to `list` and fills its Icon, Name and Value, and its AddValue if it has one.
Handle<SceneObject> AddStatRow(Handle<SceneObject> pattern, Handle<SceneObject> list, const Engine::SpriteAtlas& icons,
                               const WapeonValueItem& stat);

// The unlocked factory after or before this one, going round at the ends. It may be the same one.
int FindNeighbourFactory(int id, bool isNext);
// Gives whether a purchase of these screens was made, and otherwise tells the player why not. A locked factory's level
// is refused without a word: these screens show only unlocked factories.
bool Answer(PurchaseResult result);
// Buys the factory's next level from one of these screens, with its sound; or tells the player why not.
bool SellFactoryLevel(BasementSaveData& factory);

// Changes what a block of a screen shows by sliding: a copy of the old contents leaves on one side while the
// refilled block comes in from the other. The arrows that browse are hidden meanwhile.
class InfoSlide {
public:
    // Call it while the block still shows the old contents. Gives the copy.
    Handle<SceneObject> Start(Handle<SceneObject> block, Handle<Engine::Button> last, Handle<Engine::Button> next,
                              bool isNext);
    void DropCopy() { Engine::DestroyNow(m_CloneInfo); }

private:
    Handle<SceneObject> m_CloneInfo;
};

}  // namespace Torvane::Game
