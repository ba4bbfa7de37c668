/*
 * Builds a weapon's combat values in layers: first the weapon table's row, then the values of the
 * items, and last the attack and the display rows, which are worked out from the layers before.
 * The order matters, since an item applied after the last step leaves the attack and the rows as
 * they were until UpdateAtk runs again. Without a table row, each constructor stops after the
 * first layer.
 */
#include "game/core/combat/WeaponData.h"

#include "base/Format.h"
#include "base/Numeric.h"
#include "game/core/combat/PropBuffData.h"
#include "game/core/economy/ValueExtensions.h"
#include "game/core/helpers/BigIntToShortHelper.h"
#include "game/core/record/PlayerInfoMgr.h"

namespace Torvane::Game {

using Base::ToString;
using Define::WeaponValueType;

WeaponData::WeaponData(std::shared_ptr<const TDPlayerWeapon> config) : m_weaponConfig(std::move(config)) {
    if (!m_weaponConfig) return;
    // The cast selects the base class's assignment, which copies the row's values and leaves the
    // members that WeaponData adds at their defaults.
    static_cast<WeaponValues&>(*this) = *m_weaponConfig;
}

WeaponData::WeaponData(const BasementSaveData& data, bool isNextStar)
    : WeaponData(TDPlayerWeaponTable::GetData(data.weaponBaseId)) {
    if (!m_weaponConfig) return;
    // A weak reference, so the weapon doesn't keep the factory's record alive. It stays empty if
    // no shared_ptr owns the record, which is why the attack below is worked out from `data`
    // directly.
    m_Savedata = data.weak_from_this();
    UpdateWeaponValue(data.weaponId, isNextStar);
    UpdateAccessoriesValue(data.accessoriesId);
    UpdateClothesiesValue(data.clothesId);
    UpdateFactoryAtk(data);
}

WeaponData::WeaponData(const PropSaveData& data, bool isNextStar) : WeaponData(TDPlayerWeaponTable::GetData(data.id)) {
    if (!m_weaponConfig) return;
    UpdateWeaponValue(data.id, isNextStar);
    UpdateAtk(data.lv);
}

WeaponData::WeaponData(const TDPropBase& data) : WeaponData(TDPlayerWeaponTable::GetData(data.iD())) {
    if (!m_weaponConfig) return;
    UpdateWeaponValue(data.iD(), false);
    UpdateAtk(0);
}

void WeaponData::UpdateWeaponValue(int weaponId, bool isNextStar) {
    m_ResConfig = TDPropBaseTable::GetData(weaponId);
    ApplyItem(weaponId, isNextStar);
}

void WeaponData::ApplyItem(int id, bool isNextStar) {
    // An item that the player doesn't own counts at star 1, and isNextStar then has no effect.
    const auto owned = PlayerInfoMgr::data()->propDatas.GetData(id);
    const PropBuffData values = !owned ? PropBuffData(id, 1) : isNextStar ? owned->GetNextValue() : owned->GetValue();
    for (const PropValueItem& buff : values.lstValue()) UpadteBaseData(buff);
}

void WeaponData::UpadteBaseData(const PropValueItem& buff) {
    const float value = buff.valueFloat;
    using enum Define::PropValueType;
    // For values that replace, the item applied last wins: with a ReloadTime of 2 from the weapon
    // and 1.5 from its accessory, 1.5 stays.
    switch (buff.valueType) {
        case Atk: m_Atk *= value; break;
        case AtkAdd: m_AtkAdd *= value; break;
        case IAS: m_IAS = value; break;
        case CritRate: m_CritRate += value; break;
        case ClipNum: m_ClipNum = Base::WrapAdd(m_ClipNum, Base::ToInt(value)); break;
        case RelodNum: m_RelodNum = Base::ToInt(value); break;
        case ReloadTime: m_ReloadTime = value; break;
        case AtkDis: m_AtkDis += value; break;
        case HeadShotDAM: m_HeadShotDAM += value; break;
        case BuildTime: m_BuildTime = value; break;
        case DeadTime: m_DeadTime = value; break;
        case MaxLv: m_MaxLevel = Base::ToInt(value); break;
    }
}

void WeaponData::UpdateAtk() {
    // Does nothing for a weapon made from an item, or once the factory's record is gone.
    if (const auto factory = m_Savedata.lock()) UpdateFactoryAtk(*factory);
}

void WeaponData::UpdateFactoryAtk(const BasementSaveData& factory) {
    // The preview moves to the next stage only if the next level raises it, and uses that stage
    // for both attack and build time.
    const int nextStage = factory.stage + (BasementSaveData::RaisesStage(factory.lv + 1) ? 1 : 0);
    m_RealAtk = ValueExtensions::IdleWeaponAtk(m_Atk, m_AtkAdd, factory.lv, factory.stage);
    StartValueList(ValueExtensions::IdleWeaponAtk(m_Atk, m_AtkAdd, factory.lv + 1, nextStage));
    AddFixedValue(WeaponValueType::Hp, "100");

    const float time = ValueExtensions::IdleWeaponBuildTime(m_BuildTime, factory.stage);
    const float nextTime = ValueExtensions::IdleWeaponBuildTime(m_BuildTime, nextStage);
    // The gain is the present time minus the next, so a fall from 10 to 8 is passed as 2.
    m_ValueList.emplace_back(WeaponValueType::BuildTime, ToString(time), ToString(nextTime, "N"),
                             ToString(time - nextTime, "N"));
}

void WeaponData::UpdateAtk(int lv) {
    m_RealAtk = ValueExtensions::ShootBattlePlayerAtk(m_Atk, m_AtkAdd, lv);
    StartValueList(ValueExtensions::ShootBattlePlayerAtk(m_Atk, m_AtkAdd, lv + 1));
    AddFixedValue(WeaponValueType::ClipNum, ToString(m_ClipNum));
    AddFixedValue(WeaponValueType::ReloadTime, ToString(m_ReloadTime));
}

void WeaponData::StartValueList(const BigInteger& nextAtk) {
    using BigIntToShortHelper::BigToShortString;
    // Clearing keeps a second UpdateAtk from doubling the rows. m_RealAtk must be set before this
    // call, as the attack row shows it and subtracts it from nextAtk.
    m_ValueList.clear();
    AddFixedValue(WeaponValueType::MaxLv, ToString(m_MaxLevel));
    m_ValueList.emplace_back(WeaponValueType::Atk, BigToShortString(m_RealAtk), BigToShortString(nextAtk),
                             BigToShortString(nextAtk - m_RealAtk));
    AddFixedValue(WeaponValueType::IAS, ToString(m_IAS));
}

void WeaponData::AddFixedValue(WeaponValueType type, const std::string& value) {
    m_ValueList.emplace_back(type, value, value, "0");
}

}  // namespace Torvane::Game
