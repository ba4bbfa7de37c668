#pragma once

#include <string>

#include "game/core/record/BasementSaveData.h"
#include "game/core/record/GameStoreSaveData.h"
#include "game/core/record/PropSaveData.h"

namespace Torvane::Game {

// The player's saved record, reached as PlayerInfoMgr::data().
//
// The public fields are the save file's. Read them freely; change them through the operations, which keep the limits,
// mark the record dirty and tell the game. Grant and spend through PropMgr, which also refreshes the top bar.
// An operation that answers false has changed nothing. Counters saturate, and no balance goes below zero.
class GameData : public IDataClass {
public:
    GameData();

    void Serialize(JsonArchive& json);

    void InitWithEmptyData() override;
    void OnDataLoadFinish() override;
    void ResetData();

    // Coins may be added or spent in an amount of 0; diamonds and stamina may not.
    const BigInteger& GetCoins() const { return m_GoldCount; }
    bool AddCoin(const BigInteger& add);
    bool UseCoin(const BigInteger& sub);
    int GetDiamond() const { return diamondCounts; }
    bool AddDiamond(int add);
    bool UseDiamond(int sub);
    // A type that isn't one of the three clips changes nothing.
    void AddClip(Define::PropType type, int add);
    bool UseClip(Define::PropType type, int sub);

    int GetSamina() const { return staminaCounts; }
    // A reward may take stamina above its cap; time never does.
    bool AddStamina(int add);
    bool AddSaminaByTime(int add);
    bool UseSamina(int sub);
    // Stores when the next point is due, `time` seconds of its minute having passed.
    void ResetRecoverStrengthTime(int time);
    // Seconds until then: negative once it has passed, and 0 when no moment is stored.
    int GetRecoverSaminaTime() const;
    // False while the moment is ahead; otherwise forgets it.
    bool CanGetOfflineRecoverSamina();

    const BigInteger& GetExp() const { return m_Exp; }
    const BigInteger& GetMaxExp() const { return m_MaxExp; }
    // Gains one level at most; what is left over waits for the next call.
    void AddExp(const BigInteger& exp);
    void CalculateMaxExp();
    // Moves on to the next day, or stays on the last.
    void AddMapLvl() { AddIdleLvl(1); }
    void AddIdleLvl(int add);

    // The free-coin offer's size in idle kills. It stays the same until the offer is taken.
    int CreateAdCoinCount();
    void CleanAdCoinCount();
    void SetFreeCoinCD();
    // Negative once the cooldown is over.
    int GetFreeCoinTime() const;

    // Ten minutes from now, whatever was left.
    void SetDoubleSpeedRemainTime();
    int GetDoubleSpeedRemainTime() const;
    // Fifteen minutes more, up to six hours.
    void SetDoubleIncomeRemainTime();
    int GetDoubleIncomeRemainTime() const;
    void ResetDoubleIncomeRemain() { strDoubleIncomeRemainTime.clear(); }
    // The double-income ads watched toward the diamond bonus.
    void SetActiveNodeCount();
    void ResetNodeCount();
    int GetActiveNodeCount() const { return activeAdNodeCount; }

    // Raises the factory to level 1, makes it the friend and grants its three items. The caller takes the price.
    void UnlcokBasement(int id);
    void ChooseFriend(int friendId);
    // Fills the first weapon slot, if it is empty.
    void UnlockNewWeapon(int weaponId);
    // Choosing the other slot's weapon swaps the two, and choosing a slot's own weapon changes nothing. The first slot
    // is never emptied, and its old weapon moves to the second when that is free.
    void ChooseWeapon1(int weaponId);
    void ChooseWeapon2(int weaponId);
    // Null for an empty slot.
    std::shared_ptr<BasementSaveData> GetChooseFriend() const { return basementDatas.GetData(chooseFriend); }
    std::shared_ptr<PropSaveData> GetChooseWeapon1() const { return propDatas.GetData(chooseWeapon1); }
    std::shared_ptr<PropSaveData> GetChooseWeapon2() const { return propDatas.GetData(chooseWeapon2); }

    // Gives the store's boxes their openings back, once on each calendar day.
    void ResetDailyParams();
    // Takes a time stamp only if it is later than the stored one.
    void SetLastPlayTime(const std::string& time);
    // Moves on to the next task. False once all are done.
    bool SetCurTaskID();
    void SetVibrateState(bool state);
    void CloseNewbie();

    const BigInteger& GetTokenCount() const { return m_GameToken; }
    void AddTokenCount(const BigInteger& count);
    void AddCashCount(float count);
    void AddCardTicket(int count);
    void SetMapBattleCD(bool isCD);
    int GetGoMapBattleTime() const;
    // False while the cooldown runs; otherwise forgets it.
    bool CanGoMapBattle();
    void SetOfflineRewardsTime();
    // Seconds since then, an hour at most.
    int GetOfflineRewardsTime() const;

    // Big amounts are decimal text, and the times are those of Moment.h.
    bool notNewbie = false;
    int cash = 0;  // In thousandths.
    std::string gameToken = "0";
    int cardTicket = 0;
    std::string lastPlayTimeString = "0";  // Milliseconds since 1970, in local time.
    bool vibrateFlag = true;
    int currentIdleLevel = 1;  // The day.
    int currentPlayerLevel = 1;
    std::string strMaxExp;
    std::string strExp;
    std::string strCoins;
    int diamondCounts = 0;
    int staminaCounts = Define::MAX_SAMINA;
    std::string strLastRecoverStaminaTime;
    int weaponClip = 0;
    int accessoriesClip = 0;
    int clothesClip = 0;
    std::string strNextMapLevelTime;
    int freeCoinCount = 0;
    std::string strNextFreeCoinTime;
    int chooseWeapon1 = Define::INVALID_ID;
    int chooseWeapon2 = Define::INVALID_ID;
    int chooseFriend = Define::INVALID_ID;  // A factory.
    bool isLose = false;
    PropSaveDatas propDatas;
    BasementSaveDatas basementDatas;
    GameStoreSaveDatas gameStoreDatas;
    std::string strOfflineRewardsTime;
    std::string strSpeedRemainTime;
    std::string strDoubleIncomeRemainTime;
    int activeAdNodeCount = 0;
    int curTaskID = 0;

private:
    void ReadAmounts();
    // Empties a weapon slot that holds no battle weapon of the player's, or the other slot's; forgets a friend that is
    // no factory; starts the tasks over from an id before the first.
    void CheckChoices();
    int* FindClipCounter(Define::PropType type);
    // Sets a saved value and marks the record dirty.
    template <class T>
    void Store(T& field, std::type_identity_t<T> value);
    void Store(BigInteger& amount, std::string& text, BigInteger value);

    BigInteger m_GameToken;
    BigInteger m_MaxExp;
    BigInteger m_Exp;
    BigInteger m_GoldCount;
};

}  // namespace Torvane::Game
