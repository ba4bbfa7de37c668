#pragma once

namespace Engine {
template <class T>
class Fields;
}

namespace Pellam {

// The kinds of ads, as the tables number them.
namespace AdType {

inline constexpr int Banner = 0;
inline constexpr int Interstitial = 1;
inline constexpr int RewardedVideo = 2;
inline constexpr int NativeAD = 3;
inline constexpr int SplashAD = 4;
inline constexpr int MixView = 5;
inline constexpr int MixFullScreen = 6;
inline constexpr int MixViewLazy = 7;
inline constexpr int AppWall = 9;

}  // namespace AdType

// A unit may be loaded only from NONE. Failed lasts for its failure pause.
enum class AdState { NONE, Loading, Loaded, Showing, Failed };

// CustomDefine means the point that an AdGrid gives.
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center, CustomDefine = 100 };

// In dp from the top left corner of the screen.
struct AdGrid {
    int x = 0;
    int y = 0;
};

// In dp.
class AdSize {
public:
    static const AdSize Banner, MediumRectangle, IABBanner, Leaderboard, WideSkyscraper, SmartBanner;

    static void Describe(Engine::Fields<AdSize>& fields);

    constexpr AdSize() = default;
    constexpr AdSize(int width, int height) : m_Width(width), m_Height(height) {}

    constexpr int width() const { return m_Width; }
    constexpr int height() const { return m_Height; }

private:
    int m_Width = 0;
    int m_Height = 0;
};

inline constexpr AdSize AdSize::Banner{320, 50}, AdSize::MediumRectangle{300, 250}, AdSize::IABBanner{468, 60},
    AdSize::Leaderboard{728, 90}, AdSize::WideSkyscraper{120, 600}, AdSize::SmartBanner{-1, -2};

// The steps of an ad's life, as labels for AdEventLogger.
namespace ADLabelDefine {

inline constexpr const char* CLKICK = "click";
inline constexpr const char* REWARD = "reward";
inline constexpr const char* ABANDON = "abandon";
inline constexpr const char* SHOW = "show";
inline constexpr const char* IMPRESSION = "impression";
inline constexpr const char* LOADED_SUCCESS = "load_success";
inline constexpr const char* LOADED_FAILED = "load_failed";
inline constexpr const char* LOADED_REQUEST = "load_request";
inline constexpr const char* INIT = "init";

}  // namespace ADLabelDefine

inline constexpr const char* kVideoNotReadyMessage = "Sorry, the video is not ready yet. Please try again later.";

}  // namespace Pellam
