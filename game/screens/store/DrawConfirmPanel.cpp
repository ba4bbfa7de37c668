/*
 * Carries a box from its opening clip to the confirmed result through a chain of callbacks.
 * OnPanelOpen takes the arguments, InitPanel fills the panel, and PlayOpenBoxAnim ends in Present,
 * either at once or through its clip. The player then buys again at the reduced price or confirms,
 * which builds m_Seq: for a duplicate a fade and a burst of clip icons, and then the hiding of the
 * panel. As the panel is reused, InitPanel, ShowItem, PlaceButtons and Present bring back what
 * BreakIntoClips hid.
 */
#include "game/screens/store/DrawConfirmPanel.h"

#include <cmath>

#include "engine/animation/ClipPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "engine/ui/controls/Button.h"
#include "game/core/economy/PropMgr.h"
#include "game/core/economy/Purchases.h"
#include "game/core/economy/StoreMgr.h"
#include "game/core/record/PlayerInfoMgr.h"
#include "game/screens/cards/ListItems.h"
#include "game/screens/cards/WeaponSystemPropInfo.h"
#include "game/screens/home/TopInfoPanel.h"
#include "game/screens/store/BoxPurchase.h"
#include "game/screens/worldui/WorldUIPanel.h"
#include "pellam/resources/audio/AudioMgr.h"

