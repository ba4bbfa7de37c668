#pragma once

#include <memory>
#include <vector>

#include "game/Common.h"
#include "game/widgets/ClosingPanel.h"

namespace Engine {
class Button;
class SpriteAtlas;
class Text;
}  // namespace Engine

namespace Torvane::Game {

class PropCardItemBase;
class PropSaveData;

// Compares a weapon with itself at the next star, and asks for that star. It spends nothing itself.
// It opens with {item id, is a soldier}; soldiers have no stars.
class UpgradePropStarPanel final : public ClosingPanel {
public:
    static void Describe(Engine::Fields<UpgradePropStarPanel>& fields);

    void OnClickClose() { HideSelfWithAnim(); }
    void OnClickAdvance();

private:
    void OnUIInit() override;
    void OnPanelOpen(const Args& args) override;
    void UpdateWeaponInfo();
    void UpdateInfoValue();

    std::vector<std::shared_ptr<Engine::SpriteAtlas>> m_Atlas;
    Handle<Engine::Button> m_BtnClose;
    Handle<Engine::Button> m_BtnAdvance;
    Handle<Engine::Text> m_TxtClip;
    Handle<Engine::Text> m_TxtClipTitle;
    Handle<PropCardItemBase> m_PropCard;
    Handle<SceneObject> m_ObjNowInfoItem;
    Handle<SceneObject> m_ObjNextInfoItem;
    Handle<SceneObject> m_TrsLayoutNow;
    Handle<SceneObject> m_TrsLayoutNext;
    Handle<SceneObject> m_TrsStarsNow;
    Handle<SceneObject> m_TrsStarsNext;

    std::shared_ptr<PropSaveData> m_PropSaveData;
};

// Raises a weapon's star after a moment of suspense, and then reveals its new values one by one. Closing it before
// that moment spends nothing. It takes the same arguments.
class UpgradePropStarSuccessPanel final : public AbstractPanel {
public:
    static void Describe(Engine::Fields<UpgradePropStarSuccessPanel>& fields);

    void OnClickClose() { CloseSelfPanel(); }

private:
    void OnUIInit() override;
    void OnPanelOpen(const Args& args) override;
    void OnClose() override;
    void ShowWeaponAnim();
    void Advance(int tick);
    void UpdateInfoValue();
    void ShowClose(int tick);

    std::vector<std::shared_ptr<Engine::SpriteAtlas>> m_Atlas;
    Handle<Engine::Button> m_BtnClose;
    Handle<PropCardItemBase> m_PropCard;
    Handle<SceneObject> m_TrsValueLayout;
    Handle<SceneObject> m_ObjValueItem;

    std::shared_ptr<PropSaveData> m_PropSaveData;
    int m_Timer = -1;
};

}  // namespace Torvane::Game
