#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/Fields.h"

namespace Pellam {

// A settings asset: the points of a gradient, in order.
struct ColorConfig final : Engine::Asset {
    static void Describe(Engine::Fields<ColorConfig>& fields) { fields.Optional("colors", &ColorConfig::colors); }

    std::vector<Engine::Color> colors;
};

// A settings asset: palettes that are read by index.
struct CustomColorConfig final : Engine::Asset {
    static void Describe(Engine::Fields<CustomColorConfig>& fields) {
        fields.Optional("StarColors", &CustomColorConfig::StarColors);
        fields.Optional("BtnColors", &CustomColorConfig::BtnColors);
        fields.Optional("EnergyColor", &CustomColorConfig::EnergyColor);
        fields.Optional("SignPrefabColor", &CustomColorConfig::SignPrefabColor);
        fields.Optional("GradeColor", &CustomColorConfig::GradeColor);
        fields.Optional("TrashColor", &CustomColorConfig::TrashColor);
        fields.Optional("BtnColor", &CustomColorConfig::BtnColor);
    }

    std::vector<Engine::Color> StarColors;
    std::vector<Engine::Color> BtnColors;
    std::vector<Engine::Color> EnergyColor;
    std::vector<Engine::Color> SignPrefabColor;
    std::vector<Engine::Color> GradeColor;
    std::vector<Engine::Color> TrashColor;
    std::vector<Engine::Color> BtnColor;
};

}  // namespace Pellam
