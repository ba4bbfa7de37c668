/*
 * Forwards account calls to AppActivity. Encrypt compresses the JSON first, since encrypted bytes
 * hardly shrink, and both directions return an optional result that callers must check.
 */
#include "pellam/sdk/device/AccountMgr.h"

#include "pellam/sdk/AppActivity.h"

namespace Pellam {

std::string AndroidAccountAdapter::GetOpenUdid() { return AppActivity::GetOpenUdid(); }

std::optional<IAccountAdapter::Bytes> AndroidAccountAdapter::Encrypt(const std::string& json) {
    return AppActivity::HttpEncrypt(AppActivity::HttpCompress(json));
}

std::optional<IAccountAdapter::Bytes> AndroidAccountAdapter::Decrypt(const Bytes& data) {
    return AppActivity::HttpDecrypt(data);
}

}  // namespace Pellam
