/*
 * Shows the guide's speech bubbles and pointing hands, placed by arguments that are read by
 * position. The shared base copes with a panel that is opened again while it is still hiding, and
 * the panels call it first in OnPanelOpen. Most of the placing happens once, at opening;
 * SimpleGuideHandPanel can also follow an object in every late update.
 */
#include "reserve/game/tutorial/guide/GuideWordPanels.h"

#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/AnimatedElement.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/events/EventID.h"
#include "game/events/Events.h"
#include "pellam/kernel/Helper.h"
#include "pellam/kernel/extensions/RenderExtensions.h"
#include "pellam/tables/TDLanguage.h"
#include "pellam/ui/UIMgr.h"
#include "reserve/pellam/guide/GuideContracts.h"

namespace Torvane::Game {
namespace {

// Starts at 1 because index 0 holds the command's close flag, which the panels here skip. The rest
// count on from there, so kHandEnd is 5.
enum WordsArg : std::size_t { kKey = 1, kAnchor, kOffset, kHandStart, kHandEnd };

constexpr float kSwipeSeconds = 1;
// How far from the middle a bubble may stand without leaving the screen.
constexpr float kBubbleReach = 200;

Handle<SceneObject> FindArg(const Args& args, std::size_t index) {
    return GuideParam::Find(GuideParam::Finder(args, index));
}

}  // namespace

void GuideAnimPanel::Dismiss() {
    // Clears the mark of a reopening, so that the end of this hide really closes the panel.
    m_IsReopened = false;
    // One that hasn't woken yet would show after its hide.
    hasOpen() ? HideSelfWithAnim() : UIMgr::S()->ClosePanel(this);
}

void GuideAnimPanel::OnPanelOpen(const Args& /*args*/) {
    const auto element = GetComponent<Engine::AnimatedElement>();
    // An element that is there but not visible means that the panel was opened again during or
    // after a hide, so it has to be shown anew.
    m_IsReopened = element && !element->IsVisible();
    if (m_IsReopened) element->Show();
}

void GuideAnimPanel::OnPanelHideComplete() {
    AbstractAnimPanel::OnPanelHideComplete();
    // After a reopening, the end of the earlier hide would close the panel that was just opened.
    // The mark swallows that one end and is reset, so the next hide closes as usual.
    if (!std::exchange(m_IsReopened, false) && hasOpen()) CloseSelfPanel();
}

void GuideWordsPanel::Describe(Engine::Fields<GuideWordsPanel>& fields) {
    fields.Inherit<AbstractPanel>();
    // Both are required, since the code below uses them without a null test.
    fields.Required("m_ObjGuide", &GuideWordsPanel::m_ObjGuide);
    fields.Required("m_ImgGuideHand", &GuideWordsPanel::m_ImgGuideHand);
}

void GuideWordsPanel::OnUIInit() {
    GuideAnimPanel::OnUIInit();
    // Kept because opening moves the bubble; OnPanelOpen starts from this place each time, or the
    // offsets would add up.
    m_HomePos = m_ObjGuide->GetLocalPosition();
}

void GuideWordsPanel::OnPanelOpen(const Args& args) {
    GuideAnimPanel::OnPanelOpen(args);
    const Handle<SceneObject> hand = m_ImgGuideHand->GetObject();
    // The endless swipe of an earlier opening would otherwise go on pulling the hand away from its
    // new place.
    Engine::Tweens::KillAll(hand);
    // The hand shows only with at least five arguments, and the bubble with at least two.
    hand->SetActive(args.size() > kHandStart);
    m_ObjGuide->SetActive(args.size() > kKey);
    if (args.size() <= kKey) return;

    m_ObjGuide->GetComponentInChildren<Engine::Text>()->SetText(TDLanguageTable::Get(GuideParam::Text(args, kKey)));
    // The order matters: home first, then the anchor's position if one is found, and last the
    // offset in local space. Without an anchor the offset counts from home.
    m_ObjGuide->SetLocalPosition(m_HomePos);
    if (const auto anchor = FindArg(args, kAnchor)) m_ObjGuide->SetPosition(anchor->GetPosition());
    m_ObjGuide->SetLocalPosition(m_ObjGuide->GetLocalPosition() + GuideParam::Offset(args, kOffset));
    if (const auto start = FindArg(args, kHandStart)) hand->SetPosition(start->GetPosition());
    // The swipe runs from where the hand stands now, so the start has to be set first. Without an
    // end the hand stays still.
    if (const auto end = FindArg(args, kHandEnd)) {
        Engine::Tweens::Move(hand, end->GetPosition(), kSwipeSeconds)
            .SetEase(Engine::Ease::Linear)
            .SetLoops(Engine::kEndless);
    }
}

void GuideWordItem::Describe(Engine::Fields<GuideWordItem>& fields) {
    fields.Optional("buttonOk", &GuideWordItem::buttonOk);
}

void MyGuideWordsPanel::Describe(Engine::Fields<MyGuideWordsPanel>& fields) {
    fields.Inherit<AbstractPanel>();
    fields.Required("m_ObjGuide", &MyGuideWordsPanel::m_ObjGuide);
    fields.Required("m_TxtTip", &MyGuideWordsPanel::m_TxtTip);
    fields.Optional("m_OffsetPos", &MyGuideWordsPanel::m_OffsetPos);
    fields.Optional("m_MoveToPos", &MyGuideWordsPanel::m_MoveToPos);
}

void MyGuideWordsPanel::OnPanelOpen(const Args& args) {
    GuideAnimPanel::OnPanelOpen(args);
    m_ObjGuide->SetActive(args.size() > kKey);
    if (args.size() <= kKey) return;

    const auto isGiven = [&](std::size_t index) {
        // The text "null" skips an argument but keeps those after it in place: with "null" for the
        // anchor and "0|50|0" for the offset, the target stays as it was and only the offset
        // changes.
        return args.size() > index && GuideParam::Text(args, index) != "null";
    };
    m_TxtTip->SetText(TDLanguageTable::Get(GuideParam::Text(args, kKey)));
    if (isGiven(kAnchor)) m_Target = FindArg(args, kAnchor);
    if (isGiven(kOffset)) m_OffsetPos = GuideParam::Offset(args, kOffset);
    // Drops what the marker holds from an earlier opening before the bubble is placed for the new
    // arguments.
    m_Marker.Forget();
    Place();
}

void MyGuideWordsPanel::Place() { m_Marker.Follow(m_ObjGuide, m_Target, m_OffsetPos, m_MoveToPos, kBubbleReach); }

void SimpleGuideHandPanel::Describe(Engine::Fields<SimpleGuideHandPanel>& fields) {
    fields.Inherit<AbstractPanel>();
    fields.Required("m_TrsGuide", &SimpleGuideHandPanel::m_TrsGuide);
}

void SimpleGuideHandPanel::OnPanelOpen(const Args& args) {
    // The kind of place, the place and the offset are needed together; with fewer, the hand stays
    // where it was.
    if (args.size() < 3) return;
    const auto place = args.Get<Vector3>(1);
    // True means a point in the scene, seen through the main camera and turned into a UI position.
    // False means that the point can be used as it is.
    if (args.Get<bool>(0)) {
        CustomExtensions::ScenePosition2UIPosition(Engine::Camera::GetMain(), UIMgr::S()->uiRoot()->uiCamera(), place,
                                                   m_TrsGuide);
    } else {
        m_TrsGuide->SetPosition(place);
    }
    // Added after the conversion, so the offset is in the hand's local UI units, whichever kind of
    // place was given.
    m_TrsGuide->SetLocalPosition(m_TrsGuide->GetLocalPosition() + args.Get<Vector3>(2));
    // The object to follow and its offset are optional, and leaving one out keeps the current
    // value.
    m_TrsFollow = args.TryGet<Handle<SceneObject>>(3).value_or(m_TrsFollow);
    m_WorldOffset = args.TryGet<Vector3>(4).value_or(m_WorldOffset);
}

void SimpleGuideHandPanel::OnClose() {
    // Forgets both, or the next opening without a fourth argument would still follow the old
    // object.
    m_TrsFollow = nullptr;
    m_WorldOffset = {};
}

void SimpleGuideHandPanel::OnLateUpdate() {
    // While an object is followed, its position replaces the place and offset set at opening. Late
    // in the frame, the hand picks up movement made in the ordinary update.
    if (m_TrsFollow) m_TrsGuide->SetPosition(m_TrsFollow->GetPosition() + m_WorldOffset);
}

void MyGuideUpgradeButtonPanel::Describe(Engine::Fields<MyGuideUpgradeButtonPanel>& fields) {
    fields.Inherit<AbstractPanel>();
    fields.Optional("m_Atlas", &MyGuideUpgradeButtonPanel::m_Atlas);
    fields.Optional("m_BtnUpgrade", &MyGuideUpgradeButtonPanel::m_BtnUpgrade);
    fields.Optional("m_BtnUnlock", &MyGuideUpgradeButtonPanel::m_BtnUnlock);
    fields.Required("m_BtnClose", &MyGuideUpgradeButtonPanel::m_BtnClose);
}

void MyGuideUpgradeButtonPanel::OnUIInit() {
    GuideAnimPanel::OnUIInit();
    m_BtnClose->clicked.Add({this, &MyGuideUpgradeButtonPanel::OnClickClose});
}

void MyGuideUpgradeButtonPanel::OnPanelOpen(const Args& args) {
    GuideAnimPanel::OnPanelOpen({});
    // With fewer than two arguments the panel still opens, but no event goes out.
    if (args.size() < 2) return;
    // These are the parameters that UpgradeWeaponCommand passed on unchanged: a flag that is true
    // by default, then a whole number written as text.
    SendEvent(GuideButtonPosEvent{GuideParam::Flag(args, 0, true), Helper::String2Int(GuideParam::Text(args, 1))});
}

}  // namespace Torvane::Game
