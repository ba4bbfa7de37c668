#pragma once

#include <string>

#include "game/enums/Define.h"

namespace Torvane::Game {

// One row of a weapon's stat sheet, ready to show: the value now, at the next level, and the gain.
struct WapeonValueItem {
    WapeonValueItem(Define::WeaponValueType valueType, const std::string& value, const std::string& nextLvValue,
                    const std::string& nextLvAddValue);

    std::string icon;  // A sprite's name.
    std::string name;
    std::string valueStr;
    std::string nextLvStr;
    std::string nextLvAddStr;
    Define::WeaponValueType type;
};

// One value that an item gives at a star, with the texts of its row in the item's sheet.
struct PropValueItem {
    PropValueItem(Define::PropValueType type, float value);

    Define::PropValueType valueType;
    float valueFloat;
    std::string icon;  // A sprite's name.
    std::string name;
    std::string valueStr;
    bool isShow = false;  // Whether sheets list it.
};

}  // namespace Torvane::Game
