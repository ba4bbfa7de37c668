/*
 * Enciphers text with AES into Base64 and back, and loads the shared cipher configuration. Both
 * directions shape the key and the vector through FormatByte, so a change there would make text
 * that is already written unreadable.
 */
#include "pellam/kernel/files/EncryptUtil.h"

#include <stdexcept>

#include "base/Base64.h"
#include "base/Cipher.h"
#include "base/Text.h"
#include "engine/assets/Assets.h"

namespace Pellam {
namespace {

std::string FormatByte(std::string_view phrase) {
    // Base64 makes 4 characters of every 3 bytes, so the first 12 bytes of a phrase fill the 16
    // characters of an AES block, while 9 bytes give only 12.
    return Base::ToUpper(Base::Base64Encode(phrase).substr(0, Base::kAesBlockSize));
}

}  // namespace

std::string EncryptUtil::AesStr(std::string_view plainText, std::string_view key, std::string_view iv) {
    return Base::Base64Encode(Base::AesEncrypt(plainText, FormatByte(key), FormatByte(iv)));
}

std::string EncryptUtil::UnAesStr(std::string_view cipherText, std::string_view key, std::string_view iv) {
    const std::optional<std::string> cipher = Base::Base64Decode(cipherText);
    if (!cipher) throw std::runtime_error("The enciphered text isn't Base64");
    std::optional<std::string> plain = Base::AesDecrypt(*cipher, FormatByte(key), FormatByte(iv));
    if (!plain) throw std::runtime_error("The enciphered text is damaged, or was written under another key");
    return std::move(*plain);
}

void CipherConfig::Describe(Engine::Fields<CipherConfig>& fields) {
    fields.Required("m_Key", &CipherConfig::m_Key);
    fields.Required("m_Vector", &CipherConfig::m_Vector);
}

// Kept from the first read on: the package may change under a running game, and the saves must go on.
std::shared_ptr<CipherConfig> CipherConfig::Load() {
    static std::shared_ptr<CipherConfig> kept;
    // A failed load leaves this null, so the next call tries again. After a success all callers
    // share the one object.
    if (!kept) kept = Engine::Assets::LoadResource<CipherConfig>("Config/CipherConfig");
    if (!kept) throw std::runtime_error("The package has no Config/CipherConfig");
    return kept;
}

}  // namespace Pellam
