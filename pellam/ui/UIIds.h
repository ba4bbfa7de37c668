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

}  // namespace Pellam
