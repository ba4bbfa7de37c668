#pragma once

#include <string_view>

namespace Pellam {

namespace EngineDefine {

// The preference that allows vibration while it is above 0, or absent.
inline constexpr std::string_view BUZZ_STATE = "BuzzState";

}  // namespace EngineDefine

namespace LayerDefine {

inline constexpr int LAYER_UI = 5;
inline constexpr int LAYER_FLOOR = 8;
inline constexpr int LAYER_AVATAR_SHOW = 9;
inline constexpr int LAYER_HIDE_UI = 10;
inline constexpr int LAYER_NPC = 11;
inline constexpr int LAYER_PLAYER = 12;
inline constexpr int LAYER_AR = 20;

}  // namespace LayerDefine
}  // namespace Pellam
