#pragma once

#include <memory>

#include "game/Common.h"
#include "pellam/kernel/BigInteger.h"

namespace Torvane::Game {

class BasementSaveData;
class GameStoreSaveData;
class PropSaveData;
class TDGameStore;
class TDLevel;

// What came of a purchase. Nothing was spent or changed unless it is Done or ForVideo.
enum class PurchaseResult {
    Done,
    ForVideo,       // A box whose free moment has come: it opens once the video has been watched.
    AtLimit,        // The last level or star, a factory already unlocked, or a box whose openings of the day are used.
    Locked,         // A level of a factory that isn't unlocked yet: only unlocking grants its items.
    NothingToGive,  // A box before any factory is unlocked.
    TooFewCoins,
    TooFewDiamonds,
    TooFewStamina,
    TooFewClips,
};

// Everything that the player buys, one function for each thing. Each checks, spends through PropMgr, changes the
// record and sends the events that keep the screens and the world in step, in that order, and answers what happened.
// The screen that sells it keeps only the words of a refusal, the sound and the effect. All on the main thread.

// A locked factory, for its unlock price in coins: level 1, the friend chosen, its three items granted.
PurchaseResult UnlockFactory(BasementSaveData& factory);

// Where a factory's next level is sold. The two places announce it differently, and each is heard: the factory's own
// panel in the world shows the new level by itself, so its sale is announced as an unlock without a factory, on which
// the home screen looks for a step of the tutorial to offer; a screen's sale names the factory instead, so that the
// factory's panel in the world (and any card of it) shows the new level.
enum class FactoryCounter { World, Screen };
PurchaseResult BuyFactoryLevel(BasementSaveData& factory, FactoryCounter counter);

// The coins that a weapon's next level costs.
BigInteger WeaponLevelPrice(const PropSaveData& weapon);
PurchaseResult BuyWeaponLevel(PropSaveData& weapon);

// Whether the weapon has the clips for its next star. The star panel asks first; the star itself is raised a little
// later, behind the panel that shows it, and that asks again. A weapon at the last star needs more clips than anyone
// has, but should it have them, raising counts as done and changes nothing, as the record's Advance has it.
PurchaseResult CanRaiseStar(const PropSaveData& weapon);
PurchaseResult RaiseStar(PropSaveData& weapon);

// The stamina that a battle of that day costs, and paying it. The caller starts the battle.
int BattleStaminaPrice(const TDLevel& day);
PurchaseResult PayForBattle(const TDLevel& day);

// A box of the store: for a video once its free moment has come, and otherwise for `price` diamonds. The openings of
// the day and what the box can give are checked before either is asked for. A watched video opens the box even if the
// store has closed since. The redraw of a drawn box comes here too. It is offered only for boxes that open on a timer,
// whose count of the day no opening lowers, so the count doesn't refuse one.
PurchaseResult BuyBox(std::shared_ptr<const TDGameStore> config, std::shared_ptr<GameStoreSaveData> data, int price);
// A pack of coins for diamonds.
PurchaseResult BuyCoinPack(int price, const BigInteger& coins);

}  // namespace Torvane::Game
