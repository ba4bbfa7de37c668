#pragma once

#include "game/core/Define.h"
#include "pellam/tables/Table.h"

namespace Torvane::Game {

// One thing that the player can have: a currency, a battle weapon, or a piece of a factory's equipment.
class TDPropBase : public Pellam::TTableRow<TDPropBase> {
public:
    static constexpr int kIdsPerFactory = 1'000'000;
    static constexpr Pellam::TableSpec kTable{.rowName = "TDPropBase", .fileName = "PropBase"};
    static Pellam::TableColumns Columns();

    int key() const { return m_ID; }
    int iD() const { return m_ID; }
    Define::PropType type() const { return static_cast<Define::PropType>(m_Type); }
    Define::PropQuality quality() const { return static_cast<Define::PropQuality>(m_Quality); }
    const std::string& name() const { return m_Name; }
    // The item's kind in words; for a factory's weapon, what its soldier is called.
    const std::string& typeName() const { return m_TypeName; }
    // Whether there is one in each hand.
    bool isDouble() const { return m_IsDouble; }
    // A big integer in decimal.
    const std::string& upgradePrice() const { return m_UpgradePrice; }
    // The clips that a duplicate from the store turns into.
    Define::PropType clipType() const { return static_cast<Define::PropType>(m_ClipType); }
    const std::string& tips() const { return m_Tips; }
    // Sprite names: the icon, its white silhouette and the soldier's portrait.
    const std::string& res() const { return m_Res; }
    const std::string& whiteRes() const { return m_WhiteRes; }
    const std::string& roleRes() const { return m_RoleRes; }
    // The worker's template. With "_clothes", "_battle" or "_fps" appended it names the soldier's other forms.
    const std::string& roleModel() const { return m_RoleModel; }
    const std::string& bulletModel() const { return m_BulletModel; }
    const std::string& model() const { return m_Model; }
    // Animation controllers of the arms and of the gun; a left-hand gun appends "_L".
    const std::string& animatorPlayer() const { return m_AnimatorPlayer; }
    const std::string& animatorProp() const { return m_AnimatorProp; }
    const std::string& audio() const { return m_Audio; }
    // The arms' clip that carries the shot, and the moment of the shot within it.
    const std::string& atkAnimName() const { return m_AtkAnimName; }
    float atkEventTime() const { return m_AtkEventTime; }
    // Lengths of animations at normal speed, in seconds.
    float animIAS() const { return m_AnimIAS; }
    float animReloadTime() const { return m_AnimReloadTime; }
    float animClothesTime() const { return m_AnimClothesTime; }
    float animWeaponTime() const { return m_AnimWeaponTime; }
    // Where the model stands in the preview.
    float offsetX() const { return m_OffsetX; }
    float offsetY() const { return m_OffsetY; }
    // In the store's draw.
    int weight() const { return m_Weight; }

    // The factory that the item belongs to, which its id encodes. For other items no factory has this id.
    int factoryId() const { return m_ID / kIdsPerFactory - 1; }

private:
    int m_ID = 0;
    int m_Type = 0;
    int m_Quality = 0;
    std::string m_Name;
    std::string m_TypeName;
    bool m_IsDouble = false;
    std::string m_UpgradePrice;
    int m_ClipType = 0;
    std::string m_Tips;
    std::string m_Res;
    std::string m_WhiteRes;
    std::string m_RoleRes;
    std::string m_RoleModel;
    std::string m_BulletModel;
    std::string m_Model;
    std::string m_AnimatorPlayer;
    std::string m_AnimatorProp;
    std::string m_Audio;
    std::string m_AtkAnimName;
    float m_AtkEventTime = 0;
    float m_AnimIAS = 0;
    float m_AnimReloadTime = 0;
    float m_AnimClothesTime = 0;
    float m_AnimWeaponTime = 0;
    float m_OffsetX = 0;
    float m_OffsetY = 0;
    int m_Weight = 0;
};

// Every look-up gives rows in table order.
class TDPropBaseTable : public Pellam::TTable<TDPropBase> {
public:
    // The items of the factories that the player has unlocked.
    static std::vector<RowPtr> GetCanGetPropDic();
    static std::vector<RowPtr> GetPropByType(Define::PropType type);
    // The item's row if it is of that type; null for an item of another type or an unknown id. Never logs.
    static RowPtr FindOfType(int id, Define::PropType type);
    // Any soldier may use any item of a type, so the weapon narrows nothing.
    static std::vector<RowPtr> GetAllPropByIdAndType(int weaponId, Define::PropType type);
    // The items in the same block of ids as the weapon.
    static std::vector<RowPtr> GetAllPropByRoleId(int weaponId);
};

}  // namespace Torvane::Game
