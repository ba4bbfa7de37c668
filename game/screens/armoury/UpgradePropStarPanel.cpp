/*
 * Shows an owned weapon beside its values at the next star, then plays the raise itself on a
 * second panel. The first panel looks up the record from its arguments, fills both columns, and
 * fills them again on an UpdateWeaponEvent. A click on advance checks the purchase and opens the
 * success panel with the weapon's id. That panel waits, calls RaiseStar, and then reveals the new
 * values row by row before its close button returns. Its record pointer and its one timer id carry
 * the state between those steps, and OnClose clears both.
 */
#include "game/screens/armoury/UpgradePropStarPanel.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/core/UIID.h"
#include "game/core/combat/WeaponData.h"
#include "game/core/economy/Purchases.h"
#include "game/core/economy/ValueExtensions.h"
#include "game/core/record/PlayerInfoMgr.h"
#include "game/events/EventID.h"
#include "game/events/Events.h"
#include "game/screens/armoury/ArmouryParts.h"
#include "game/screens/cards/ListItems.h"
#include "game/screens/cards/PropCardItemBase.h"
#include "game/widgets/PopupPanel.h"
#include "pellam/kernel/Timer.h"
#include "pellam/kernel/extensions/TimeExtensions.h"
#include "pellam/resources/audio/AudioMgr.h"
#include "pellam/ui/UIMgr.h"

