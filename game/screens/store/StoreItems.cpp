/*
 * Fills the store's offers from their table rows and saved data, keeps them current and passes
 * clicks on to the purchase functions. StoreItem::Init does the shared part and has to run first,
 * because the derived classes read the config that it sets. From then on one countdown paces the
 * refreshes of base and derived class alike, and a finished purchase brings the next one forward.
 * A click ends in BuyBox or BuyCoinPack, and ExplainStoreRefusal words a refusal.
 */
#include "game/screens/store/StoreItems.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/app/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/core/economy/Purchases.h"
#include "game/core/economy/ValueExtensions.h"
#include "game/core/helpers/BigIntToShortHelper.h"
#include "game/core/record/PlayerInfoMgr.h"
#include "game/events/EventID.h"
#include "game/events/Events.h"
#include "game/screens/store/BoxPurchase.h"
#include "game/screens/worldui/WorldUIPanel.h"
#include "game/tables/TDGameStore.h"
#include "game/widgets/PopupPanel.h"
#include "pellam/resources/audio/AudioMgr.h"

namespace Torvane::Game {
namespace {

// Positions in the atlas list that Init receives, so the list must keep this order.
enum AtlasIndex { kOfferAtlas, kDiamondAtlas, kAdAtlas };

// A box of this quality is limited by a daily count, the others by a timer.
constexpr int kDailyBoxQuality = 1;
constexpr float kRefreshSeconds = 1;
constexpr float kPackJump = 0.2f;
constexpr float kPackJumpSeconds = 0.4f;

}  // namespace

void StoreItem::Describe(Engine::Fields<StoreItem>& fields) {
    fields.Required("m_BtnBuy", &StoreItem::m_BtnBuy);
    fields.Required("m_ImgBgRes", &StoreItem::m_ImgBgRes);
    fields.Required("m_ImgBarRes", &StoreItem::m_ImgBarRes);
    fields.Optional("m_ImgIconRes", &StoreItem::m_ImgIconRes);
    fields.Required("m_TxtPrice", &StoreItem::m_TxtPrice);
}

void StoreItem::Init(std::shared_ptr<GameStoreSaveData> data, const Atlases& atlases) {
    // Each call adds a handler, so Init is meant to run once per item; StorePanel makes new items
    // instead of filling old ones again.
    m_BtnBuy->clicked.Add({this, &StoreItem::OnClickBuy});
    m_Data = std::move(data);
    m_GameStoreConfig = TDGameStoreTable::GetData(m_Data->id);
    m_ItemId = m_GameStoreConfig->iD();
    m_ProductType = m_GameStoreConfig->productType();
    m_ProductQuality = m_GameStoreConfig->productQuality();
    m_Price = m_GameStoreConfig->price();
    m_ItemIconType = m_GameStoreConfig->iconResType();

    // This call is virtual. For a box it reaches the override that reads m_Data, so the fields
    // above must be set by now.
    UpdatePrice();
    m_ImgBgRes->SetSprite(atlases.at(kOfferAtlas)->Find(Format("store_Bg@2x_{0}", m_ProductQuality)));
    m_ImgBarRes->SetSprite(atlases.at(kOfferAtlas)->Find(Format("store_Bar@2x_{0}", m_ProductQuality)));
}

void StoreItem::UpdatePrice() { m_TxtPrice->SetText(Base::ToString(m_Price)); }

void StoreItem::OnUpdate() {
    // The countdown starts at 0, so the first update refreshes at once and the following ones
    // about a second apart.
    if (m_UpdteTime <= 0) {
        UpdatePrice();
        m_UpdteTime = kRefreshSeconds;
    }
    m_UpdteTime -= Engine::Time::Delta();
}

void StoreBoxItem::Describe(Engine::Fields<StoreBoxItem>& fields) {
    fields.Inherit<StoreItem>();
    fields.Required("m_ImgAdOrDiamond", &StoreBoxItem::m_ImgAdOrDiamond);
    fields.Required("m_TxtItemName", &StoreBoxItem::m_TxtItemName);
    fields.Required("m_TxtStar", &StoreBoxItem::m_TxtStar);
    fields.Required("m_TxtTips", &StoreBoxItem::m_TxtTips);
    fields.Required("m_TxtTimeOrCountRemain", &StoreBoxItem::m_TxtTimeOrCountRemain);
    fields.Required("m_SkeletonAnim", &StoreBoxItem::m_SkeletonAnim);
    fields.Required("m_ObjAdFace", &StoreBoxItem::m_ObjAdFace);
    fields.Required("m_ObjReady", &StoreBoxItem::m_ObjReady);
}

void StoreBoxItem::Init(std::shared_ptr<GameStoreSaveData> data, const Atlases& atlases) {
    StoreItem::Init(std::move(data), atlases);
    // Kept because ShowAvailability looks up a sprite at every refresh, long after Init has
    // returned.
    m_AtlasList = atlases;
    m_TxtItemName->SetText(m_GameStoreConfig->name());
    m_TxtStar->SetText(m_GameStoreConfig->star());
    // Quality 3 plays "idle-1" and quality 1 plays "idle-3"; a box of another quality starts no
    // clip.
    if (const auto look = BoxClipNumber(m_ProductQuality)) m_SkeletonAnim->Play(Format("idle-{0}", *look), true);
    ShowAvailability();
    m_Events.Listen(this, &StoreBoxItem::OnPurchaseItemFinish);
}

// Ends the subscription made in Init, so that no purchase event reaches an item that is gone.
void StoreBoxItem::OnDestroy() { m_Events.Clear(); }

// Makes the next OnUpdate refresh the box instead of letting it show old figures for up to a
// second.
void StoreBoxItem::OnPurchaseItemFinish(const PurchaseItemFinishEvent& /*event*/) { m_UpdteTime = 0; }

void StoreBoxItem::UpdatePrice() {
    StoreItem::UpdatePrice();
    // Replaces the diamond price that the base has just written.
    if (m_Data->GetBoxRemainTime() == 0) m_TxtPrice->SetText("FREE");
}

void StoreBoxItem::OnUpdate() {
    // This must come before the base's update, which sets the countdown back and would hide that a
    // refresh was due.
    if (m_UpdteTime <= 0) ShowAvailability();
    StoreItem::OnUpdate();
}

void StoreBoxItem::ShowAvailability() {
    const int seconds = m_Data->GetBoxRemainTime();
    const bool isDaily = m_ProductQuality == kDailyBoxQuality;
    // A daily box never counts as timed out, even at 0 seconds, so its count stays visible.
    const bool isTimerOver = !isDaily && seconds == 0;
    m_TxtTips->SetText(isDaily ? "Remaining Today" : "Free After");
    // A daily box shows its saved count against its maximum, such as 2/5. For the others 5400
    // seconds read 01H30M, and seconds short of a full minute are dropped.
    m_TxtTimeOrCountRemain->SetText(isDaily ? Format("{0}/{1}", m_Data->curItemAdNum, m_GameStoreConfig->itemMaxAdNum())
                                            : Format("{0:D2}H{1:D2}M", seconds / 3600, seconds % 3600 / 60));
    m_TxtTimeOrCountRemain->Object().SetActive(!isTimerOver);
    m_ObjReady->SetActive(isTimerOver);

    const bool isForVideo = isDaily || isTimerOver;
    m_ObjAdFace->SetActive(isForVideo);
    m_ImgAdOrDiamond->SetSprite(isForVideo ? m_AtlasList.at(kAdAtlas)->Find("qianji_icon_ad_2@2x")
                                           : m_AtlasList.at(kDiamondAtlas)->Find("qianji_icon_zuanshi_2@2x"));
}

// DrawConfirmPanel presents what a box gave, so only a refusal needs handling here.
void StoreBoxItem::OnClickBuy() { ExplainStoreRefusal(BuyBox(m_GameStoreConfig, m_Data, m_Price)); }

void StoreCashItem::Describe(Engine::Fields<StoreCashItem>& fields) {
    fields.Inherit<StoreItem>();
    fields.Required("m_TxtItemTime", &StoreCashItem::m_TxtItemTime);
    fields.Required("m_TxtItemCash", &StoreCashItem::m_TxtItemCash);
}

void StoreCashItem::Init(std::shared_ptr<GameStoreSaveData> data, const Atlases& atlases) {
    StoreItem::Init(std::move(data), atlases);
    m_ItemTime = m_GameStoreConfig->count();
    // Worked out once, so the amount on the label is the one that a click hands to BuyCoinPack,
    // even if the idle level has changed since.
    m_AddCoin = ValueExtensions::PurchaseStoreCoin(m_ItemTime, PlayerInfoMgr::data()->currentIdleLevel);
    m_TxtItemTime->SetText(m_GameStoreConfig->time());
    m_TxtItemCash->SetText(BigIntToShortHelper::BigToShortString(m_AddCoin));
    m_ImgIconRes->SetSprite(atlases.at(kOfferAtlas)->Find(m_GameStoreConfig->iconRes()));
}

void StoreCashItem::OnClickBuy() {
    const PurchaseResult result = BuyCoinPack(m_Price, m_AddCoin);
    if (result != PurchaseResult::Done) return ExplainStoreRefusal(result);
    if (const auto worldUI = WorldUIPanel::S()) worldUI->AllocateCoinUIRandom(Object().GetPosition());
    AudioMgr::S()->PlaySound("sound_coin");
    // Finishes a jump that is still running, so that a quick second purchase starts from the
    // icon's normal size and not from a half-grown one.
    Engine::Tweens::CompleteAll(m_ImgIconRes->GetObject());
    Engine::Tweens::PunchScale(m_ImgIconRes->GetObject(), Vector3(kPackJump), kPackJumpSeconds);
}

}  // namespace Torvane::Game
