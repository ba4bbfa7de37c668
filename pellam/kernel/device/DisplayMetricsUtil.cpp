/*
 * Turns the engine's pixel size and a density into dp, inches, centimetres and a device class. The
 * density comes from the phone's system first, then the engine, then DEFAULT_DPI, so the divisions
 * by it never meet zero. Lengths are worked out anew at each call, while the device class is
 * worked out once and kept in s_ScreenSize.
 */
#include "pellam/kernel/device/DisplayMetricsUtil.h"

#include <algorithm>
#include <optional>

#include "base/Numeric.h"
#include "engine/app/App.h"
#include "platform/bridge/Phone.h"

namespace Pellam::DisplayMetricsUtil {
namespace {

constexpr float kCentimetersPerInch = 2.54f;
// Both limits belong to the smartphone class: 299 dp is a small smartphone, 300 and 500 are
// smartphones, and 501 is a tablet.
constexpr int kLeastSmartphoneDp = 300;
constexpr int kMostSmartphoneDp = 500;

std::optional<ScreenSize> s_ScreenSize;

float Length(int pixels, float unitsPerInch) {
    // 1080 pixels at 480 dpi are 2.25 inches; times 10 that is 22.5, which the default rounding
    // mode takes to the even 22, giving 2.2.
    const double length = static_cast<float>(pixels) / GetDPI() * unitsPerInch;
    return static_cast<float>(std::nearbyint(length * 10) / 10);
}

}  // namespace

float GetScreenDPI() { return Engine::Screen::GetDpi() > 0 ? Engine::Screen::GetDpi() : DEFAULT_DPI; }

float GetDPI() {
    const int density = Platform::Phone::GetDensityDpi();
    return density > 0 ? static_cast<float>(density) : GetScreenDPI();
}

float GetScale() { return GetDPI() / DEFAULT_DPI; }

int GetResolutionType() {
    const float scale = GetScale();
    // Each bound that the scale exceeds adds one. At 240 dpi the scale is exactly 1.5, which
    // exceeds only the first two, so the type is 2.
    return (scale > 0.75f) + (scale > 1.0f) + (scale > 1.5f);
}

// At a scale of 1.5, 5 dp come to 7.5, and the added half makes that 8 pixels.
int DpToPixel(float dp) { return Base::ToInt(GetScale() * dp + 0.5f); }

int PixelToDp(float px) { return Base::ToInt(px / GetScale() + 0.5f); }

// A square screen counts as landscape.
bool isScreenPortrait() { return Engine::Screen::GetWidth() < Engine::Screen::GetHeight(); }

int GetShortSide() { return std::min(Engine::Screen::GetWidth(), Engine::Screen::GetHeight()); }

int GetLongSide() { return std::max(Engine::Screen::GetWidth(), Engine::Screen::GetHeight()); }

int GetShortSideInDP() { return PixelToDp(static_cast<float>(GetShortSide())); }

int GetLongSideInDP() { return PixelToDp(static_cast<float>(GetLongSide())); }

float GetShortSideInInch() { return Length(GetShortSide(), 1); }

float GetLongSideInInch() { return Length(GetLongSide(), 1); }

float GetShortSideInCentimeters() { return Length(GetShortSide(), kCentimetersPerInch); }

float GetLongSideInCentimeters() { return Length(GetLongSide(), kCentimetersPerInch); }

ScreenSize GetScreenSize() {
    if (!s_ScreenSize) {
        // A short side of 1080 pixels at 480 dpi has a scale of 3 and so 360 dp, a smartphone.
        const int dp = GetShortSideInDP();
        s_ScreenSize = dp > kMostSmartphoneDp     ? ScreenSize::tablet
                       : dp >= kLeastSmartphoneDp ? ScreenSize::smartphone
                                                  : ScreenSize::smartphoneSmall;
    }
    return *s_ScreenSize;
}

// Reads the kept class without working it out, so that a debug display can't fix the class before
// the first real call does.
ScreenSize GetScreenSize_DEBUG() { return s_ScreenSize.value_or(ScreenSize::smartphoneSmall); }

}  // namespace Pellam::DisplayMetricsUtil