namespace Torvane::Game {
namespace {

constexpr Color kShortOfClips{1, 0.43529412f, 0};
constexpr float kSuspenseSeconds = 2.5f;
constexpr float kRowSeconds = 0.4f;
// Counted from the start of the reveal, whatever the number of rows. Rows start kRowSeconds apart
// and grow for as long, so five rows finish at 5 * 0.4 = 2.0 s, just before the close button
// appears.
constexpr float kRevealSeconds = 2.1f;

// Null unless the arguments name an owned weapon.
std::shared_ptr<PropSaveData> FindWeapon(const Args& args) {
    // The size is tested first, so a shorter argument list gives null without either Get being
    // called.
    return args.size() >= 2 && !args.Get<bool>(1) ? PlayerInfoMgr::data()->propDatas.GetData(args.Get<int>(0))
                                                  : nullptr;
}

// Lights the first `count` children and darkens the rest: with five children and a count of 3,
// indexes 0 to 2 are lit. A count above the number of children just lights them all. Each child
// needs a "starReal" object, since the result of Find is used unchecked.
void LightStars(const SceneObject& stars, int count) {
    for (int i = 0; i < stars.GetChildCount(); ++i) stars.GetChild(i)->Find("starReal")->SetActive(i < count);
}

}  // namespace

void UpgradePropStarPanel::Describe(Engine::Fields<UpgradePropStarPanel>& fields) {
    fields.Inherit<AbstractPanel>();
    fields.Required("m_Atlas", &UpgradePropStarPanel::m_Atlas);
    fields.Required("m_BtnClose", &UpgradePropStarPanel::m_BtnClose);
    fields.Required("m_BtnAdvance", &UpgradePropStarPanel::m_BtnAdvance);
    fields.Required("m_TxtClip", &UpgradePropStarPanel::m_TxtClip);
    fields.Required("m_TxtClipTitle", &UpgradePropStarPanel::m_TxtClipTitle);
    fields.Required("m_PropCard", &UpgradePropStarPanel::m_PropCard);
    fields.Required("m_ObjNowInfoItem", &UpgradePropStarPanel::m_ObjNowInfoItem);
    fields.Required("m_ObjNextInfoItem", &UpgradePropStarPanel::m_ObjNextInfoItem);
    fields.Required("m_TrsLayoutNow", &UpgradePropStarPanel::m_TrsLayoutNow);
    fields.Required("m_TrsLayoutNext", &UpgradePropStarPanel::m_TrsLayoutNext);
    fields.Required("m_TrsStarsNow", &UpgradePropStarPanel::m_TrsStarsNow);
    fields.Required("m_TrsStarsNext", &UpgradePropStarPanel::m_TrsStarsNext);
}

void UpgradePropStarPanel::OnUIInit() {
    ClosingPanel::OnUIInit();
    m_BtnClose->clicked.Add({this, &UpgradePropStarPanel::OnClickClose});
    m_BtnAdvance->clicked.Add({this, &UpgradePropStarPanel::OnClickAdvance});
}

void UpgradePropStarPanel::OnPanelOpen(const Args& args) {
    ClosingPanel::OnPanelOpen(args);
    m_PropSaveData = FindWeapon(args);
    UpdateWeaponInfo();
    // Earlier registrations go first, so opening the panel again does not stack a second refresh
    // handler on the first.
    UnRegisterAllEvent();
    RegisterEvent<UpdateWeaponEvent>({this, [this](const UpdateWeaponEvent&) { UpdateWeaponInfo(); }});
}

void UpgradePropStarPanel::UpdateWeaponInfo() {
    // With no weapon the panel keeps whatever it showed before, and its button stays as it was.
    if (!m_PropSaveData) return;
    const PropSaveData& weapon = *m_PropSaveData;
    m_PropCard->Init(weapon, true, true);
    LightStars(*m_TrsStarsNow, weapon.star);
    LightStars(*m_TrsStarsNext, weapon.star + 1);

    // The price depends on the current star, and holding exactly that many clips is enough. With 7
    // clips and a need of 10 the text reads "7/10" in orange and the button is disabled. At
    // MAX_STAR the button is hidden altogether.
    const int need = ValueExtensions::AdvancePropClipNum(weapon.star);
    const bool enough = weapon.clip >= need;
    m_BtnAdvance->Object().SetActive(weapon.star < Define::MAX_STAR);
    m_BtnAdvance->SetInteractive(enough);
    m_TxtClip->SetText(Format("{0}/{1}", weapon.clip, need));
    m_TxtClip->SetColor(enough ? Color::White : kShortOfClips);
    m_TxtClipTitle->SetColor(enough ? Color::White : Color::Gray);
    UpdateInfoValue();
}

void UpgradePropStarPanel::UpdateInfoValue() {
    const auto fill = [this](Handle<SceneObject> pattern, Handle<SceneObject> list, const WeaponData& values) {
        // The old rows must go first, because this runs again on every refresh and would otherwise
        // append to them.
        DestroyChildren(*list);
        for (const WapeonValueItem& stat : values.valueList()) AddStatRow(pattern, list, *m_Atlas.at(0), stat);
    };
    // The flag picks the star the values are worked out for: false for the present one, true for
    // the next.
    fill(m_ObjNowInfoItem, m_TrsLayoutNow, WeaponData(*m_PropSaveData, false));
    fill(m_ObjNextInfoItem, m_TrsLayoutNext, WeaponData(*m_PropSaveData, true));
}

void UpgradePropStarPanel::OnClickAdvance() {
    // The success panel does the spending, so a further click while it is up must not ask for it
    // again.
    if (!m_PropSaveData || UIMgr::S()->HasPanelActiveInScene(UIID::UpgradePropStarSuccessPanel)) return;
    if (!Answer(CanRaiseStar(*m_PropSaveData))) return;
    // The false marks the id as a weapon's; FindWeapon returns null for true.
    UIMgr::S()->OpenTopPanel(UIID::UpgradePropStarSuccessPanel, {}, {m_PropSaveData->id, false});
}

void UpgradePropStarSuccessPanel::Describe(Engine::Fields<UpgradePropStarSuccessPanel>& fields) {
    fields.Inherit<AbstractPanel>();
    fields.Required("m_Atlas", &UpgradePropStarSuccessPanel::m_Atlas);
    fields.Required("m_BtnClose", &UpgradePropStarSuccessPanel::m_BtnClose);
    fields.Required("m_PropCard", &UpgradePropStarSuccessPanel::m_PropCard);
    fields.Required("m_TrsValueLayout", &UpgradePropStarSuccessPanel::m_TrsValueLayout);
    fields.Required("m_ObjValueItem", &UpgradePropStarSuccessPanel::m_ObjValueItem);
}

void UpgradePropStarSuccessPanel::OnUIInit() {
    AbstractPanel::OnUIInit();
    m_BtnClose->clicked.Add({this, &UpgradePropStarSuccessPanel::OnClickClose});
}

// The record pointer doubles as the mark that a raise is under way. It stays set until OnClose,
// which is what lets the next showing raise another star. Arguments that name no weapon leave it
// null and start no animation.
void UpgradePropStarSuccessPanel::OnPanelOpen(const Args& args) {
    AbstractPanel::OnPanelOpen(args);
    // One showing raises one star, however often it is asked for.
    if (m_PropSaveData) return;
    m_PropSaveData = FindWeapon(args);
    if (m_PropSaveData) ShowWeaponAnim();
}

void UpgradePropStarSuccessPanel::OnClose() {
    AbstractPanel::OnClose();
    // The timer has to be cancelled along with the release of the record, because Advance
    // dereferences the record without a null test. The same id holds the later ShowClose timer, so
    // this covers either stage.
    Timer::CancelAndClear(m_Timer);
    m_PropSaveData.reset();
}

void UpgradePropStarSuccessPanel::ShowWeaponAnim() {
    m_BtnClose->Object().SetActive(false);
    DestroyChildren(*m_TrsValueLayout);
    // The card is drawn before the raise, so it shows the old star during the suspense.
    m_PropCard->Init(*m_PropSaveData, true, true);
    m_Timer = Timer::S()->Post2Scale({this, &UpgradePropStarSuccessPanel::Advance}, kSuspenseSeconds);
}

void UpgradePropStarSuccessPanel::Advance(int tick) {
    PropSaveData& weapon = *m_PropSaveData;
    // The purchase is decided here and not at the click. If it is refused after the wait, nothing
    // is revealed and the close button simply comes back.
    if (RaiseStar(weapon) != PurchaseResult::Done) return ShowClose(tick);
    AudioMgr::S()->PlaySound("sound_star");
    m_PropCard->Init(weapon, true, true);
    UpdateInfoValue();
}

void UpgradePropStarSuccessPanel::UpdateInfoValue() {
    const WeaponData values(*m_PropSaveData);
    float delay = 0;
    for (const WapeonValueItem& stat : values.valueList()) {
        const Handle<SceneObject> row = AddStatRow(m_ObjValueItem, m_TrsValueLayout, *m_Atlas.at(0), stat);
        // Rows are all created at once but start hidden at zero scale, so that each can grow to 1
        // when its turn comes.
        row->SetLocalScale(Vector3(0));
        row->SetActive(false);
        // The handle is captured by value, since the loop variable is gone by the time the
        // callback runs.
        const auto reveal = [row] {
            row->SetActive(true);
            Engine::Tweens::Scale(row, 1, kRowSeconds).SetEase(Engine::Ease::InOutBack);
        };
        // The delays run 0, 0.4, 0.8 s and so on, so a row starts as the one before it reaches
        // full size.
        CustomExtensions::CallWithDelay(this, {row, reveal}, delay);
        delay += kRowSeconds;
    }
    m_Timer = Timer::S()->Post2Scale({this, &UpgradePropStarSuccessPanel::ShowClose}, kRevealSeconds);
}

void UpgradePropStarSuccessPanel::ShowClose(int /*tick*/) { m_BtnClose->Object().SetActive(true); }

}  // namespace Torvane::Game
