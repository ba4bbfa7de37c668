#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/Common.h"
#include "game/screens/worldui/FloatingLabels.h"
#include "game/screens/worldui/FlyingIcons.h"
#include "game/screens/worldui/Markers.h"
#include "game/world/shared/WorldOverlay.h"
#include "pellam/ui/AbstractPanel.h"

namespace Engine {
class SpriteAtlas;
}

namespace Torvane::Game {

// The layer of floating feedback over both scenes: damage numbers, gains, markers, and icons that fly to the top
// bar. It keeps a growing pool for each kind of widget, opens with the home scene and stays for the rest of the run.
// It is the world's overlay, and the screens use it too.
class WorldUIPanel final : public AbstractPanel, public WorldOverlay {
public:
    static void Describe(Engine::Fields<WorldUIPanel>& fields);

    // Null until the panel has first opened.
    static Handle<WorldUIPanel> S() { return s_Instance; }

    // WorldOverlay states the contracts of the overrides. These follow `position`, and return to their pools by
    // themselves.
    void AllocateTokensUI(Handle<SceneObject> position, int Tokens, bool big);
    void AllocateDolloarUI(Handle<SceneObject> position, float dol, bool big);
    void AllocateHitUI(Handle<SceneObject> position, const BigInteger& hp, bool head, bool crit, bool offset) override;
    Handle<WorldWidget> AllocateHitIdleUI(Handle<SceneObject> position, const BigInteger& hp) override;
    Handle<WorldWidget> AllocateHitFpsUI(Handle<SceneObject> position, const BigInteger& hp) override;
    Handle<WorldWidget> AllocateAddCoin(Handle<SceneObject> position, const BigInteger& add) override;
    void AllocateAddDiamond(Handle<SceneObject> position, const BigInteger& add);
    Handle<WorldWidget> AllocateCoinUI(Handle<SceneObject> position, Handle<SceneObject> parent = {}) override;

    Handle<WorldWidget> AllocateGoodsUI(Handle<SceneObject> position, int type) override;
    Handle<WorldWidget> AllocateEnemyUI(Handle<SceneObject> position) override;
    Handle<LifeBar> AllocateHpRoleSlider(Handle<SceneObject> position) override;
    Handle<WorldWidget> AllocateWeakness(Handle<SceneObject> position) override;

    // Bursts of icons from the world position of a piece of UI. They are drawn under `parent`, or else the top bar.
    void AllocateCoinUIRandom(Vector3 position, Handle<SceneObject> parent = {});
    void AllocateCoinUIRandomLow(Vector3 position, Handle<SceneObject> parent = {}) override;
    void AllocateDiamondUIRandom(Vector3 position, Handle<SceneObject> parent = {}) override;
    void AllocateDiamondUIRandomLow(Vector3 position, Handle<SceneObject> parent = {}) override;
    void AllocateStrengthUIRandomLow(Vector3 position, Handle<SceneObject> parent = {}) override;
    // `type` is 1 to 3, as for WorldUI_Clip. Ten icons at most.
    void AllocateClipUIRandom(Vector3 position, int type, int count, Handle<SceneObject> parent = {});

    void SetEffectState(bool state) { isCloseEft = state; }
    void ShowBonusText();
    void AllocateEnemyHp();
    void HideEnemyHp() override;

    // How much of the top and the bottom of the screen, in pixels, the screens lying over the world cover. What follows
    // a point of the world is cut to the rest, so that it never covers them; nothing means that none does. Icons that
    // fly to the top bar and the banners of the battle are not cut.
    struct Cover {
        float top = 0, bottom = 0;
    };
    void SetWorldCover(std::optional<Cover> cover);

    bool showsCoins() const override { return isCloseEft; }
    // The crosshair goes in with the widgets that follow the world, under those that come after it.
    Handle<SceneObject> layer() const override { return m_View; }

    // Whether coins may fly out of the world. A screen that covers the base turns it off while it is open.
    bool isCloseEft = true;

private:
    struct Pool {
        std::string_view name;
        Handle<WorldWidget> original;
        int made;
        int kept = -1;  // The most idle copies; -1 for any number.
    };

    void OnUIInit() override;
    void OnOpen() override;
    void BeforDestroy() override;

    std::vector<Pool> ListPools() const;
    template <class Widget>
    Handle<Widget> Follow(std::string_view pool, Handle<SceneObject> target, Handle<SceneObject> parent = {});
    template <class Widget, class Value>
    void Burst(std::string_view pool, int count, Vector3 position, Handle<SceneObject> parent, Value value);

    struct IdleHit {
        Handle<SceneObject> target;
        WidgetLoan label;
    };

    static inline Handle<WorldUIPanel> s_Instance;

    std::vector<IdleHit> m_IdleHits;  // The numbers on show over idle enemies, by the enemy.
    Handle<SceneObject> m_View;       // Where the widgets that follow the world go: it cuts them to the world's view.

    std::vector<std::shared_ptr<Engine::SpriteAtlas>> m_Atlas;
    Handle<WorldUI_Tokens> m_TokensSmall;
    Handle<WorldUI_Dollar> m_DollarSmall;
    Handle<WorldUI_Coin> m_WorldUI_Coin;
    Handle<WorldUI_Diamond> m_WorldUI_Diamond;
    Handle<WorldUI_Strength> m_WorldUI_Strength;
    Handle<Engine::Text> m_TxtBonus;
    Handle<WorldUI_Enemyhp> m_EnemyHp;
    Handle<WorldUI_Goods> m_Goods;
    Handle<WorldUI_Hit> m_Hit;
    Handle<WorldUI_HitIdle> m_HitIdle;
    Handle<WorldUI_AddCoin> m_AddCoin;
    Handle<WorldUI_AddDiamond> m_AddDiamond;
    Handle<WorldUI_Clip> m_Clip;
    Handle<WorldUI_Enemy> m_Enemy;
    Handle<WorldUI_HpRoleSld> m_HpSlider;
    Handle<WorldUI_Weakness> m_Weakness;
};

}  // namespace Torvane::Game
