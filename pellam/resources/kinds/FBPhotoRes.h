#pragma once

#include "pellam/resources/AbstractRes.h"

namespace Platform {
struct SocialReply;
}

namespace Pellam {

// A social user's picture, as an Engine::Texture. Its address is the user's id, or what CreatePhotoURL makes. It is
// fetched from the social network once, and read from a JPEG file afterwards. It only loads over frames.
class FBPhotoRes final : public AbstractRes {
public:
    static constexpr std::string_view PREFIX_KEY = "FBPhoto:";

    static std::shared_ptr<FBPhotoRes> Allocate(const std::string& name);
    static std::string CreatePhotoURL(std::string_view userID, int width, int height);
    // The network's path of the picture. It asks for a size only when the address has both numbers.
    static std::string URL2FBGetParam(std::string_view url);

    // An empty address is ignored.
    void SetUrl(std::string url);
    const std::string& url() const { return m_Url; }
    std::string localResPath() const;
    bool needDownload() const { return refCount() > 0; }
    int fileSize() const { return 1; }
    void DeleteOldResFile() const;

    void LoadAsync() override;
    // Loads whatever state it is in.
    void DoLoadWork();
    void Recycle2Cache() override { RecycleAs(this); }
    void OnCacheReset() override;

private:
    void OnProfilePhotoCallback(const Platform::SocialReply& result);
    Engine::Routine LoadOverFrames() override;

    std::string m_Url;
};

}  // namespace Pellam
