#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/Common.h"
#include "game/events/Events.h"
#include "pellam/kernel/BigInteger.h"

namespace Engine {
class Button;
class ClipPlayer;
class Image;
class SpriteAtlas;
class Text;
}  // namespace Engine

namespace Torvane::Game {

class GameStoreSaveData;
class TDGameStore;

// One offer on the store's shelves: its backing, its price and its buy button. It refreshes once a second.
class StoreItem : public Engine::Component {
public:
    // The offers' own art, the diamond icon and the ad icon, in that order.
    using Atlases = std::vector<std::shared_ptr<Engine::SpriteAtlas>>;

    static void Describe(Engine::Fields<StoreItem>& fields);

    virtual void Init(std::shared_ptr<GameStoreSaveData> data, const Atlases& atlases);
    virtual void UpdatePrice();
    virtual void OnClickBuy() {}

protected:
    void OnUpdate() override;

    Handle<Engine::Button> m_BtnBuy;
    Handle<Engine::Image> m_ImgBgRes;
    Handle<Engine::Image> m_ImgBarRes;
    Handle<Engine::Image> m_ImgIconRes;  // A box has none.
    Handle<Engine::Text> m_TxtPrice;
    std::shared_ptr<const TDGameStore> m_GameStoreConfig;
    std::shared_ptr<GameStoreSaveData> m_Data;
    int m_ItemId = 0;
    int m_ProductType = 0;
    int m_ProductQuality = 0;
    int m_Price = 0;
    float m_UpdteTime = 0;  // Until the next refresh.
    std::string m_ItemIconType;
};

// A box of equipment. The plainest opens for a video a few times a day; the others cost diamonds until their timer
// has run out, and then a video.
class StoreBoxItem final : public StoreItem {
public:
    static void Describe(Engine::Fields<StoreBoxItem>& fields);

    void Init(std::shared_ptr<GameStoreSaveData> data, const Atlases& atlases) override;
    void UpdatePrice() override;
    void OnClickBuy() override;

private:
    void OnUpdate() override;
    void OnDestroy() override;
    void OnPurchaseItemFinish(const PurchaseItemFinishEvent& event);
    void ShowAvailability();

    Handle<Engine::Image> m_ImgAdOrDiamond;
    Handle<Engine::Text> m_TxtItemName;
    Handle<Engine::Text> m_TxtStar;
    Handle<Engine::Text> m_TxtTips;
    Handle<Engine::Text> m_TxtTimeOrCountRemain;
    Handle<Engine::ClipPlayer> m_SkeletonAnim;
    Handle<SceneObject> m_ObjAdFace;  // The button's colour while it asks for a video.
    Handle<SceneObject> m_ObjReady;   // Takes the place of a timer that has run out.
    Atlases m_AtlasList;
    Subscriptions m_Events;
};

// A pack of coins for diamonds. Its size follows the day on which the store was opened.
class StoreCashItem final : public StoreItem {
public:
    static void Describe(Engine::Fields<StoreCashItem>& fields);

    void Init(std::shared_ptr<GameStoreSaveData> data, const Atlases& atlases) override;
    void OnClickBuy() override;

private:
    Handle<Engine::Text> m_TxtItemTime;
    Handle<Engine::Text> m_TxtItemCash;
    BigInteger m_AddCoin;
    int m_ItemTime = 0;  // The seconds of income that it is worth.
};

}  // namespace Torvane::Game
