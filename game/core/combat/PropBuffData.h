#pragma once

#include <memory>
#include <vector>

#include "game/core/combat/ValueItems.h"

namespace Torvane::Game {

class TDPropBase;
class TDPropValue;

// The values that an item gives at one star. A star without a row of its own has those of the first.
class PropBuffData {
public:
    PropBuffData(int id, int star);

    // The values that a row sets, in the order of their types.
    static std::vector<PropValueItem> ListValues(const TDPropValue& row);

    // Empty when the item has no value rows.
    const std::vector<PropValueItem>& lstValue() const { return m_LstValue; }
    // Null for an unknown item.
    const std::shared_ptr<const TDPropBase>& baseConfig() const { return m_BaseConfig; }

private:
    std::vector<PropValueItem> m_LstValue;
    std::shared_ptr<const TDPropBase> m_BaseConfig;
};

}  // namespace Torvane::Game
