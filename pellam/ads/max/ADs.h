/*
 * Holds the texts by which ad networks are recognised and declares the lookup from such a text to
 * its code. The texts are data to be compared, so changing one changes which networks are found,
 * while the constants' own names play no part. All are in lower case, because the ad handlers
 * lower a reported name before they look it up.
 */
#pragma once

#include <string>
#include <string_view>

// The names of ad networks, and the short codes by which analytics events refer to them.
namespace Pellam::ADs {

// Has no entry in the code table, so it gives "99" like every other name that the table lacks.
inline constexpr std::string_view AD_SDK_UNKNOWN = "unknown";
inline constexpr std::string_view AD_SDK_ADCOLONY = "adcolony";
inline constexpr std::string_view AD_SDK_ADMOB = "admob";
// Gives "4". The handlers also search for this text inside a network's name to choose which
// placement id to report, so it matches the two longer names below that begin with it.
inline constexpr std::string_view AD_SDK_APPLOVIN = "applovin";
inline constexpr std::string_view AD_SDK_CHARTBOOST = "chartboost";
inline constexpr std::string_view AD_SDK_FACEBOOK = "facebook";
inline constexpr std::string_view AD_SDK_IRON_SOURCE = "ironsource";
inline constexpr std::string_view AD_SDK_MOPUB = "mopub";
// The space is part of the name: "unity" alone gives "99", and this gives "6".
inline constexpr std::string_view AD_SDK_UNITY = "unity ads";
// The text differs from the constant's name: "marketplace" gives "22", and "dspmob" gives "99".
inline constexpr std::string_view AD_SDK_DSPMOB = "marketplace";
inline constexpr std::string_view AD_SDK_FYBER = "fyber";
inline constexpr std::string_view AD_SDK_INMOBI = "inmobi";
inline constexpr std::string_view AD_SDK_VUNGLE = "vungle";
inline constexpr std::string_view AD_SDK_DFP = "google_ad_manager";
inline constexpr std::string_view AD_SDK_CREATIVE = "creative";
inline constexpr std::string_view AD_SDK_DAP = "dap";
inline constexpr std::string_view AD_SDK_BAIDU = "baidu";
inline constexpr std::string_view AD_SDK_DISPLAYIO = "displayio";
inline constexpr std::string_view AD_SDK_TOUTIAO = "toutiao";
inline constexpr std::string_view AD_SDK_GDT = "gdt";
inline constexpr std::string_view AD_SDK_AMAZON = "amazon";
inline constexpr std::string_view AD_SDK_FLURRY = "flurry";
inline constexpr std::string_view AD_SDK_TAPJOY = "tapjoy";
// This is a name made of digits and not a code. Its code is "24".
inline constexpr std::string_view AD_SDK_360 = "360";
inline constexpr std::string_view AD_SDK_XIAOMI = "xiaomi";
// Also a name, with the code "25".
inline constexpr std::string_view AD_SDK_4399 = "4399";
inline constexpr std::string_view AD_SDK_OPPO = "oppo";
inline constexpr std::string_view AD_SDK_VIVO = "vivo";
// Found as "mintegral", with the code "27". The text "mobvista" gives "99".
inline constexpr std::string_view AD_SDK_MOBVISTA = "mintegral";
inline constexpr std::string_view AD_SDK_NEND = "nend";
inline constexpr std::string_view AD_SDK_ADGENERATION = "adgeneration";
inline constexpr std::string_view AD_SDK_MAIO = "maio";
inline constexpr std::string_view AD_SDK_ALI_GAMES = "aligames";
inline constexpr std::string_view AD_SDK_CRITEO = "criteo";
inline constexpr std::string_view AD_SDK_ZHONGHUI_ADS = "zhonghui_ads";
inline constexpr std::string_view AD_SDK_TMS = "tms";
inline constexpr std::string_view AD_SDK_FIVE = "five";
inline constexpr std::string_view AD_SDK_KUAI_SHOU = "kuaishou";
inline constexpr std::string_view AD_SDK_IMOBILE = "imobile";
inline constexpr std::string_view AD_SDK_PANGLE = "pangle";
inline constexpr std::string_view AD_SDK_SIGMOB = "sigmob";
inline constexpr std::string_view AD_SDK_PREBID = "prebid";
inline constexpr std::string_view AD_SDK_OUPENG = "oupeng";
inline constexpr std::string_view AD_SDK_APPNEXUS = "appnexus";
inline constexpr std::string_view AD_SDK_IFLY = "ifly";
inline constexpr std::string_view AD_SDK_TUIA = "tuia";
inline constexpr std::string_view AD_SDK_YOUDAO = "youdao";
// The mediation layer itself, whose code "5" the handlers send as sdk_name. It is distinct from
// the network "applovin", which has "4".
inline constexpr std::string_view AD_SDK_APPLOVIN_MAX = "applovin_max";
inline constexpr std::string_view AD_SDK_MOBRAIN = "mobrain";
inline constexpr std::string_view AD_SDK_ALIBC = "alibc";
inline constexpr std::string_view AD_SDK_QTT = "qtt";
inline constexpr std::string_view AD_SDK_LINKAI = "linkai";
inline constexpr std::string_view AD_SDK_JAD = "jad";
inline constexpr std::string_view AD_SDK_YKY = "yky";
// The mixed case is only in the constant's name; the text is lower case like the rest.
inline constexpr std::string_view AD_SDK_TopOn = "topon";
inline constexpr std::string_view AD_SDK_MeiShu = "meishu";
inline constexpr std::string_view AD_SDK_TradPlus = "tradplus";
inline constexpr std::string_view AD_SDK_AppLovin_Exchange = "applovin_exchange";

// Letter case counts. A name without a code gives "99".
std::string TransSdkName(std::string_view sdkName);

}  // namespace Pellam::ADs