namespace Torvane::Game {
namespace {

namespace Tweens = Engine::Tweens;

// These are positions in m_Atlas, so the template must list its atlases in the same order.
enum AtlasIndex { kIconAtlas, kWhiteIconAtlas, kFrameAtlas, kStatAtlas };

// Indexed by m_PropBaseQuality, which counts from 0.
constexpr std::string_view kBackgroundClips[] = {"green", "blue", "red"};
constexpr float kRedrawShare = 0.9f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kFlightSeconds = 1.5f;
constexpr int kMostFlyingClips = 10;

void ShowClipCounters(bool isShown) {
    if (const auto topBar = TopInfoPanel::S()) topBar->ShowClip(isShown);
}

}  // namespace

void DrawConfirmPanel::Describe(Engine::Fields<DrawConfirmPanel>& fields) {
    fields.Inherit<PopupPanel>();
    fields.Required("m_Atlas", &DrawConfirmPanel::m_Atlas);
    fields.Required("m_TxtNew", &DrawConfirmPanel::m_TxtNew);
    fields.Required("m_TxtStoreName", &DrawConfirmPanel::m_TxtStoreName);
    fields.Required("m_TxtStoreType", &DrawConfirmPanel::m_TxtStoreType);
    fields.Required("m_TxtDiaBeforeDis", &DrawConfirmPanel::m_TxtDiaBeforeDis);
    fields.Required("m_TxtDiaAfterDis", &DrawConfirmPanel::m_TxtDiaAfterDis);
    fields.Required("m_ImgStore", &DrawConfirmPanel::m_ImgStore);
    fields.Required("m_ImgStoreIcon", &DrawConfirmPanel::m_ImgStoreIcon);
    fields.Required("m_ImgGetStore", &DrawConfirmPanel::m_ImgGetStore);
    fields.Required("m_BtnConfirm", &DrawConfirmPanel::m_BtnConfirm);
    fields.Required("m_BtnRedraw", &DrawConfirmPanel::m_BtnRedraw);
    fields.Required("m_StarGo", &DrawConfirmPanel::m_StarGo);
    fields.Required("m_StarsRoot", &DrawConfirmPanel::m_StarsRoot);
    fields.Required("m_OpenBoxBg", &DrawConfirmPanel::m_OpenBoxBg);
    fields.Required("m_PanelBg", &DrawConfirmPanel::m_PanelBg);
    fields.Required("m_OpenBoxAnim", &DrawConfirmPanel::m_OpenBoxAnim);
    fields.Required("m_OpenBoxBgAnim", &DrawConfirmPanel::m_OpenBoxBgAnim);
    fields.Required("m_ResultAnim", &DrawConfirmPanel::m_ResultAnim);
    fields.Required("m_PropInfo", &DrawConfirmPanel::m_PropInfo);
}

int DrawConfirmPanel::GetRedrawPrice(int price) {
    // A price of 288 gives 259.2 and so 259, while 284 gives 255.6 and so 256.
    return static_cast<int>(std::lround(static_cast<float>(price) * kRedrawShare));
}

void DrawConfirmPanel::OnUIInit() {
    PopupPanel::OnUIInit();
    m_BtnConfirm->clicked.Add({this, &DrawConfirmPanel::OnClickConfirm});
    m_BtnRedraw->clicked.Add({this, &DrawConfirmPanel::OnClickRedraw});
    // Read once, before PlaceButtons can move the button to the middle; read at a later opening,
    // the centred place could be taken for this one.
    m_beginLocalPostion = m_BtnConfirm->Object().GetLocalPosition();
}

void DrawConfirmPanel::OnPanelOpen(const Args& args) {
    PopupPanel::OnPanelOpen(args);
    // All four arguments are needed. With fewer, the panel neither fills itself nor plays the box.
    if (args.size() <= 3) return;
    m_PropBaseConfig = args.Get<std::shared_ptr<const TDPropBase>>(0);
    m_ItemId = args.Get<int>(1);
    m_Star = args.Get<int>(2);
    m_IsHas = args.Get<bool>(3);
    m_GameStoreConfig = TDGameStoreTable::GetData(m_ItemId);
    m_Data = PlayerInfoMgr::data()->gameStoreDatas.GetData(m_ItemId);
    // This comes before the animation, which picks its background by the m_PropBaseQuality that
    // ShowItem sets.
    InitPanel();
    PlayOpenBoxAnim();
}

void DrawConfirmPanel::OnClose() {
    PopupPanel::OnClose();
    // A sequence still running would otherwise go on to its burst or its hiding after the panel
    // has closed.
    m_Seq.Kill();
    ShowClipCounters(false);
}

void DrawConfirmPanel::InitPanel() {
    // A video's late reward can arrive while the last result is still being put away.
    m_Seq.Kill();
    // Undoes the fade of BreakIntoClips. The sequence has to be killed first, or its fade would go
    // on lowering these values.
    for (const auto& graphic : GetItemGraphics()) graphic->SetAlpha(1);

    // The price shown is kept, because OnClickRedraw pays this same amount.
    m_DisPrice = GetRedrawPrice(m_GameStoreConfig->price());
    m_TxtDiaBeforeDis->SetText(Base::ToString(m_GameStoreConfig->price()));
    m_TxtDiaAfterDis->SetText(Base::ToString(m_DisPrice));
    PlaceButtons();
    ShowItem();
}

void DrawConfirmPanel::ShowItem() {
    const TDPropBase& item = *m_PropBaseConfig;
    m_TxtNew->SetText(m_IsHas ? "HAS !" : "NEW !");
    m_TxtStoreName->SetText(item.name());
    m_TxtStoreType->SetText(item.typeName());

    // A uniform has no icons of its own: it is pictured on its soldier.
    const auto icon = m_Atlas.at(kIconAtlas)->Find(item.res());
    m_ImgStore->SetSprite(icon ? icon : PropMgr::S()->GetRoleIconSprite(item.iD()));
    m_ImgStoreIcon->SetSprite(m_Atlas.at(kWhiteIconAtlas)->Find(item.whiteRes()));
    // An item without a white icon switches the image off instead of leaving it on with no
    // picture.
    m_ImgStoreIcon->SetEnabled(m_ImgStoreIcon->GetSprite() != nullptr);
    // Quality 1 becomes 0, the number that both the frame's name and the background clips start
    // from.
    m_PropBaseQuality = static_cast<int>(QualityOfId(item.iD())) - 1;
    m_ImgGetStore->SetSprite(m_Atlas.at(kFrameAtlas)->Find(Format("qianji_system_panel_{0}@2x", m_PropBaseQuality)));

    // The stars of the previous result go first, or a redraw would add its own to them.
    DestroyChildren(*m_StarsRoot);
    for (int i = 0; i < m_Star; ++i) AddListItem(m_StarGo, m_StarsRoot);
    m_StarsRoot->SetActive(true);
    m_PropInfo->Init(m_Atlas.at(kStatAtlas), item.iD(), m_Star);
}

void DrawConfirmPanel::PlaceButtons() {
    const int isAdItem = m_GameStoreConfig->isAdItem();
    // Only 0 and 1 are handled: 0 shows both buttons, 1 shows the confirm button alone. Another
    // value leaves the buttons as they are.
    if (isAdItem != 0 && isAdItem != 1) return;
    const bool offersRedraw = isAdItem == 0;
    m_BtnRedraw->Object().SetActive(offersRedraw);
    // Without the redraw button beside it, the confirm button moves to x 0 and keeps its height
    // and depth.
    m_BtnConfirm->Object().SetLocalPosition(
        {offersRedraw ? m_beginLocalPostion.x : 0, m_beginLocalPostion.y, m_beginLocalPostion.z});
}

void DrawConfirmPanel::PlayOpenBoxAnim() {
    const std::optional<int> look = BoxClipNumber(m_GameStoreConfig->productQuality());
    // A box without an opening clip goes straight to its result.
    if (!look) return Present();

    m_OpenBoxBg->SetActive(true);
    // The background follows the quality of the item, not of the box: an index of 1 plays "blue".
    // An index outside the table starts no background clip.
    if (m_PropBaseQuality >= 0 && m_PropBaseQuality < std::ssize(kBackgroundClips)) {
        m_OpenBoxBgAnim->Play(kBackgroundClips[m_PropBaseQuality], true);
    }
    // A box of quality 3 plays "open-1". Present is handed over as the callback, so the cover
    // stays up until the clip has run.
    m_OpenBoxAnim->Play(Format("open-{0}", *look), false, {this, &DrawConfirmPanel::Present});
}

void DrawConfirmPanel::Present() {
    m_OpenBoxBg->SetActive(false);
    // BreakIntoClips switches this button off, and a panel that is opened again needs it back. The
    // redraw button is left to PlaceButtons.
    m_BtnConfirm->Object().SetActive(true);
    m_ResultAnim->Play("reveal");
    AudioMgr::S()->PlaySound(m_IsHas ? "sound_card" : "sound_unlock");
}

void DrawConfirmPanel::OnClickRedraw() {
    // m_Data is empty when the player's record has no entry for the box, and then the click does
    // nothing.
    if (m_Data) ExplainStoreRefusal(BuyBox(m_GameStoreConfig, m_Data, m_DisPrice));
}

void DrawConfirmPanel::OnClickConfirm() {
    m_Seq = Tweens::MakeSequence();
    // The clips' steps must be in the sequence before the hiding is added, so that the panel goes
    // away after them. A new item has no such steps and hides directly.
    if (m_IsHas) BreakIntoClips();
    m_Seq.Call({this, &DrawConfirmPanel::HideSelfWithAnim});
}

void DrawConfirmPanel::BreakIntoClips() {
    ShowClipCounters(true);
    m_BtnConfirm->Object().SetActive(false);
    m_BtnRedraw->Object().SetActive(false);
    m_StarsRoot->SetActive(false);
    // The fades are all placed at time 0, so the parts vanish together and not one after another.
    for (const auto& graphic : GetItemGraphics()) m_Seq.At(0, Tweens::Fade(graphic, 0, kFadeSeconds));

    // The flying icons number the three kinds of clip from 1.
    const int clipType = StoreMgr::S()->GetClipTypeByResultId(m_PropBaseConfig->iD());
    // ClipRoleWeapon itself gives 1, and the type after it 2.
    const int kind = clipType - static_cast<int>(Define::PropType::ClipRoleWeapon) + 1;
    // This limits only the icons that fly. The clips themselves were granted before the panel
    // opened, so 25 of them would show as 10.
    const int count = std::min(StoreMgr::GetClipByStar(m_Star), kMostFlyingClips);
    const auto burst = [this, kind, count] {
        AudioMgr::S()->PlaySound("sound_diamond");
        const auto worldUI = WorldUIPanel::S();
        if (worldUI) worldUI->AllocateClipUIRandom(m_ImgStore->Object().GetPosition(), kind, count);
    };
    // The wait gives the icons time to fly before the hiding that OnClickConfirm adds next. The
    // burst runs after this method has returned, which is why it holds copies of kind and count.
    m_Seq.Call({this, burst}).Wait(kFlightSeconds);
}

std::vector<Handle<Engine::Graphic>> DrawConfirmPanel::GetItemGraphics() const {
    return {m_ImgStore, m_ImgGetStore, m_ImgStoreIcon, m_TxtStoreType, m_TxtStoreName};
}

}  // namespace Torvane::Game
