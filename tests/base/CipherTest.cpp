/*
 * Pins hashing, Base64 and AES to fixed results, and checks that damaged input is refused.
 * Encryption goes through Base64 here so that its bytes can be compared as text.
 */
#include "base/Cipher.h"

#include <gtest/gtest.h>

#include "base/Base64.h"
#include "base/Hash.h"

namespace Base {
namespace {

using namespace std::string_view_literals;

TEST(Hash, KeepsTheValuesThatNameFiles) {
    EXPECT_EQ(StringHash(""), 371857150);
    EXPECT_EQ(StringHash("abc"), 1099313834);
    // The hash stops at the first zero byte, so this equals the hash of "abc" although the view is
    // longer.
    EXPECT_EQ(StringHash("abc\0def"sv), 1099313834);
    EXPECT_EQ(StringHash("é中😀"), -2064003431);
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Base64, RoundTripsEveryPaddingAndRefusesDamage) {
    // Lengths of 1, 2 and 3 bytes give two, one and no padding signs; the last case has zero and
    // high bytes.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"\xff\0\xfe\xfb"sv, "/wD++w=="}};
    for (const auto& [data, text] : cases) {
        EXPECT_EQ(Base64Encode(data), text);
        EXPECT_EQ(Base64Decode(text), data);
    }
    EXPECT_EQ(Base64Decode("Zm\r\n9v\n"), "foo");
    // In turn: no padding, too little, too much, data after padding, and a foreign character.
    for (const char* bad : {"Zg", "Zg=", "Z===", "Zg==Zg==", "Zm9*"}) EXPECT_FALSE(Base64Decode(bad)) << bad;
}

TEST(Cipher, MatchesAKnownAnswerAndRefusesDamage) {
    constexpr std::string_view kKey = "0123456789abcdef";
    constexpr std::string_view kVector = "fedcba9876543210";
    const std::string cipher = AesEncrypt("sixteen bytes...", kKey, kVector);
    EXPECT_EQ(Base64Encode(cipher), "9Vs2ECsku5/otaXbcMuSWLQabKnHtfrTlLu6rrJAWiE=");
    EXPECT_EQ(AesDecrypt(cipher, kKey, kVector), "sixteen bytes...");
    // The cipher text carries no checksum, so a wrong key shows only by bad padding, as it does
    // for these fixed values.
    EXPECT_FALSE(AesDecrypt(cipher, kVector, kVector));
    // 31 bytes are left, which isn't a whole number of blocks.
    EXPECT_FALSE(AesDecrypt(cipher.substr(1), kKey, kVector));
    EXPECT_THROW(AesEncrypt("", "short", kVector), std::invalid_argument);

    // Padding takes 1 to 16 bytes, so a text of whole blocks gains one.
    const std::pair<std::string_view, std::string_view> padded[] = {
        {"", "PEks7dlUzDg/PT7pPnKEhA=="},
        {"abc", "iKctK7bMB4Zy2AO4/A3fUg=="},
        {"seventeen bytes..", "0oFy0o28Of+wrrZbzFlWBR3mieT3FqD4Z+E0iDGulJQ="}};
    for (const auto& [plain, expected] : padded) {
        EXPECT_EQ(Base64Encode(AesEncrypt(plain, kKey, kVector)), expected) << plain;
        EXPECT_EQ(AesDecrypt(*Base64Decode(expected), kKey, kVector), plain) << plain;
    }
    // Even an empty text encrypts to one block of padding, so empty cipher text is refused. The
    // cut one below decrypts to a block ending in '.', which is 46 and above the 16 that padding
    // can count.
    EXPECT_FALSE(AesDecrypt("", kKey, kVector));
    // Whole blocks whose last byte counts more padding than there is.
    EXPECT_FALSE(AesDecrypt(AesEncrypt("sixteen bytes...", kKey, kVector).substr(0, 16), kKey, kVector));
}

}  // namespace
}  // namespace Base
