#pragma once

// The screen's density and size. A dp is a pixel at DEFAULT_DPI. Main thread only.
namespace Pellam::DisplayMetricsUtil {

inline constexpr float DEFAULT_DPI = 160;

enum class ScreenSize { smartphoneSmall = 0, smartphone = 1, tablet = 2 };

// As the engine measures it, or DEFAULT_DPI when it can't.
float GetScreenDPI();
// The density that the phone's system lays out by, where it names one, and otherwise the same.
float GetDPI();
// Pixels to a dp.
float GetScale();
// From 0 for a scale up to 0.75, through 1.0 and 1.5, to 3 above that.
int GetResolutionType();

// To the nearest whole.
int DpToPixel(float dp);
int PixelToDp(float px);

bool isScreenPortrait();
int GetShortSide();
int GetLongSide();
int GetShortSideInDP();
int GetLongSideInDP();
// To one decimal.
float GetShortSideInInch();
float GetLongSideInInch();
float GetShortSideInCentimeters();
float GetLongSideInCentimeters();

// By the short side as it was at the first call.
ScreenSize GetScreenSize();
inline bool IsScreenSizeSmartphoneSmall() { return GetScreenSize() == ScreenSize::smartphoneSmall; }
inline bool IsScreenSizeSmartphone() { return GetScreenSize() == ScreenSize::smartphone; }
inline bool IsScreenSizeTablet() { return GetScreenSize() == ScreenSize::tablet; }

// For debug displays. The size is the smallest until GetScreenSize has worked it out.
inline float GetDPI_Debug() { return GetDPI(); }
inline float GetScale_DEBUG() { return GetScale(); }
ScreenSize GetScreenSize_DEBUG();

}  // namespace Pellam::DisplayMetricsUtil
