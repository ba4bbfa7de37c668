#pragma once

#include <memory>
#include <vector>

#include "game/Common.h"
#include "game/enums/Define.h"
#include "pellam/kernel/BigInteger.h"
#include "pellam/kernel/MonoSingleton.h"

namespace Engine {
class Sprite;
class SpriteAtlas;
}  // namespace Engine

namespace Pellam {
class ResLoader;
}

namespace Torvane::Game {

class BasementSaveData;
class PropSaveData;
class TDPropBase;

// The one way to grant and spend what the player owns. It also brings stamina back over time, and knows the items'
// pictures. Grants to 32-bit counters saturate.
class PropMgr final : public TMonoSingleton<PropMgr> {
public:
    // Loads the atlases, and makes sure that the player has the starter weapon.
    void Init();

    // These take the counter types, Coin to ClipRoleClothes; any other type or a negative count gives false.
    // `refresh` tells the top bar, which spending always does. Spending more than the balance gives false.
    bool AddPropByType(Define::PropType type, const BigInteger& count, bool refresh = true);
    bool UsePropByType(Define::PropType type, const BigInteger& count);
    // Grants an item of any type. False for an unknown id, a negative count, or an item already owned at that star.
    bool AddPropById(int id, const BigInteger& count, int star = 1, bool refresh = true);
    // Grants copies of a battle weapon. Each that neither adds it nor raises its star becomes one of its clips; the
    // answer is false when all did.
    bool AddWeaponById(int id, const BigInteger& count, int star);

    // By rising id.
    std::vector<std::shared_ptr<PropSaveData>> GetHavePropsByType(Define::PropType type) const;
    // The rows that the player doesn't own, in table order.
    std::vector<std::shared_ptr<const TDPropBase>> GetLockPropsByType(Define::PropType type) const;
    std::vector<std::shared_ptr<BasementSaveData>> GetUnlockFriendData() const;
    std::vector<std::shared_ptr<BasementSaveData>> GetLockFriendData() const;

    // Null where there is no such picture. Clothes have only the role icon.
    std::shared_ptr<Engine::Sprite> GetIconSprite(int id) const;
    std::shared_ptr<Engine::Sprite> GetIconWhiteSprite(int id) const;
    std::shared_ptr<Engine::Sprite> GetRoleIconSprite(int id) const;
    // A card's frame, its glow, and the plate behind a quality's name.
    std::shared_ptr<Engine::Sprite> GetPropCardBg(Define::PropQuality quality) const;
    std::shared_ptr<Engine::Sprite> GetPropCardBg2(Define::PropQuality quality) const;
    std::shared_ptr<Engine::Sprite> GetPropCardBg3(Define::PropQuality quality) const;

    // Seconds until the next point of stamina.
    int leftTime() const { return m_LeftTime; }
    // Starts the minute that earns a point, `passedSeconds` into it.
    void StartRecoverSamina(int passedSeconds);
    void StopAutoRecover();
    // The timer's tick, counted in seconds from the start.
    void DoAutoRecover(int count);
    // Credits the points that fell due while the game was away, and goes on with the minute that is running.
    void ResetOfflineSamina();

private:
    using Atlas = std::shared_ptr<Engine::SpriteAtlas>;

    void LoadAtlases();

    std::shared_ptr<ResLoader> m_PropLoader;
    Atlas weaponAtlas;
    Atlas weaponWhiteAtlas;
    Atlas propAtlas;
    Atlas roleAtlas;
    Atlas propbgAtlas;
    int m_Timer = Define::INVALID_ID;
    int m_LeftTime = 0;
    int m_LeftTimeOffset = 0;
    bool isAiutoRecover = false;
};

}  // namespace Torvane::Game
