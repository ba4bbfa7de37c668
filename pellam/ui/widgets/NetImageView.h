#pragma once

#include "engine/scene/Component.h"
#include "pellam/resources/AbstractRes.h"

namespace Engine {
class RawImage;
}

namespace Pellam {

// Shows a downloaded picture on a raw image, which is disabled for as long as there is none.
class NetImageView : public Engine::Component {
public:
    static void Describe(Engine::Fields<NetImageView>& fields);

    // An empty address shows nothing.
    void SetImageUrl(std::string url);
    // Put before the address to make the resource's name.
    const std::string& prefixKey() const { return m_PrefixKey; }
    void SetPrefixKey(std::string prefix) { m_PrefixKey = std::move(prefix); }
    // Runs each time that a picture is shown.
    void RegisterShowCallback(Run<> callback) { m_ShowCallback = std::move(callback); }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void RequestUpdateImage();
    void OnResLoadFinish(bool result, IRes& res);
    ResListener FinishListener() { return {this, &NetImageView::OnResLoadFinish}; }
    void Release(std::shared_ptr<IRes>& res);

    Handle<Engine::RawImage> m_Image;
    std::string m_PrefixKey = "NetImage:";
    std::string m_Url;
    bool m_HideWhenLoading = true;  // Otherwise the last picture stays until the next has arrived.
    std::shared_ptr<IRes> m_Res;
    std::shared_ptr<IRes> m_PreRes;
    Run<> m_ShowCallback;
};

}  // namespace Pellam
