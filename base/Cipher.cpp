#include "base/Cipher.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>
#include <stdexcept>

namespace Base {
namespace {

const unsigned char* Raw(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }

std::optional<std::string> Transform(std::string_view input, std::string_view key, std::string_view iv, bool encrypt) {
    if (key.size() != kAesBlockSize || iv.size() != kAesBlockSize) {
        throw std::invalid_argument("An AES key and its vector have 16 bytes each");
    }
    if (input.size() > INT_MAX - kAesBlockSize) return std::nullopt;

    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    std::string output(input.size() + kAesBlockSize, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int body = 0;
    int tail = 0;
    if (!context || !EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, Raw(key), Raw(iv), encrypt) ||
        !EVP_CipherUpdate(context.get(), out, &body, Raw(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), out + body, &tail)) {
        return std::nullopt;
    }
    output.resize(body + tail);
    return output;
}

}  // namespace

std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    std::optional<std::string> cipher = Transform(plain, key, iv, true);
    if (!cipher) throw std::runtime_error("AES encryption failed");
    return std::move(*cipher);
}

std::optional<std::string> AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
    return Transform(cipher, key, iv, false);
}

}  // namespace Base
