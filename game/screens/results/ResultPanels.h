#pragma once

#include "game/Common.h"
#include "game/enums/Define.h"
#include "game/widgets/PopupPanel.h"

namespace Engine {
class Button;
class Image;
class SpriteAtlas;
}  // namespace Engine

namespace Torvane::Game {

// The end of a shooting battle: a chest, and the one button that leads on to the settlement.
class BattleResultPanel : public PopupPanel {
public:
    static void Describe(Engine::Fields<BattleResultPanel>& fields);

protected:
    explicit BattleResultPanel(Define::LevelResult result) : m_Result(result) {}

    void OnUIInit() override;

    // An unknown quality leaves the picture as it is.
    void ShowChest(int quality);
    // Tells analytics of the battle, under its two event names.
    static void Report(const std::string& battleEvent, const std::string& resultEvent, int level);

private:
    void OnClickOpen();

    const Define::LevelResult m_Result;
    std::vector<std::shared_ptr<Engine::SpriteAtlas>> m_Atlas;
    Handle<Engine::Button> m_BtnOpen;
    Handle<Engine::Image> m_ImgIcon;
    Handle<SceneObject> m_Guide;
    Handle<SceneObject> m_ObjAds;
};

class VictoryPanel final : public BattleResultPanel {
public:
    VictoryPanel() : BattleResultPanel(Define::LevelResult::Victory) {}

private:
    void OnOpen() override;
};

// It also arms the tutorial that follows a first defeat.
class DefeatedPanel final : public BattleResultPanel {
public:
    DefeatedPanel() : BattleResultPanel(Define::LevelResult::Defeated) {}

private:
    void OnOpen() override;
};

}  // namespace Torvane::Game
