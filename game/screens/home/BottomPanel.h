#pragma once

#include <vector>

#include "game/Common.h"
#include "game/enums/Define.h"
#include "pellam/ui/AbstractPanel.h"

namespace Engine {
class Button;
class Image;
class SpriteAtlas;
class Text;
}  // namespace Engine

namespace Torvane::Game {

class BottomPanel;
class TDHomeBottom;

// One tab of the bottom bar. The HomeBottom table says whether it works or shows a lock.
class HomeBottomItem final : public Engine::Component {
public:
    static void Describe(Engine::Fields<HomeBottomItem>& fields);

    Define::HomeBottom type() const { return m_Type; }

    void Init(Handle<BottomPanel> parent);
    void Open(bool isChoose);
    // The chosen tab is lit, and can't be clicked again.
    void Refresh(bool isClick);

private:
    void OnClick();

    Define::HomeBottom m_Type = Define::HomeBottom::Task;
    Handle<Engine::Button> m_BtnClick;
    Handle<Engine::Image> m_ImgIcon;
    Handle<Engine::Image> m_ImgLockIcon;
    Handle<SceneObject> m_ObjRedpoint;
    Handle<SceneObject> m_ObjChosen;
    Handle<Engine::Text> m_TxtDays;  // Optional.
    Handle<BottomPanel> m_Parent;
    std::shared_ptr<const TDHomeBottom> m_Config;
};

// A bar of tabs for the bottom of the home screen, which starts on the base's tab. It has no UI id.
class BottomPanel final : public AbstractPanel {
public:
    static void Describe(Engine::Fields<BottomPanel>& fields);

    // Leaves no tab chosen.
    void RefreshBottomBtn();

private:
    void OnUIInit() override;
    void OnOpen() override;

    std::vector<std::shared_ptr<Engine::SpriteAtlas>> m_Atlas;
    std::vector<Handle<HomeBottomItem>> m_LstBottomBtn;
};

}  // namespace Torvane::Game
