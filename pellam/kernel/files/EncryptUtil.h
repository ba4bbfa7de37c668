#pragma once

#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/scene/Fields.h"

namespace Pellam {

// The cipher of saved records: AES-128-CBC, as Base64 text. `key` and `iv` are phrases of at least 10 bytes. Existing
// saves depend on how the real key and vector are made from them, and on the vector being fixed.
namespace EncryptUtil {

// Throws std::invalid_argument for a phrase that is too short.
std::string AesStr(std::string_view plainText, std::string_view key, std::string_view iv);
// Also throws std::runtime_error, for damaged text or the wrong key.
std::string UnAesStr(std::string_view cipherText, std::string_view key, std::string_view iv);

}  // namespace EncryptUtil

// The two phrases that this build's saves are written under. Changing either makes every existing save unreadable,
// and neither belongs in a log.
class CipherConfig final : public Engine::Asset {
public:
    static void Describe(Engine::Fields<CipherConfig>& fields);

    // Read from the package once, at the start, and kept for the run, whatever then becomes of the package. Throws
    // std::runtime_error when the package has none.
    static std::shared_ptr<CipherConfig> Load();

    std::string Encrypt(std::string_view plainText) const { return EncryptUtil::AesStr(plainText, m_Key, m_Vector); }
    std::string Decrypt(std::string_view cipherText) const {
        return EncryptUtil::UnAesStr(cipherText, m_Key, m_Vector);
    }

private:
    std::string m_Key;
    std::string m_Vector;
};

}  // namespace Pellam
