#include "game/screens/home/IdlePanel.h"

#include "game/core/UIID.h"

#include "engine/app/Prefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "game/core/combat/BattleData.h"
#include "game/core/economy/PropMgr.h"
#include "game/core/helpers/BigIntToShortHelper.h"
#include "game/core/record/PlayerInfoMgr.h"
#include "game/events/Events.h"
#include "game/screens/home/HomePanel.h"
#include "game/screens/worldui/WorldUIPanel.h"
#include "game/tutorial/TestGuideMgr.h"
#include "game/world/fx/GameCamMgr.h"
#include "game/world/idle/BoostEntries.h"
#include "pellam/ui/UIMgr.h"

namespace Torvane::Game {
namespace {

namespace Tweens = Engine::Tweens;

constexpr float kBadgeMargin = 220;  // From the top of the screen.
constexpr float kScrolledDownHeight = -3.8f;
constexpr float kTweenSeconds = 0.5f;
constexpr float kGuideDelaySeconds = 0.5f;

int CurrentDay() { return PlayerInfoMgr::data()->currentIdleLevel; }

}  // namespace

void IdleWorldUI_go::Describe(Engine::Fields<IdleWorldUI_go>& fields) {
    fields.Inherit<WorldUIBindTransform>();
    fields.Required("m_TrsBg", &IdleWorldUI_go::m_TrsBg);
    fields.Required("m_TxtDays", &IdleWorldUI_go::m_TxtDays);
}

void IdleWorldUI_go::OnCreate() {
    Object().SetLocalScale(Vector3(1));
    canves = Object().GetParent();
}

void IdleWorldUI_go::UpdateInfo() { m_TxtDays->SetText(std::to_string(CurrentDay())); }

bool IdleWorldUI_go::IsNeedUpdate() {
    const float height = Engine::UIRect::Of(*canves).height;
    const float highest = height / 2 - kBadgeMargin;
    // A screen taller than the reference shows more sky above the base, which stays as far from the middle as it is
    // on the reference screen: so the badge pins where it would there, and waits at the top of this one.
    const Handle<Engine::Canvas> canvas = Engine::Canvas::Of(*canves);
    const float reference = canvas ? std::min(height, canvas->GetReferenceSize().y) : height;
    const bool isPinned = Object().GetLocalPosition().y > reference / 2 - kBadgeMargin;
    const Handle<SceneObject> holder = isPinned ? Object().GetParent()->Find("layout") : GetObject();
    if (m_TrsBg->GetParent() != holder) m_TrsBg->SetParent(holder, Engine::Keep::Local);
    m_TrsBg->SetLocalPosition({0, isPinned ? highest : 0, 0});

    // It follows until it is pinned, even if a quick drag has taken its point far out of view.
    return WorldUIBindTransform::IsNeedUpdate() || (followTransform() && !isPinned);
}

void IdlePanel::Describe(Engine::Fields<IdlePanel>& fields) {
    fields.Inherit<AbstractPanel>();
    fields.Optional("m_Atlas", &IdlePanel::m_Atlas);
    fields.Required("m_ObjTopMask", &IdlePanel::m_ObjTopMask);
    fields.Required("m_TxtStage", &IdlePanel::m_TxtStage);
    fields.Required("m_SliderStageProgress", &IdlePanel::m_SliderStageProgress);
    fields.Required("m_TxtStageProgress", &IdlePanel::m_TxtStageProgress);
    fields.Required("m_ObjBoss", &IdlePanel::m_ObjBoss);
    fields.Required("m_SliderBossTime", &IdlePanel::m_SliderBossTime);
    fields.Required("m_BtnGiveUp", &IdlePanel::m_BtnGiveUp);
    fields.Required("m_WorldGo", &IdlePanel::m_WorldGo);
    fields.Required("m_DoubleSpeed", &IdlePanel::m_DoubleSpeed);
    fields.Required("m_DoubleIncome", &IdlePanel::m_DoubleIncome);
    fields.Required("m_BtnFreeCoin", &IdlePanel::m_BtnFreeCoin);
    fields.Required("m_BtnShop", &IdlePanel::m_BtnShop);
    fields.Required("m_BtnGo", &IdlePanel::m_BtnGo);
}

void IdlePanel::OnUIInit() {
    AbstractPanel::OnUIInit();
    m_BtnGiveUp->clicked.Add({this, &IdlePanel::OnClickGiveUp});
    m_BtnFreeCoin->clicked.Add({this, &IdlePanel::OnClickFreeeCoin});
    m_BtnShop->clicked.Add({this, &IdlePanel::OnClickShop});
    m_BtnGo->clicked.Add({this, &IdlePanel::OnClickGo});
    m_DoubleSpeed->Init();
    m_DoubleIncome->Init();
}

void IdlePanel::OnOpen() {
    AbstractPanel::OnOpen();
    m_ObjTopMask->Object().SetActive(false);
    OnStageProgress({});

    RegisterEvent(this, &IdlePanel::OnStageProgress);
    RegisterEvent(this, &IdlePanel::OnBossHp);
    RegisterEvent(this, &IdlePanel::OnUnlcokBasement);
    RegisterEvent(this, &IdlePanel::OnIdleCreateFinished);
    m_DoubleSpeed->Open();
    m_DoubleIncome->Open();

    SendEvent<IdlePanelOpenEvent>();
    StartRoutine(OfferGuideSteps());
}

void IdlePanel::OnClose() {
    AbstractPanel::OnClose();
    if (const auto worldUI = WorldUIPanel::S()) worldUI->SetWorldCover(std::nullopt);
    m_DoubleSpeed->Close();
    m_DoubleIncome->Close();
    StopAllRoutines();
}

void IdlePanel::OnUpdate() {
    const IdleBattleData& battle = *IdleBattleData::S();
    if (battle.isBoss) m_SliderBossTime->SetValue(battle.levelTime / battle.levelAllTime);
}

void IdlePanel::OnLateUpdate() {
    const Handle<GameCamMgr> camera = GameCamMgr::Existing();
    // A closed panel lingers until the end of its frame, and would hand the overlay its bars again.
    if (!camera || !hasOpen()) return;
    const bool isScrolledDown = camera->Object().GetLocalPosition().y < kScrolledDownHeight;
    const bool isBandOn = m_ObjTopMask->Object().IsActiveSelf();

    if (isScrolledDown && !isBandOn) {
        m_IsTopAnim = false;
        m_ObjTopMask->Object().SetActive(true);
        Tweens::KillAll(m_ObjTopMask);
        m_ObjTopMask->SetColor(Color::Clear);
        Tweens::Fade(m_ObjTopMask, 1, kTweenSeconds);
    } else if (!isScrolledDown && isBandOn && !m_IsTopAnim) {
        m_IsTopAnim = true;
        Tweens::KillAll(m_ObjTopMask);
        Tweens::Fade(m_ObjTopMask, 0, kTweenSeconds).WhenDone({this, [this] {
                                                                   m_ObjTopMask->Object().SetActive(false);
                                                                   m_IsTopAnim = false;
                                                               }});
    }

    // The boss's warning speaks of the street, and once the street is out of view it would lie across the factories.
    if (const auto warning = UIMgr::S()->FindPanel(UIID::BossTipsPanel)) warning->SetCustomVisibleFlag(!isScrolledDown);
    ShowWorldBetweenBars();
}

void IdlePanel::ShowWorldBetweenBars() {
    const Handle<WorldUIPanel> worldUI = WorldUIPanel::S();
    if (!worldUI) return;
    // The top bar and the wave's row end the header. The band below them only darkens the world. Measured from the
    // panel's own edges, which also holds while it is parked out of sight.
    const std::optional<Engine::Rect> top = Engine::GetScreenRect(*m_TxtStage->Object().GetParent());
    const std::optional<Engine::Rect> dock = Engine::GetScreenRect(*m_BtnGo->Object().GetParent());
    const std::optional<Engine::Rect> screen = Engine::GetScreenRect(Object());
    if (!top || !dock || !screen) return worldUI->SetWorldCover(std::nullopt);
    worldUI->SetWorldCover(WorldUIPanel::Cover{.top = screen->GetMax().y - top->GetMin().y,
                                               .bottom = dock->GetMax().y - screen->GetMin().y});
}

void IdlePanel::OnStageProgress(const StageProgressEvent& /*event*/) {
    m_WorldGo->UpdateInfo();
    m_TxtStage->SetText(Format("Day {0}", CurrentDay()));
    m_BtnShop->Object().SetActive(CurrentDay() >= HomePanel::kFirstShopDay);

    const IdleBattleData& battle = *IdleBattleData::S();
    m_ObjBoss->SetActive(battle.isBoss);
    m_BtnGiveUp->Object().SetActive(battle.isBoss);
    m_SliderBossTime->Object().SetActive(battle.isBoss);
    if (battle.isBoss) return;

    const float left = 1 - static_cast<float>(battle.deadEnemyCount) / static_cast<float>(battle.ememyCount - 1);
    ShowProgress(left, Format("{0:P}", left));
}

void IdlePanel::OnBossHp(const BossHpEvent& event) {
    if (!IdleBattleData::S()->isBoss) return;
    using namespace BigIntToShortHelper;
    const BigInteger hp = std::max(event.hp, BigInteger(0));
    const BigInteger& maxHp = event.maxHp;
    ShowProgress(BarShare(hp, maxHp), Format("{0} / {1}", BigToShortString(hp), BigToShortString(maxHp)));
}

void IdlePanel::ShowProgress(float share, std::string text) {
    Tweens::KillAll(m_SliderStageProgress);
    Tweens::Slide(m_SliderStageProgress, share, kTweenSeconds);
    m_TxtStageProgress->SetText(std::move(text));
}

void IdlePanel::OnUnlcokBasement(const UnlockBasementEvent& /*event*/) { StartRoutine(OfferGuideSteps()); }

void IdlePanel::OnIdleCreateFinished(const IdleCreateFinishedEvent& event) {
    m_WorldGo->SetFollowTransform(event.value);
    m_WorldGo->SetTargetUI(m_WorldGo->GetObject());
    if (m_WorldGo->Object().GetParent() != GetObject()) m_WorldGo->Object().SetParent(GetObject());
}

Engine::Routine IdlePanel::OfferGuideSteps() {
    co_await Engine::Seconds{kGuideDelaySeconds};
    // The offline earnings open over the home at a start. A step shown over them would point through them, and its
    // target would open the next screen beneath them, so it waits until they are closed.
    const Engine::Until uncovered{[] { return !UIMgr::S()->HasPanelActiveInScene(UIID::OfflineRewardsPanel); }};
    co_await uncovered;
    using enum TestGuideMgr::Type;
    const auto offer = [this](TestGuideMgr::Type step) {
        TestGuideMgr::S()->TriggerTestGuide({this, &IdlePanel::OnClickGo}, {step, m_BtnGo->GetObject()});
    };
    // Each of these opens the day that its words speak of, so after a lost battle it waits until that day comes.
    struct Opening {
        TestGuideMgr::Type step;
        int day;
    };
    for (const auto [step, day] : std::array{Opening{FirstOpen, 1}, Opening{SecondOpen, 2}, Opening{ThirdOpen, 3}}) {
        if (CurrentDay() == day) offer(step);
    }
    // It speaks of a new weapon, so it waits until a second one is owned, however it came.
    if (PropMgr::S()->GetHavePropsByType(Define::PropType::Weapon).size() > 1) offer(FirstWantToEquip);
    if (Engine::Prefs::GetInt("first_lose", 0) == 1) offer(FirstLose);
}

void IdlePanel::OnClickGiveUp() { SendEvent<GiveUpIdleBattleEvent>(); }

void IdlePanel::OnClickFreeeCoin() { UIMgr::S()->OpenPanel(UIID::GetCoinPanel); }

void IdlePanel::OnClickShop() { UIMgr::S()->OpenPanel(UIID::StorePanel); }

void IdlePanel::OnClickGo() { UIMgr::S()->OpenPanel(UIID::StartBattlePanel); }

}  // namespace Torvane::Game
