#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Tween.h"
#include "game/widgets/PopupPanel.h"

namespace Engine {
class Button;
class ClipPlayer;
class Graphic;
class Image;
class SpriteAtlas;
class Text;
}  // namespace Engine

namespace Torvane::Game {

class GameStoreSaveData;
class TDGameStore;
class TDPropBase;
class WeaponSystemPropInfo;

// Plays a box's opening and presents what was in it, with an offer to open another for a little less. StoreMgr opens
// it with [the item's row, the box's id, the star, whether it became clips], having granted the item already; a
// redraw opens it again while it is open.
class DrawConfirmPanel final : public PopupPanel {
public:
    static void Describe(Engine::Fields<DrawConfirmPanel>& fields);

    // Nine tenths of the box's price, to the nearest diamond.
    static int GetRedrawPrice(int price);

private:
    void OnUIInit() override;
    void OnPanelOpen(const Args& args) override;
    void OnClose() override;

    void InitPanel();
    void ShowItem();
    void PlaceButtons();
    void PlayOpenBoxAnim();
    void Present();
    void OnClickRedraw();
    void OnClickConfirm();
    void BreakIntoClips();
    // What fades away as a duplicate turns into clips.
    std::vector<Handle<Engine::Graphic>> GetItemGraphics() const;

    // Item icons, white item icons, quality frames and the stat sheet's icons.
    std::vector<std::shared_ptr<Engine::SpriteAtlas>> m_Atlas;
    Handle<Engine::Text> m_TxtNew;
    Handle<Engine::Text> m_TxtStoreName;
    Handle<Engine::Text> m_TxtStoreType;
    Handle<Engine::Text> m_TxtDiaBeforeDis;
    Handle<Engine::Text> m_TxtDiaAfterDis;
    Handle<Engine::Image> m_ImgStore;
    Handle<Engine::Image> m_ImgStoreIcon;
    Handle<Engine::Image> m_ImgGetStore;
    Handle<Engine::Button> m_BtnConfirm;
    Handle<Engine::Button> m_BtnRedraw;
    Handle<SceneObject> m_StarGo;
    Handle<SceneObject> m_StarsRoot;
    Handle<SceneObject> m_OpenBoxBg;  // Covers the result, and its buttons, while the box opens.
    Handle<SceneObject> m_PanelBg;
    Handle<Engine::ClipPlayer> m_OpenBoxAnim;
    Handle<Engine::ClipPlayer> m_OpenBoxBgAnim;
    Handle<Engine::ClipPlayer> m_ResultAnim;
    Handle<WeaponSystemPropInfo> m_PropInfo;

    std::shared_ptr<const TDPropBase> m_PropBaseConfig;
    std::shared_ptr<const TDGameStore> m_GameStoreConfig;
    std::shared_ptr<GameStoreSaveData> m_Data;
    int m_ItemId = 0;  // The box.
    int m_Star = 0;
    int m_DisPrice = 0;
    bool m_IsHas = false;
    Engine::Sequence m_Seq;
    Vector3 m_beginLocalPostion{0};  // The confirm button's place beside the redraw button.
    int m_PropBaseQuality = 0;       // From 0.
};

}  // namespace Torvane::Game
