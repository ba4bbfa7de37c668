#pragma once

// The framework's panels. They share one space of numbers with the game's own, which start at 0.
namespace Pellam {

enum class EngineUI {
    Engine = 100000,  // Marks the start of the range.
    FloatMessagePanel,
    LightMessagePanel,
    MsgBoxPanel,
    TransitionPanel,
    HighlightMaskPanel,
    GuideHandPanel,
    GuidePanel,
    MaskPanel,
    ColorFadeTransition,
    ExitPanel,
    RatePanel,
};

// The ends of each range, for what lists every id by name.
inline constexpr EngineUI kFirstEngineUI = EngineUI::Engine;
inline constexpr EngineUI kLastEngineUI = EngineUI::RatePanel;

enum class SDKUI {
    MIN = 200000,  // Marks the start of the range.
    AdTestPanel,
    FBTestPanel,
    NativeBannerTestPanel,
    AdDisplayer,
    NativeAdPanel,
    FBLoginPanel,
    FBLogoutPanel,
    FBPlayerInfoPanel,
    FBRankPanel,
    CrossExtensionPanel,
    NativeAdHandlerPanel,
    PromotePanel = 200013,
    VideoADPanel,
};

inline constexpr SDKUI kFirstSDKUI = SDKUI::MIN;
inline constexpr SDKUI kLastSDKUI = SDKUI::VideoADPanel;

}  // namespace Pellam
