/*
 * Turns grants and payments into changes of the record that PlayerInfoMgr holds, and announces
 * counter changes with PropCountEvent. Counters go through AddPropByType and UsePropByType, owned
 * items through AddPropById and AddWeaponById into the item list. Stamina recovery is a loop over
 * shared timer fields: StartRecoverSamina sets up a cycle and posts the timer, DoAutoRecover
 * counts it down, credits the point and starts the next cycle until stamina is full. The pictures
 * come from atlases that Init loads; before that, the lookups give null.
 */
#include "game/core/economy/PropMgr.h"

#include <algorithm>
#include <limits>

#include "engine/app/Prefs.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/core/record/Moment.h"
#include "game/core/record/PlayerInfoMgr.h"
#include "game/events/EventID.h"
#include "game/events/Events.h"
#include "game/tables/TDPropBase.h"
#include "pellam/kernel/Timer.h"
#include "pellam/resources/ResLoader.h"

namespace Torvane::Game {
namespace {

using Define::PropType;
using Engine::Sprite;

constexpr int kMostCount = std::numeric_limits<int>::max();
constexpr int kCycle = Define::RECOVERY_SAMINA_TIME;

// For counts that aren't negative.
int Saturate(const BigInteger& count) { return count > kMostCount ? kMostCount : BigInteger::ToInt32(count); }

bool IsStaminaFull() { return PlayerInfoMgr::data()->GetSamina() >= Define::MAX_SAMINA; }

// Coins are a BigInteger and go first, without a limit. The other balances are ints, so a price
// above 2147483647 is refused rather than saturated: cut down to the limit, it could be paid by a
// full balance that doesn't cover it.
bool Spend(PropType type, const BigInteger& count) {
    GameData& data = *PlayerInfoMgr::data();
    if (type == PropType::Coin) return data.UseCoin(count);
    if (count > kMostCount) return false;
    if (type == PropType::Diamond) return data.UseDiamond(Saturate(count));
    if (type == PropType::Stamina) return data.UseSamina(Saturate(count));
    return data.UseClip(type, Saturate(count));
}

std::shared_ptr<Sprite> FindSprite(const std::shared_ptr<Engine::SpriteAtlas>& atlas, std::string_view name) {
    return atlas ? atlas->Find(name) : nullptr;
}

bool HasWeaponIcon(PropType type) { return Define::IsOwnedItem(type) && type != PropType::RoleClothes; }

std::vector<std::shared_ptr<BasementSaveData>> ListFactories(bool unlocked) {
    auto factories = PlayerInfoMgr::data()->basementDatas.saveDatas();
    // A level above 0 means unlocked. Only this local list is trimmed, but its pointers are shared
    // with the record, so a caller that changes a factory changes the saved one.
    std::erase_if(factories, [unlocked](const auto& factory) { return (factory->lv > 0) != unlocked; });
    return factories;
}

}  // namespace

void PropMgr::Init() {
    // The atlases load once; the checks of the starter weapon below run on each call.
    if (!m_PropLoader) LoadAtlases();

    // The record decides, not this key: the preferences can outlive a lost save.
    Engine::Prefs::SetInt("FirstInitProp", 1);
    GameData& data = *PlayerInfoMgr::data();
    if (!data.propDatas.HaveProp(Define::STARTER_WEAPON_ID)) AddPropById(Define::STARTER_WEAPON_ID, 1);
    // The first slot may be empty after a fresh start or a repaired save. Choosing moves the starter out of the second
    // slot rather than into both.
    if (!data.GetChooseWeapon1()) data.ChooseWeapon1(Define::STARTER_WEAPON_ID);
}

void PropMgr::LoadAtlases() {
    m_PropLoader = ResLoader::Allocate("PropMgr");
    propAtlas = m_PropLoader->LoadSync<Engine::SpriteAtlas>("PropProp");
    weaponAtlas = m_PropLoader->LoadSync<Engine::SpriteAtlas>("WeaponIconWeaponIcon");
    weaponWhiteAtlas = m_PropLoader->LoadSync<Engine::SpriteAtlas>("WeaponWhiteCoinWeaponWhiteCoin");
    roleAtlas = m_PropLoader->LoadSync<Engine::SpriteAtlas>("RoleRole");
    propbgAtlas = m_PropLoader->LoadSync<Engine::SpriteAtlas>("PropBgPropBg");
}

bool PropMgr::AddPropByType(PropType type, const BigInteger& count, bool refresh) {
    // A count of 0 passes and answers true. AddPropById relies on the false for types that aren't
    // counters to tell that it has an owned item.
    if (count < 0 || !Define::IsCounter(type)) return false;
    GameData& data = *PlayerInfoMgr::data();
    switch (type) {
        case PropType::Coin: data.AddCoin(count); break;
        case PropType::Diamond: data.AddDiamond(Saturate(count)); break;
        case PropType::Stamina:
            data.AddStamina(Saturate(count));
            // A grant can fill the stamina in the middle of a cycle. The timer must end then, or
            // it would go on to credit a point to a full balance.
            if (IsStaminaFull()) StopAutoRecover();
            break;
        default: data.AddClip(type, Saturate(count)); break;
    }
    if (refresh) Events::Send<PropCountEvent>();
    return true;
}

bool PropMgr::UsePropByType(PropType type, const BigInteger& count) {
    if (count < 0 || !Define::IsCounter(type)) return false;
    const bool spent = Spend(type, count);
    // A recovery that is already ticking is left alone, so spending twice within one cycle doesn't
    // throw away the seconds counted so far. The first spend that takes stamina below full starts
    // a whole cycle.
    if (type == PropType::Stamina && !IsStaminaFull() && !isAiutoRecover) StartRecoverSamina(0);
    Events::Send<PropCountEvent>();
    return spent;
}

bool PropMgr::AddPropById(int id, const BigInteger& count, int star, bool refresh) {
    const auto row = TDPropBaseTable::GetData(id);
    if (!row || count < 0) return false;
    // The id is known and the count isn't negative here, so false can only mean that the type
    // isn't a counter. For a counter the star plays no part.
    if (AddPropByType(row->type(), count, refresh)) return true;
    GameData& data = *PlayerInfoMgr::data();
    if (!data.propDatas.AddProp(id, star, Saturate(count))) return false;
    if (row->type() == PropType::Weapon) data.UnlockNewWeapon(id);
    return true;
}

bool PropMgr::AddWeaponById(int id, const BigInteger& count, int star) {
    const auto row = TDPropBaseTable::GetData(id);
    if (!row || row->type() != PropType::Weapon || count < 1) return false;
    // All copies have the same star, so only the first can be news.
    GameData& data = *PlayerInfoMgr::data();
    const bool added = data.propDatas.AddProp(id, star, 1);
    if (added) data.UnlockNewWeapon(id);
    // Three copies of a new weapon add it and leave 2 clips; three copies of one already owned at
    // that star leave 3. This follows AddProp because its answer decides how many copies are left
    // over.
    data.propDatas.AddPropClip(id, Saturate(added ? count - 1 : count));
    return added;
}

std::vector<std::shared_ptr<PropSaveData>> PropMgr::GetHavePropsByType(PropType type) const {
    auto items = PlayerInfoMgr::data()->propDatas.saveDatas();
    std::erase_if(items, [type](const auto& item) { return item->type != type; });
    std::ranges::sort(items, {}, &PropSaveData::id);
    return items;
}

std::vector<std::shared_ptr<const TDPropBase>> PropMgr::GetLockPropsByType(PropType type) const {
    auto rows = TDPropBaseTable::GetPropByType(type);
    std::erase_if(rows, [](const auto& row) { return PlayerInfoMgr::data()->propDatas.HaveProp(row->iD()); });
    return rows;
}

std::vector<std::shared_ptr<BasementSaveData>> PropMgr::GetUnlockFriendData() const { return ListFactories(true); }

std::vector<std::shared_ptr<BasementSaveData>> PropMgr::GetLockFriendData() const { return ListFactories(false); }

std::shared_ptr<Sprite> PropMgr::GetIconSprite(int id) const {
    const auto row = TDPropBaseTable::GetData(id);
    if (row && Define::IsCounter(row->type())) return FindSprite(propAtlas, row->res());
    return row && HasWeaponIcon(row->type()) ? FindSprite(weaponAtlas, row->res()) : nullptr;
}

std::shared_ptr<Sprite> PropMgr::GetIconWhiteSprite(int id) const {
    const auto row = TDPropBaseTable::GetData(id);
    // Counters have no white version, so they show their ordinary picture here too.
    if (row && Define::IsCounter(row->type())) return FindSprite(propAtlas, row->res());
    return row && HasWeaponIcon(row->type()) ? FindSprite(weaponWhiteAtlas, row->whiteRes()) : nullptr;
}

std::shared_ptr<Sprite> PropMgr::GetRoleIconSprite(int id) const {
    const auto row = TDPropBaseTable::GetData(id);
    // The type isn't checked: whether there is a role icon depends on the row's own picture name
    // alone.
    return row ? FindSprite(roleAtlas, row->roleRes()) : nullptr;
}

std::shared_ptr<Sprite> PropMgr::GetPropCardBg(Define::PropQuality quality) const {
    // The quality becomes part of the sprite's name, so the names in the atlas must keep this
    // pattern. The two methods below work the same way.
    return FindSprite(propbgAtlas, Format("pai_Bg_{0}@2x", quality));
}

std::shared_ptr<Sprite> PropMgr::GetPropCardBg2(Define::PropQuality quality) const {
    return FindSprite(propbgAtlas, Format("pai_effect_light_{0}@2x", quality));
}

std::shared_ptr<Sprite> PropMgr::GetPropCardBg3(Define::PropQuality quality) const {
    return FindSprite(propbgAtlas, Format("attribute_qualityBg_{0}@2x", quality));
}

void PropMgr::StartRecoverSamina(int passedSeconds) {
    // Ends the cycle before, so that two timers never run at once and credit points twice.
    StopAutoRecover();
    m_LeftTime = kCycle - passedSeconds;
    m_LeftTimeOffset = passedSeconds;
    // The cycle is already over: the call with 0 finds no time left, credits the point at once
    // and, unless stamina is then full, starts a whole new cycle.
    if (m_LeftTime <= 0) return DoAutoRecover(0);
    m_Timer = Timer::S()->Post2Really({this, &PropMgr::DoAutoRecover}, 1, m_LeftTime);
    PlayerInfoMgr::data()->ResetRecoverStrengthTime(passedSeconds);
}

void PropMgr::StopAutoRecover() {
    isAiutoRecover = false;
    Timer::CancelAndClear(m_Timer);
}

void PropMgr::DoAutoRecover(int count) {
    isAiutoRecover = true;
    // With a cycle of 60 seconds begun 20 seconds in, the offset is 20: tick 15 leaves 25 seconds,
    // and tick 40 leaves 0 and earns the point.
    m_LeftTime = kCycle - m_LeftTimeOffset - count;
    if (m_LeftTime > 0) return;
    PlayerInfoMgr::data()->AddSaminaByTime(1);
    Events::Send<PropCountEvent>();
    StopAutoRecover();
    // Asked after the point is credited, so that the point which fills the stamina ends the loop.
    if (!IsStaminaFull()) StartRecoverSamina(0);
}

void PropMgr::ResetOfflineSamina() {
    GameData& data = *PlayerInfoMgr::data();
    // A saved time that can't be read counts as a whole cycle ahead, which earns nothing and
    // starts afresh.
    const int untilDue = Moment::SecondsUntil(data.strLastRecoverStaminaTime).value_or(kCycle);
    // More than a cycle ahead means that the clock was set back.
    if (untilDue > 0) return StartRecoverSamina(kCycle - std::min(untilDue, kCycle));
    // Here the due time is now or past, so untilDue is 0 or negative. With a cycle of 60 and -130,
    // the division gives -2 and the credit is 3: the points due 130, 70 and 10 seconds ago.
    data.AddSaminaByTime(1 - untilDue / kCycle);
    // The remainder is what has passed of the running cycle: -130 % 60 is -10, so it starts 10
    // seconds in.
    StartRecoverSamina(-(untilDue % kCycle));
    Events::Send<PropCountEvent>();
}

}  // namespace Torvane::Game
