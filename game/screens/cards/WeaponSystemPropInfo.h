#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/SceneObject.h"
#include "game/Common.h"
#include "game/enums/Define.h"

namespace Engine {
class SpriteAtlas;
class Text;
}  // namespace Engine

namespace Torvane::Game {

// The quality that the hundreds digit of an item's id stands for.
constexpr Define::PropQuality QualityOfId(int propId) { return static_cast<Define::PropQuality>(propId % 1000 / 100); }
// An unknown quality is named by its number, and is white.
std::string QualityName(Define::PropQuality quality);
Color QualityColor(Define::PropQuality quality);

// The stat sheet of an item that the player owns: its quality, name and level, and a row for each value it gives.
class WeaponSystemPropInfo final : public Engine::Component {
public:
    static void Describe(Engine::Fields<WeaponSystemPropInfo>& fields);

    // `atlas` has the rows' icons. The sheet shows the star that the player owns, whatever `propStar` says, and stays
    // as it is for an item that isn't owned.
    void Init(const std::shared_ptr<Engine::SpriteAtlas>& atlas, int propId, int propStar);

private:
    void ShowQuality(Define::PropQuality quality);

    Handle<SceneObject> m_TrsLayout;
    Handle<Engine::Text> m_TxtQuality;
    Handle<Engine::Text> m_TxtName;
    Handle<Engine::Text> m_TxtLv;
    Handle<SceneObject> m_ObjItem;  // With the children Icon, Name and Value. It lies outside the layout.
};

}  // namespace Torvane::Game
