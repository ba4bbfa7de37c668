/*
 * Fetches bytes through a WebRequest and hands them to the subclass's Decode, which keeps them in
 * its own form. DoLoadWork passes straight through OnDownLoadResult, which posts LoadOverFrames
 * only while someone holds the resource.
 */
#include "pellam/resources/kinds/WebRes.h"

#include "base/Hash.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"
#include "pellam/kernel/files/FilePath.h"
#include "pellam/resources/kinds/WebRequest.h"

namespace Pellam {

void WebRes::SetUrl(std::string url) {
    if (!url.empty()) m_Url = std::move(url);
}

std::string WebRes::localResPath() const {
    return Format("{0}Photo_{1}", FilePath::persistentDataPath4Photo(), Base::StringHash(m_Url));
}

void WebRes::LoadAsync() {
    if (CheckLoadAble() && !name().empty()) DoLoadWork();
}

void WebRes::DoLoadWork() {
    SetResState(eResState::kLoading);
    OnDownLoadResult(true);
}

void WebRes::OnDownLoadResult(bool result) {
    if (!result) {
        OnResLoadFaild();
    } else if (needDownload()) {
        PostLoad();
    } else {
        // Nobody wants it any more, so the kLoading that DoLoadWork set is taken back.
        SetResState(eResState::kWaiting);
    }
}

Engine::Routine WebRes::LoadOverFrames() {
    const auto request = std::make_shared<WebRequest>(RequestAddress());
    co_await Await(request);

    std::string error = request->GetError();
    // If the users left during the wait, the error stays empty, and the load fails without a log
    // line.
    if (error.empty() && needDownload()) {
        try {
            Decode(request->GetBytes());
            // This is reached only when Decode didn't throw, so kReady implies that the content
            // was kept.
            co_return SetResState(eResState::kReady);
        } catch (const std::exception& failure) {
            error = failure.what();
        }
    }
    if (!error.empty()) Log::e("Res:{0}, WWW Errors:{1}", RequestAddress(), error);
    OnResLoadFaild();
}

void WebRes::OnCacheReset() {
    AbstractRes::OnCacheReset();
    m_Url.clear();
}

void NetImageRes::Decode(const std::string& bytes) {
    const auto texture = Engine::Texture::Decode(bytes);
    if (!texture) throw std::runtime_error("Not a picture");
    SetAsset(texture);
}

std::string LocalAudioRes::RequestAddress() const { return std::string(WebRequest::kFileScheme) + url(); }

void LocalAudioRes::Decode(const std::string& bytes) { SetAsset(std::make_shared<Engine::AudioClip>(bytes)); }

}  // namespace Pellam
