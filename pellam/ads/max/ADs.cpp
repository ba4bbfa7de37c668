/*
 * Looks up a network's name in one constant table and gives its code as decimal text, or the
 * fallback code when no entry matches. The names come from ADs.h, and nothing is kept between
 * calls.
 */
#include "pellam/ads/max/ADs.h"

#include <utility>

namespace Pellam::ADs {
namespace {

// Must stay out of the table below, whose highest code is 65, or an unknown network would look
// like a known one.
constexpr int kUnknownCode = 99;
// The order of the entries has no meaning, but neither a name nor a code occurs twice. A new
// network needs a number that isn't here yet, and changing an old one would change what its events
// say.
constexpr std::pair<std::string_view, int> kCodes[] = {
    {AD_SDK_ADCOLONY, 9},      {AD_SDK_ADMOB, 2},        {AD_SDK_APPLOVIN, 4},
    {AD_SDK_CHARTBOOST, 10},   {AD_SDK_FACEBOOK, 3},     {AD_SDK_IRON_SOURCE, 8},
    {AD_SDK_MOPUB, 0},         {AD_SDK_UNITY, 6},        {AD_SDK_DSPMOB, 22},
    {AD_SDK_FYBER, 18},        {AD_SDK_INMOBI, 17},      {AD_SDK_VUNGLE, 11},
    {AD_SDK_DFP, 1},           {AD_SDK_CREATIVE, 31},    {AD_SDK_DAP, 32},
    {AD_SDK_BAIDU, 26},        {AD_SDK_DISPLAYIO, 12},   {AD_SDK_TOUTIAO, 19},
    {AD_SDK_GDT, 20},          {AD_SDK_AMAZON, 33},      {AD_SDK_FLURRY, 34},
    {AD_SDK_TAPJOY, 35},       {AD_SDK_360, 24},         {AD_SDK_XIAOMI, 30},
    {AD_SDK_4399, 25},         {AD_SDK_OPPO, 28},        {AD_SDK_VIVO, 29},
    {AD_SDK_MOBVISTA, 27},     {AD_SDK_NEND, 36},        {AD_SDK_ADGENERATION, 38},
    {AD_SDK_MAIO, 39},         {AD_SDK_ALI_GAMES, 40},   {AD_SDK_CRITEO, 44},
    {AD_SDK_ZHONGHUI_ADS, 45}, {AD_SDK_TMS, 46},         {AD_SDK_FIVE, 47},
    {AD_SDK_KUAI_SHOU, 48},    {AD_SDK_IMOBILE, 51},     {AD_SDK_PANGLE, 49},
    {AD_SDK_SIGMOB, 52},       {AD_SDK_PREBID, 53},      {AD_SDK_OUPENG, 54},
    {AD_SDK_APPNEXUS, 55},     {AD_SDK_IFLY, 56},        {AD_SDK_TUIA, 42},
    {AD_SDK_YOUDAO, 57},       {AD_SDK_APPLOVIN_MAX, 5}, {AD_SDK_MOBRAIN, 37},
    {AD_SDK_ALIBC, 58},        {AD_SDK_QTT, 59},         {AD_SDK_LINKAI, 60},
    {AD_SDK_JAD, 61},          {AD_SDK_YKY, 50},         {AD_SDK_TopOn, 62},
    {AD_SDK_MeiShu, 64},       {AD_SDK_TradPlus, 63},    {AD_SDK_AppLovin_Exchange, 65},
};

}  // namespace

std::string TransSdkName(std::string_view sdkName) {
    for (const auto& [name, code] : kCodes) {
        // The whole text must match. The code 0 belongs to "mopub", so it can't serve as a sign
        // for no match.
        if (name == sdkName) return std::to_string(code);
    }
    return std::to_string(kUnknownCode);
}

}  // namespace Pellam::ADs
