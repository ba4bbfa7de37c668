/*
 * Blends evenly spaced gradient colours and looks up colours by index, both from two configs
 * loaded once at singleton start-up. GetColor hands the first config's list to CalcualteColor,
 * while the indexed getters go through Pick to the second. A config that fails to load is logged
 * and left null, and the lookups that need it then throw.
 */
#include "game/core/modules/ColorModule.h"

#include <algorithm>
#include <stdexcept>

#include "base/Numeric.h"
#include "pellam/kernel/Log.h"
#include "pellam/resources/ResLoader.h"

namespace Torvane::Game {
namespace {

constexpr const char* kMissing = "Not Find Color Config.";

template <class Config>
std::shared_ptr<const Config> LoadCopy(std::string_view name) {
    // The module keeps a copy of its own, so it holds no reference to the loader's object once
    // this returns.
    const auto loader = ResLoader::Allocate("ColorModule");
    const std::shared_ptr<Config> config = loader->LoadSync<Config>(name);
    loader->Recycle2Cache();
    if (config) return std::make_shared<Config>(*config);
    Log::e(kMissing);
    return nullptr;
}

}  // namespace

Color ColorGradientHelper::CalcualteColor(std::span<const Color> colors, float precent) {
    if (colors.empty()) throw std::out_of_range("A gradient needs a colour");
    const int segments = static_cast<int>(colors.size()) - 1;
    if (segments == 0 || precent >= 1) return colors.back();
    if (precent <= 0) return colors.front();
    const float width = 1 / static_cast<float>(segments);
    const int index = Base::ToInt(precent / width);
    // Rounding in the division can lift a share just under 1 to the last index, where colors[index
    // + 1] would lie past the end.
    if (index >= segments) return colors.back();
    // With three colours and 0.6, the width is 0.5, the index 1 and the share 0.2, so the result
    // is 0.8 of colors[1] plus 0.2 of colors[2].
    const float share = (precent - width * static_cast<float>(index)) / width;
    return colors[index] * (1 - share) + colors[index + 1] * share;
}

void ColorModule::OnSingletonInit() {
    m_Config = LoadCopy<ColorConfig>("ColorConfig");
    m_CustomConfig = LoadCopy<CustomColorConfig>("CustomColorConfig");
}

void ColorModule::Init() { Log::i("Init ColorModule."); }

Color ColorModule::GetColor(float precent) const {
    if (!m_Config) throw std::out_of_range(kMissing);
    return ColorGradientHelper::CalcualteColor(m_Config->colors, precent);
}

Color ColorModule::Pick(std::vector<Color> CustomColorConfig::*set, int index) const {
    if (!m_CustomConfig) throw std::out_of_range(kMissing);
    return ((*m_CustomConfig).*set).at(index);
}

}  // namespace Torvane::Game
