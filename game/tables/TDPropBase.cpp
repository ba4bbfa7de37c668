#include "game/tables/TDPropBase.h"

#include "game/core/record/PlayerInfoMgr.h"

namespace Torvane::Game {

Pellam::TableColumns TDPropBase::Columns() {
    return {{"ID", &TDPropBase::m_ID},
            {"Type", &TDPropBase::m_Type},
            {"Quality", &TDPropBase::m_Quality},
            {"Name", &TDPropBase::m_Name},
            {"TypeName", &TDPropBase::m_TypeName},
            {"IsDouble", &TDPropBase::m_IsDouble},
            {"UpgradePrice", &TDPropBase::m_UpgradePrice},
            {"ClipType", &TDPropBase::m_ClipType},
            {"Tips", &TDPropBase::m_Tips},
            {"Res", &TDPropBase::m_Res},
            {"WhiteRes", &TDPropBase::m_WhiteRes},
            {"RoleRes", &TDPropBase::m_RoleRes},
            {"RoleModel", &TDPropBase::m_RoleModel},
            {"BulletModel", &TDPropBase::m_BulletModel},
            {"Model", &TDPropBase::m_Model},
            {"AnimatorPlayer", &TDPropBase::m_AnimatorPlayer},
            {"AnimatorProp", &TDPropBase::m_AnimatorProp},
            {"Audio", &TDPropBase::m_Audio},
            {"AtkAnimName", &TDPropBase::m_AtkAnimName},
            {"AtkEventTime", &TDPropBase::m_AtkEventTime},
            {"AnimIAS", &TDPropBase::m_AnimIAS},
            {"AnimReloadTime", &TDPropBase::m_AnimReloadTime},
            {"AnimClothesTime", &TDPropBase::m_AnimClothesTime},
            {"AnimWeaponTime", &TDPropBase::m_AnimWeaponTime},
            {"OffsetX", &TDPropBase::m_OffsetX},
            {"OffsetY", &TDPropBase::m_OffsetY},
            {"Weight", &TDPropBase::m_Weight}};
}

std::vector<TDPropBaseTable::RowPtr> TDPropBaseTable::GetCanGetPropDic() {
    return Select([](const TDPropBase& row) {
        const auto factory = PlayerInfoMgr::data()->basementDatas.GetData(row.factoryId());
        return factory && factory->lv > 0;
    });
}

std::vector<TDPropBaseTable::RowPtr> TDPropBaseTable::GetPropByType(Define::PropType type) {
    return Select([type](const TDPropBase& row) { return row.type() == type; });
}

TDPropBaseTable::RowPtr TDPropBaseTable::FindOfType(int id, Define::PropType type) {
    RowPtr row = Find(id);
    return row && row->type() == type ? row : nullptr;
}

std::vector<TDPropBaseTable::RowPtr> TDPropBaseTable::GetAllPropByIdAndType(int /*weaponId*/, Define::PropType type) {
    return GetPropByType(type);
}

std::vector<TDPropBaseTable::RowPtr> TDPropBaseTable::GetAllPropByRoleId(int weaponId) {
    constexpr int kIdsPerRole = 100'000;
    return Select([weaponId](const TDPropBase& row) { return row.iD() / kIdsPerRole == weaponId / kIdsPerRole; });
}

}  // namespace Torvane::Game
