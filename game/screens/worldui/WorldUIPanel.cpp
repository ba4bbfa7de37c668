/*
 * Lends out pooled widgets as feedback over the world and the screens. OnUIInit publishes the
 * panel as the singleton and the world's overlay, then adds a pool for each row of ListPools.
 * Follow takes one widget, ties it to a scene object and by default puts it in m_View, the branch
 * that SetWorldCover trims; Burst throws several icons from a fixed point, by default under the
 * top bar. The caller then starts a followed widget, while Burst starts its icons itself. When a
 * pool gives nothing, the request is dropped or answered with null.
 */
#include "game/screens/worldui/WorldUIPanel.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Modifiers.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "game/screens/home/TopInfoPanel.h"
#include "pellam/resources/pools/GameObjectPoolMgr.h"

namespace Torvane::Game {
namespace {

namespace Tweens = Engine::Tweens;

constexpr std::string_view kTokens = "WorldUI_Tokens";
constexpr std::string_view kDollar = "WorldUI_Dollar";
constexpr std::string_view kWorldCoin = "WorldUI_Coin";
// A second pool of the same original as kWorldCoin, so that a burst on the screen doesn't use up
// the idle coins meant for the world.
constexpr std::string_view kScreenCoin = "WorldUI_Coin_UI";
constexpr std::string_view kAddCoin = "WorldUI_AddCoin";
constexpr std::string_view kGoods = "WorldUI_Goods";
constexpr std::string_view kHit = "WorldUI_Hit";
constexpr std::string_view kHitIdle = "WorldUI_HitIdle";
constexpr std::string_view kDiamond = "WorldUI_Diamond";
constexpr std::string_view kAddDiamond = "WorldUI_AddDiamond";
constexpr std::string_view kStrength = "WorldUI_Strength";
constexpr std::string_view kClip = "WorldUI_Clip";
constexpr std::string_view kEnemy = "WorldUI_Enemy";
constexpr std::string_view kLifeBar = "WorldUI_HpRoleSld";
constexpr std::string_view kWeakness = "WorldUI_Weakness";

constexpr int kMostClips = 10;

// Returns null when the pool gives no object. A copy may last have served under another parent, so
// its parent, local position and layer are all set anew; its scale and the object it follows are
// left to the caller. `parent` must not be null, since its layer is read, and `Widget` must be the
// component that the pool's original carries.
template <class Widget>
Handle<Widget> Take(std::string_view pool, Handle<SceneObject> parent) {
    const Handle<SceneObject> object = GameObjectPoolMgr::S()->Allocate(pool);
    if (!object) return nullptr;
    object->SetParent(parent, Engine::Keep::Local);
    object->SetLocalPosition(Vector3(0));
    object->SetLayerWithChildren(parent->GetLayer());
    return object->GetComponent<Widget>();
}

}  // namespace

void WorldUIPanel::Describe(Engine::Fields<WorldUIPanel>& fields) {
    fields.Inherit<AbstractPanel>();
    fields.Optional("m_Atlas", &WorldUIPanel::m_Atlas);
    fields.Required("m_TokensSmall", &WorldUIPanel::m_TokensSmall);
    fields.Required("m_DollarSmall", &WorldUIPanel::m_DollarSmall);
    fields.Required("m_WorldUI_Coin", &WorldUIPanel::m_WorldUI_Coin);
    fields.Required("m_WorldUI_Diamond", &WorldUIPanel::m_WorldUI_Diamond);
    fields.Required("m_WorldUI_Strength", &WorldUIPanel::m_WorldUI_Strength);
    fields.Required("m_TxtBonus", &WorldUIPanel::m_TxtBonus);
    // May be absent, so AllocateEnemyHp and HideEnemyHp test for it. The originals that ListPools
    // names are required, and OnUIInit uses them without a test.
    fields.Optional("m_EnemyHp", &WorldUIPanel::m_EnemyHp);
    fields.Required("m_Goods", &WorldUIPanel::m_Goods);
    fields.Required("m_Hit", &WorldUIPanel::m_Hit);
    fields.Required("m_HitIdle", &WorldUIPanel::m_HitIdle);
    fields.Required("m_AddCoin", &WorldUIPanel::m_AddCoin);
    fields.Required("m_AddDiamond", &WorldUIPanel::m_AddDiamond);
    fields.Required("m_Clip", &WorldUIPanel::m_Clip);
    fields.Required("m_Enemy", &WorldUIPanel::m_Enemy);
    fields.Required("m_HpSlider", &WorldUIPanel::m_HpSlider);
    fields.Required("m_Weakness", &WorldUIPanel::m_Weakness);
    fields.Required("m_View", &WorldUIPanel::m_View);
}

// Both OnUIInit and BeforDestroy walk this list, so a pool added here is also removed. A row holds
// the name, the original, the number made and, for kHitIdle alone, a limit on idle copies.
std::vector<WorldUIPanel::Pool> WorldUIPanel::ListPools() const {
    return {{kTokens, m_TokensSmall, 3},
            {kDollar, m_DollarSmall, 3},
            {kWorldCoin, m_WorldUI_Coin, 30},
            {kScreenCoin, m_WorldUI_Coin, 30},
            {kAddCoin, m_AddCoin, 15},
            {kGoods, m_Goods, 4},
            {kHit, m_Hit, 20},
            {kHitIdle, m_HitIdle, 20, 20},
            {kDiamond, m_WorldUI_Diamond, 20},
            {kAddDiamond, m_AddDiamond, 3},
            {kStrength, m_WorldUI_Strength, 20},
            {kClip, m_Clip, 10},
            {kEnemy, m_Enemy, 50},
            {kLifeBar, m_HpSlider, 30},
            {kWeakness, m_Weakness, 6}};
}

void WorldUIPanel::OnUIInit() {
    AbstractPanel::OnUIInit();
    s_Instance = this;
    WorldOverlay::Set(this);
    for (const Pool& pool : ListPools()) {
        // `kept` is passed before `made`, the reverse of their order in Pool. Both are int, so a
        // mix-up would still compile.
        GameObjectPoolMgr::S()->AddPool(std::string(pool.name), pool.original->GetObject(), pool.kept, pool.made,
                                        PoolGrowth::Growing);
    }
}

void WorldUIPanel::OnOpen() {
    AbstractPanel::OnOpen();
    SetWorldCover(std::nullopt);
    // Hidden by scale and not by deactivation, because ShowBonusText animates nothing but the
    // scale.
    m_TxtBonus->Object().SetLocalScale(Vector3(0));
}

void WorldUIPanel::BeforDestroy() {
    AbstractPanel::BeforDestroy();
    for (const Pool& pool : ListPools()) GameObjectPoolMgr::S()->RemovePool(pool.name, false);
}

// Binds the widget before the caller gives it a value, so that whatever SetValue starts already
// has its target. An icon that takes off drops that target again by itself.
template <class Widget>
Handle<Widget> WorldUIPanel::Follow(std::string_view pool, Handle<SceneObject> target, Handle<SceneObject> parent) {
    const Handle<Widget> widget = Take<Widget>(pool, parent ? parent : m_View);
    if (widget) widget->Bind(target);
    return widget;
}

// The order in the loop matters: Take resets the local position, so the start point is set after
// it, and SetValue comes last because a flight works out its first move from where the icon
// stands. Bind(nullptr) keeps the icon from following an object. An icon that the pool can't give
// is skipped, and a count of zero or less makes none.
template <class Widget, class Value>
void WorldUIPanel::Burst(std::string_view pool, int count, Vector3 position, Handle<SceneObject> parent, Value value) {
    if (!parent) parent = TopInfoPanel::S() ? TopInfoPanel::S()->GetObject() : GetObject();
    for (int i = 0; i < count; ++i) {
        const Handle<Widget> icon = Take<Widget>(pool, parent);
        if (!icon) continue;
        icon->Bind(nullptr);
        icon->Object().SetPosition(position);
        icon->SetValue(value);
    }
}

void WorldUIPanel::AllocateTokensUI(Handle<SceneObject> position, int Tokens, bool big) {
    if (const auto label = Follow<WorldUI_Tokens>(kTokens, position)) label->SetValue(Tokens, big);
}

void WorldUIPanel::AllocateDolloarUI(Handle<SceneObject> position, float dol, bool big) {
    if (const auto label = Follow<WorldUI_Dollar>(kDollar, position)) label->SetValue(dol, big);
}

void WorldUIPanel::AllocateHitUI(Handle<SceneObject> position, const BigInteger& hp, bool head, bool crit,
                                 bool offset) {
    if (const auto label = Follow<WorldUI_Hit>(kHit, position)) label->SetValue(hp, head, crit, offset);
}

// Keeps one running number for each enemy: hits of 30 and 20 in quick succession give a single
// label that reads 50, and a hit after it has faded starts a new one.
Handle<WorldWidget> WorldUIPanel::AllocateHitIdleUI(Handle<SceneObject> position, const BigInteger& hp) {
    // Has to come before the search. A row whose label has gone back to its pool would otherwise
    // be found, and AddValue called on a label that the loan no longer yields.
    std::erase_if(m_IdleHits, [](const IdleHit& hit) { return !hit.target || !hit.label.Get(); });
    const auto shown = std::ranges::find(m_IdleHits, position, &IdleHit::target);
    if (shown != m_IdleHits.end()) {
        const auto label = shown->label.Get().As<WorldUI_HitIdle>();
        label->AddValue(hp);
        return label;
    }
    const auto label = Follow<WorldUI_HitIdle>(kHitIdle, position);
    if (!label) return label;
    label->SetValue(hp);
    m_IdleHits.push_back({position, WidgetLoan(label)});
    return label;
}

// Draws on the same pool as the idle hits but isn't entered in m_IdleHits, so each bullet gets a
// number of its own and nothing is summed.
Handle<WorldWidget> WorldUIPanel::AllocateHitFpsUI(Handle<SceneObject> position, const BigInteger& hp) {
    const auto label = Follow<WorldUI_HitIdle>(kHitIdle, position);
    if (label) label->SetValueFps(hp);
    return label;
}

Handle<WorldWidget> WorldUIPanel::AllocateAddCoin(Handle<SceneObject> position, const BigInteger& add) {
    const auto label = Follow<WorldUI_AddCoin>(kAddCoin, position);
    if (label) label->SetValue(add);
    return label;
}

void WorldUIPanel::AllocateAddDiamond(Handle<SceneObject> position, const BigInteger& add) {
    if (const auto label = Follow<WorldUI_AddDiamond>(kAddDiamond, position)) label->SetValue(add);
}

// Returns null when coins are switched off, when the pool gives none, or when the coin finds no
// counter to fly to.
Handle<WorldWidget> WorldUIPanel::AllocateCoinUI(Handle<SceneObject> position, Handle<SceneObject> parent) {
    // A coin rises from the world to the top bar, over whatever lies between, so it is not cut to the world's view.
    const auto coin = isCloseEft ? Follow<WorldUI_Coin>(kWorldCoin, position, parent ? parent : GetObject()) : nullptr;
    if (!coin) return nullptr;
    // The loan is taken before SetValue, which recycles the coin at once if its counter isn't
    // found. The loan is then empty, and the caller gets null instead of a coin that already lies
    // in the pool.
    const WidgetLoan flight(coin);
    coin->SetValue(false);
    return flight.Get() ? coin : nullptr;
}

Handle<WorldWidget> WorldUIPanel::AllocateGoodsUI(Handle<SceneObject> position, int type) {
    const auto marker = Follow<WorldUI_Goods>(kGoods, position);
    if (marker) marker->SetValue(type);
    return marker;
}

Handle<WorldWidget> WorldUIPanel::AllocateEnemyUI(Handle<SceneObject> position) {
    const auto marker = Follow<WorldUI_Enemy>(kEnemy, position);
    if (marker) marker->SetValue();
    return marker;
}

Handle<LifeBar> WorldUIPanel::AllocateHpRoleSlider(Handle<SceneObject> position) {
    const auto bar = Follow<WorldUI_HpRoleSld>(kLifeBar, position);
    // Keeps the bar out of sight until its owner first calls SetValue, so that a reused bar
    // doesn't show the value of its last soldier.
    if (bar) bar->ResetScale();
    return bar;
}

Handle<WorldWidget> WorldUIPanel::AllocateWeakness(Handle<SceneObject> position) {
    const auto marker = Follow<WorldUI_Weakness>(kWeakness, position);
    if (marker) marker->SetValue();
    return marker;
}

// The last argument reaches the icon's SetValue as `isUI`, which makes the coins scatter before
// they fly. The other bursts do the same, except that of clips, which passes the clip's type
// there.
void WorldUIPanel::AllocateCoinUIRandom(Vector3 position, Handle<SceneObject> parent) {
    Burst<WorldUI_Coin>(kScreenCoin, 30, position, parent, true);
}

void WorldUIPanel::AllocateCoinUIRandomLow(Vector3 position, Handle<SceneObject> parent) {
    Burst<WorldUI_Coin>(kScreenCoin, 10, position, parent, true);
}

void WorldUIPanel::AllocateDiamondUIRandom(Vector3 position, Handle<SceneObject> parent) {
    Burst<WorldUI_Diamond>(kDiamond, 10, position, parent, true);
}

void WorldUIPanel::AllocateDiamondUIRandomLow(Vector3 position, Handle<SceneObject> parent) {
    Burst<WorldUI_Diamond>(kDiamond, 5, position, parent, true);
}

void WorldUIPanel::AllocateStrengthUIRandomLow(Vector3 position, Handle<SceneObject> parent) {
    Burst<WorldUI_Strength>(kStrength, 5, position, parent, true);
}

// A count of 25 gives 10 icons and a count of 4 gives 4.
void WorldUIPanel::AllocateClipUIRandom(Vector3 position, int type, int count, Handle<SceneObject> parent) {
    Burst<WorldUI_Clip>(kClip, std::min(count, kMostClips), position, parent, type);
}

// Turns the covered heights from pixels into canvas units and insets m_View by them. Without a
// canvas, or with a scale factor of zero, it acts as if there were no cover, which also avoids a
// division by zero.
void WorldUIPanel::SetWorldCover(std::optional<Cover> cover) {
    const Handle<Engine::UIRect> rect = Engine::UIRect::Ensure(m_View);
    const Handle<Engine::Canvas> canvas = Engine::Canvas::Of(Object());
    const Handle<Engine::ClipMask> clip = m_View->GetComponent<Engine::ClipMask>();
    // Without a cover nothing is cut, not even what reaches past the screen's edges, so the picture is as it would be
    // without the mask.
    const bool isCut = cover && canvas && canvas->GetScaleFactor() > 0;
    if (clip->IsEnabled() != isCut) clip->SetEnabled(isCut);
    const float perUnit = isCut ? canvas->GetScaleFactor() : 1;
    // With a scale factor of 2, a top of 200 and a bottom of 100 pixels, the lower edge moves up
    // by 50 units and the upper edge down by 100, hence the minus sign. Negative heights count as
    // zero.
    const Vector2 min(0, isCut ? std::max(cover->bottom, 0.f) / perUnit : 0);
    const Vector2 max(0, isCut ? -std::max(cover->top, 0.f) / perUnit : 0);
    // It is told in every frame, and a change of rectangle lays the branch out again.
    if (min != rect->GetOffsetMin() || max != rect->GetOffsetMax()) rect->SetOffsets(min, max);
}

// Grows for 0.5 seconds, holds for 0.5 and shrinks for 0.3, so 1.3 in all. Tweens still running
// are stopped first, or two runs would drive the same scale.
void WorldUIPanel::ShowBonusText() {
    const Handle<SceneObject> text = m_TxtBonus->GetObject();
    Tweens::KillAll(text);
    Tweens::MakeSequence()
        .Then(Tweens::Scale(text, 1.f, 0.5f).SetEase(Engine::Ease::OutElastic))
        .Wait(0.5f)
        .Then(Tweens::Scale(text, 0.f, 0.3f));
}

void WorldUIPanel::AllocateEnemyHp() {
    if (m_EnemyHp) m_EnemyHp->Object().SetActive(true);
}

void WorldUIPanel::HideEnemyHp() {
    if (!m_EnemyHp) return;
    m_EnemyHp->Object().SetActive(false);
    // Also lets go of the enemy's data, which the bar shares ownership of.
    m_EnemyHp->Hide();
}

}  // namespace Torvane::Game
