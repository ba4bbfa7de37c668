#pragma once

#include <span>
#include <vector>

#include "game/Common.h"
#include "pellam/kernel/Singleton.h"
#include "pellam/save/ColorConfig.h"

namespace Torvane::Game {

namespace ColorGradientHelper {

// The colour that share of the way along evenly spaced points. Throws std::out_of_range when there are none.
Color CalcualteColor(std::span<const Color> colors, float precent);

}  // namespace ColorGradientHelper

// Looks colours up in the two settings assets. A colour that they lack throws std::out_of_range.
class ColorModule final : public TSingleton<ColorModule> {
public:
    void OnSingletonInit() override;
    void Init();

    // Null when the asset is missing.
    const std::shared_ptr<const ColorConfig>& colorConfig() const { return m_Config; }
    Color GetColor(float precent) const;
    Color GetStarColor(int index) const { return Pick(&CustomColorConfig::StarColors, index); }
    Color GetBtnColor(int index) const { return Pick(&CustomColorConfig::BtnColors, index); }
    Color GetEnergyColor(int index) const { return Pick(&CustomColorConfig::EnergyColor, index); }
    Color GetSignPrefabColor(int index) const { return Pick(&CustomColorConfig::SignPrefabColor, index); }
    Color GetGradeColor(int index) const { return Pick(&CustomColorConfig::GradeColor, index); }
    Color GetTrashColor(int index) const { return Pick(&CustomColorConfig::TrashColor, index); }
    Color GetBtnBuyColor(int index) const { return Pick(&CustomColorConfig::BtnColor, index); }

private:
    Color Pick(std::vector<Color> CustomColorConfig::*set, int index) const;

    std::shared_ptr<const ColorConfig> m_Config;
    std::shared_ptr<const CustomColorConfig> m_CustomConfig;
};

}  // namespace Torvane::Game
