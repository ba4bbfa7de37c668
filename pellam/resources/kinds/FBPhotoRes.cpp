/*
 * Gets a picture from one of two sources. DoLoadWork posts LoadOverFrames when the file at
 * localResPath() exists; otherwise it asks the social network, and OnProfilePhotoCallback decodes
 * the reply, writes the file and finishes the load. The request and the file name both derive from
 * m_Url, so the address must be set before loading.
 */
#include "pellam/resources/kinds/FBPhotoRes.h"

#include "base/File.h"
#include "base/Hash.h"
#include "engine/render/Texture.h"
#include "pellam/kernel/Helper.h"
#include "pellam/kernel/files/FilePath.h"
#include "pellam/resources/kinds/WebRequest.h"
#include "platform/social/SocialNetwork.h"

namespace Pellam {

std::shared_ptr<FBPhotoRes> FBPhotoRes::Allocate(const std::string& name) {
    const auto res = AllocateNamed<FBPhotoRes>(name);
    res->SetUrl(WithoutPrefix(name, PREFIX_KEY));
    return res;
}

std::string FBPhotoRes::CreatePhotoURL(std::string_view userID, int width, int height) {
    return Format("{0}?{1}&{2}", userID, width, height);
}

std::string FBPhotoRes::URL2FBGetParam(std::string_view url) {
    const std::size_t mark = url.find('?');
    // Without a '?' the mark is npos, and substr then takes the whole address as the id.
    const std::string path = Format("/{0}/picture", url.substr(0, mark));
    const std::vector<int> size =
        mark == url.npos ? std::vector<int>() : Helper::String2IntArray(url.substr(mark + 1), "&");
    // "42?100&50" becomes "/42/picture?width=100&height=50", while "42?100" has one number only
    // and becomes "/42/picture".
    return size.size() < 2 ? path : Format("{0}?width={1}&height={2}", path, size[0], size[1]);
}

void FBPhotoRes::SetUrl(std::string url) {
    if (!url.empty()) m_Url = std::move(url);
}

std::string FBPhotoRes::localResPath() const {
    // The hash covers the size as well as the id, so "42?100&50" and "42?200&100" are hashed as
    // different pictures.
    return Format("{0}FBPhoto_{1}", FilePath::persistentDataPath4Photo(), Base::StringHash(m_Url));
}

void FBPhotoRes::DeleteOldResFile() const {
    std::error_code ignored;
    std::filesystem::remove(localResPath(), ignored);
}

void FBPhotoRes::LoadAsync() {
    if (CheckLoadAble() && !name().empty()) DoLoadWork();
}

void FBPhotoRes::DoLoadWork() {
    // With an error code the check doesn't throw; a path that can't be examined counts as absent,
    // and the picture is fetched.
    if (std::error_code ignored; std::filesystem::exists(localResPath(), ignored)) return PostLoad();
    SetResState(eResState::kLoading);
    Platform::SocialNetwork::Get().Fetch(URL2FBGetParam(m_Url),
                                         Run<const Platform::SocialReply&>(this, &FBPhotoRes::OnProfilePhotoCallback));
}

void FBPhotoRes::OnProfilePhotoCallback(const Platform::SocialReply& result) {
    const auto texture = Engine::Texture::Decode(std::string(result.picture.begin(), result.picture.end()));
    // Leaving before the write means that a bad reply never becomes the stored file.
    if (!result.error.empty() || !texture) return OnResLoadFaild();
    ERunner::Run([&] {
        if (!Base::WriteFileSafely(localResPath(), texture->GetBitmap().EncodeJpeg()))
            throw std::runtime_error("Can't write " + localResPath());
    });
    SetAsset(texture);
    SetResState(eResState::kReady);
}

Engine::Routine FBPhotoRes::LoadOverFrames() {
    const auto request = std::make_shared<WebRequest>(std::string(WebRequest::kFileScheme) + localResPath());
    co_await Await(request);
    if (!needDownload()) co_return OnResLoadFaild();

    // A failed read and a failed decode both leave the texture null, so either one removes the
    // file and the next load fetches the picture again.
    const std::string error = request->GetError();
    const auto texture = error.empty() ? Engine::Texture::Decode(request->GetBytes()) : nullptr;
    // A damaged file would otherwise hide the picture for good.
    if (!texture) DeleteOldResFile();
    FinishLoad(texture, "WWW Error:" + (error.empty() ? "Not a picture" : error));
}

void FBPhotoRes::OnCacheReset() {
    AbstractRes::OnCacheReset();
    m_Url.clear();
}

}  // namespace Pellam
