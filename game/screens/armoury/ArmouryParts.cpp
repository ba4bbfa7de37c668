/*
 * Holds the steps that several armoury screens share: a stat row with its gain, browsing between
 * unlocked factories, the answer to a purchase and the slide between two items. A factory sale
 * sends the purchase's result through Answer, which deals with a refusal, and plays a sound only
 * after a success. InfoSlide keeps a handle to its latest copy between calls, so a screen has to
 * keep the same InfoSlide while it browses.
 */
#include "game/screens/armoury/ArmouryParts.h"

#include <algorithm>
#include <ranges>

#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/core/combat/ValueItems.h"
#include "game/core/economy/PropMgr.h"
#include "game/core/economy/Purchases.h"
#include "game/core/record/PlayerInfoMgr.h"
#include "game/events/EventID.h"
#include "game/events/Events.h"
#include "game/screens/cards/ListItems.h"
#include "game/tables/TDBasement.h"
#include "game/widgets/PopupPanel.h"
#include "pellam/resources/audio/AudioMgr.h"
#include "pellam/tables/TDLanguage.h"

namespace Torvane::Game {

Handle<SceneObject> AddStatRow(Handle<SceneObject> pattern, Handle<SceneObject> list, const Engine::SpriteAtlas& icons,
                               const WapeonValueItem& stat) {
    const Handle<SceneObject> row = AddValueRow(pattern, list, icons, stat.icon, stat.name, stat.valueStr);
    // Patterns without an AddValue child are allowed and simply show no gain.
    if (const auto gain = row->Find("AddValue")) gain->GetComponent<Engine::Text>()->SetText(stat.nextLvAddStr);
    return row;
}

// Needs the unlocked factories in rising order of id. With 1, 3 and 4 unlocked, the next after 1
// is 3, the next after 4 goes round to 1, and the one before 1 is 4. With none unlocked the given
// id comes back.
int FindNeighbourFactory(int id, bool isNext) {
    const auto unlocked = PropMgr::S()->GetUnlockFriendData();
    if (unlocked.empty()) return id;
    // Factories can be unlocked in any order, so the neighbour may lie past locked ones, and the first one may still
    // be locked.
    if (isNext) {
        const auto after = std::ranges::find_if(unlocked, [id](const auto& factory) { return factory->id > id; });
        return (after == unlocked.end() ? unlocked.front() : *after)->id;
    }
    // Searched from the end, the first smaller id is also the nearest: from 4 it finds 3, where a
    // forward search would stop at 1.
    const auto backwards = unlocked | std::views::reverse;
    const auto before = std::ranges::find_if(backwards, [id](const auto& factory) { return factory->id < id; });
    return (before == backwards.end() ? unlocked.back() : *before)->id;
}

bool Answer(PurchaseResult result) {
    switch (result) {
        case PurchaseResult::Done: return true;
        case PurchaseResult::AtLimit: ShowRefusal(TDLanguageTable::Get("max_lv")); break;
        case PurchaseResult::TooFewCoins: ShowRefusal(TDLanguageTable::Get("not_enough_coin")); break;
        case PurchaseResult::TooFewClips: ShowRefusal(TDLanguageTable::Get("not_enough_clip")); break;
        default: break;
    }
    // Each result but Done ends here, so a caller can stop on false without looking at the reason.
    return false;
}

bool SellFactoryLevel(BasementSaveData& factory) {
    if (!Answer(BuyFactoryLevel(factory, FactoryCounter::Screen))) return false;
    // Asked after the purchase, so it judges the factory as the purchase left it.
    AudioMgr::S()->PlaySound(factory.IsUpStage() ? "sound_star" : "sound_upgrade");
    return true;
}

Handle<SceneObject> InfoSlide::Start(Handle<SceneObject> block, Handle<Engine::Button> last,
                                     Handle<Engine::Button> next, bool isNext) {
    constexpr float kDistance = 750;
    constexpr float kSeconds = 0.3f;
    const auto showArrows = [last, next](bool shown) {
        last->Object().SetActive(shown);
        next->Object().SetActive(shown);
    };
    // Hidden arrows keep the player from starting another slide, which would drop the copy while
    // it still moves.
    showArrows(false);
    // The end of a slide doesn't remove its copy. It stays off to the side until the next slide or
    // the screen's own DropCopy.
    DropCopy();
    m_CloneInfo = Engine::Instantiate(block, block->GetParent());
    m_CloneInfo->SetSiblingIndex(block->GetSiblingIndex());

    // For the next item the block jumps to 750 and slides to 0 while the copy leaves for -750; for
    // the previous one the signs are swapped. The block always comes to rest at x 0, so its layout
    // must have its place there.
    const float side = isNext ? kDistance : -kDistance;
    block->SetLocalPosition({side, block->GetLocalPosition().y, block->GetLocalPosition().z});
    // In real time, since the weapon choice opens these screens over a paused battle.
    Engine::Tweens::MoveLocal(m_CloneInfo, Engine::Axis::X, -side, kSeconds).SetRealTime();
    Engine::Tweens::MoveLocal(block, Engine::Axis::X, 0, kSeconds).SetRealTime().WhenDone({block, [showArrows] {
                                                                                               showArrows(true);
                                                                                           }});
    return m_CloneInfo;
}

}  // namespace Torvane::Game
