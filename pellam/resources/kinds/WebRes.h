#pragma once

#include "pellam/resources/AbstractRes.h"
#include "pellam/resources/update/IDownloadTask.h"

namespace Pellam {

// A resource whose name is a prefix and an address, and whose bytes are fetched into memory. It only loads over frames,
// and nothing is cached on disk.
class WebRes : public AbstractRes, public IDownloadTask {
public:
    // An empty address is ignored.
    void SetUrl(std::string url);
    void LoadAsync() override;
    // Loads whatever state it is in.
    void DoLoadWork();
    void OnCacheReset() override;

    std::string url() const override { return m_Url; }
    std::string localResPath() const override;
    bool needDownload() const override { return refCount() > 0; }
    void OnDownLoadResult(bool result) override;

protected:
    template <class T>
    static std::shared_ptr<T> AllocateAddressed(const std::string& name) {
        std::shared_ptr<T> res = AllocateNamed<T>(name);
        res->SetUrl(WithoutPrefix(name, T::PREFIX_KEY));
        return res;
    }

    virtual std::string RequestAddress() const { return m_Url; }
    // Keeps what arrived. Throws when the bytes aren't what this kind of resource holds.
    virtual void Decode(const std::string& bytes) = 0;

private:
    Engine::Routine LoadOverFrames() override;

    std::string m_Url;
};

// A PNG or JPEG picture. Its asset is an Engine::Texture.
class NetImageRes final : public WebRes {
public:
    static constexpr std::string_view PREFIX_KEY = "NetImage:";

    static std::shared_ptr<NetImageRes> Allocate(const std::string& name) {
        return AllocateAddressed<NetImageRes>(name);
    }
    void Recycle2Cache() override { RecycleAs(this); }

private:
    void Decode(const std::string& bytes) override;
};

// A text. It has no asset; its rawAsset is a std::string.
class NetTextRes final : public WebRes {
public:
    static constexpr std::string_view PREFIX_KEY = "NetText:";

    static std::shared_ptr<NetTextRes> Allocate(const std::string& name) { return AllocateAddressed<NetTextRes>(name); }
    std::any rawAsset() const override { return m_RawAsset; }
    void Recycle2Cache() override { RecycleAs(this); }

private:
    void Decode(const std::string& bytes) override { m_RawAsset = bytes; }
    void OnReleaseRes() override { m_RawAsset.reset(); }

    std::any m_RawAsset;
};

// A sound file on the device, by its path. Its asset is an Engine::AudioClip.
class LocalAudioRes final : public WebRes {
public:
    static constexpr std::string_view PREFIX_KEY = "LocalMusic:";

    static std::shared_ptr<LocalAudioRes> Allocate(const std::string& name) {
        return AllocateAddressed<LocalAudioRes>(name);
    }
    std::string localResPath() const override { return url(); }
    void Recycle2Cache() override { RecycleAs(this); }

private:
    std::string RequestAddress() const override;
    void Decode(const std::string& bytes) override;
};

}  // namespace Pellam
