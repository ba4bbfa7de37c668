#include "base/Cipher.h"

// The envelope functions would first set up every algorithm that the library provides, which brings in megabytes of
// it, for one cipher. These functions are the cipher alone; the library keeps them, only marked as superseded.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/aes.h>
#include <openssl/crypto.h>

#include <algorithm>
#include <climits>
#include <stdexcept>

namespace Base {
namespace {

const unsigned char* Raw(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }

// Whole blocks only.
std::string Chain(std::string_view input, std::string_view key, std::string_view iv, bool encrypt) {
    AES_KEY schedule;
    constexpr int kKeyBits = kAesBlockSize * CHAR_BIT;
    encrypt ? AES_set_encrypt_key(Raw(key), kKeyBits, &schedule) : AES_set_decrypt_key(Raw(key), kKeyBits, &schedule);
    unsigned char vector[kAesBlockSize];
    std::copy(iv.begin(), iv.end(), vector);
    std::string output(input.size(), '\0');
    AES_cbc_encrypt(Raw(input), reinterpret_cast<unsigned char*>(output.data()), input.size(), &schedule, vector,
                    encrypt ? AES_ENCRYPT : AES_DECRYPT);
    OPENSSL_cleanse(&schedule, sizeof schedule);
    return output;
}

void CheckSizes(std::string_view key, std::string_view iv) {
    if (key.size() != kAesBlockSize || iv.size() != kAesBlockSize) {
        throw std::invalid_argument("An AES key and its vector have 16 bytes each");
    }
}

}  // namespace

std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    CheckSizes(key, iv);
    if (plain.size() > INT_MAX - kAesBlockSize) throw std::runtime_error("AES encryption failed");
    // Every text is padded, with 1 to 16 bytes that each hold their count.
    const size_t padding = kAesBlockSize - plain.size() % kAesBlockSize;
    std::string padded(plain);
    padded.append(padding, static_cast<char>(padding));
    return Chain(padded, key, iv, true);
}

std::optional<std::string> AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
    CheckSizes(key, iv);
    if (cipher.empty() || cipher.size() % kAesBlockSize != 0 || cipher.size() > INT_MAX - kAesBlockSize) {
        return std::nullopt;
    }
    std::string plain = Chain(cipher, key, iv, false);
    const auto padding = static_cast<unsigned char>(plain.back());
    if (padding == 0 || padding > kAesBlockSize ||
        !std::all_of(plain.end() - padding, plain.end(),
                     [padding](char byte) { return static_cast<unsigned char>(byte) == padding; })) {
        return std::nullopt;
    }
    plain.resize(plain.size() - padding);
    return plain;
}

}  // namespace Base
