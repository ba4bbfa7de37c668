/*
 * Finds the value row of an item at a star and turns its cells into a list of typed values.
 * ListValues needs no item, so it also serves callers that already hold a row.
 */
#include "game/core/combat/PropBuffData.h"

#include "base/Numeric.h"
#include "game/tables/TDPropBase.h"
#include "game/tables/TDPropValue.h"
#include "pellam/kernel/Log.h"

namespace Torvane::Game {

PropBuffData::PropBuffData(int id, int star) : m_BaseConfig(TDPropBaseTable::GetData(id)) {
    const int key = Base::WrapAdd(id, star);
    auto row = TDPropValueTable::GetData(key);
    // Item 1200 at star 4 looks for row 1204 and then for 1201. With neither, the list stays
    // empty.
    if (!row) row = TDPropValueTable::GetData(Base::WrapAdd(id, 1));
    if (row) {
        m_LstValue = ListValues(*row);
    } else {
        Pellam::Log::w("error{0}   this is not bug!!! only log", key);
    }
}

std::vector<PropValueItem> PropBuffData::ListValues(const TDPropValue& row) {
    std::vector<PropValueItem> values;
    const auto add = [&values](Define::PropValueType type, float value) {
        // A cell that isn't above kUnset yields no entry, so it can't replace or change a weapon's
        // value.
        if (value > TDPropValue::kUnset) values.emplace_back(type, value);
    };
    using enum Define::PropValueType;
    add(Atk, row.atk());
    add(AtkAdd, row.atkAdd());
    add(IAS, row.iAS());
    add(CritRate, row.critRate());
    add(ClipNum, static_cast<float>(row.clipNum()));
    add(RelodNum, static_cast<float>(row.relodNum()));
    add(ReloadTime, row.reloadTime());
    add(AtkDis, row.atkDis());
    add(HeadShotDAM, row.headShotDAM());
    add(BuildTime, row.buildTime());
    add(DeadTime, row.deadTime());
    add(MaxLv, static_cast<float>(row.maxLv()));
    return values;
}

}  // namespace Torvane::Game
