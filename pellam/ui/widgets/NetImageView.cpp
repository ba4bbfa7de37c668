/*
 * Holds one reference on the wanted resource, m_Res, and one on its predecessor, m_PreRes, while
 * that may still be on display. A new address goes through RequestUpdateImage, and OnResLoadFinish
 * then drops the predecessor and shows the picture. Release gives back each reference taken.
 */
#include "pellam/ui/widgets/NetImageView.h"

#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "pellam/resources/ResMgr.h"

namespace Pellam {

void NetImageView::Describe(Engine::Fields<NetImageView>& fields) {
    fields.Optional("m_Image", &NetImageView::m_Image);
    fields.Optional("m_PrefixKey", &NetImageView::m_PrefixKey);
    fields.Optional("m_Url", &NetImageView::m_Url);
    fields.Optional("m_HideWhenLoading", &NetImageView::m_HideWhenLoading);
}

void NetImageView::OnCreate() {
    if (!m_Image) m_Image = GetComponent<Engine::RawImage>();
    RequestUpdateImage();
}

void NetImageView::OnDestroy() {
    if (MonoSingleton::isApplicationQuit()) return;
    Release(m_Res);
    Release(m_PreRes);
}

void NetImageView::SetImageUrl(std::string url) {
    if (url == m_Url) return;
    m_Url = std::move(url);
    RequestUpdateImage();
}

void NetImageView::Release(std::shared_ptr<IRes>& held) {
    // Emptying the field first makes a second Release of it do nothing.
    const auto res = std::exchange(held, nullptr);
    if (!res) return;
    res->UnRegisteResListener(FinishListener());
    res->SubRef();
    if (const auto manager = ResMgr::Existing()) manager->SetResMapDirty();
}

void NetImageView::RequestUpdateImage() {
    Release(m_PreRes);
    const auto next = m_Url.empty() ? nullptr : ResMgr::S()->GetRes(m_PrefixKey + m_Url, true);
    // Taken before the old reference is dropped, so a resource that is asked for again keeps at
    // least one throughout.
    if (next) next->AddRef();
    if (m_HideWhenLoading || !next) Release(m_Res);
    m_PreRes = std::exchange(m_Res, next);
    // Should it still be loading, it must not replace the newer picture when it arrives.
    if (m_PreRes) m_PreRes->UnRegisteResListener(FinishListener());
    if (m_Image && !m_PreRes) m_Image->SetEnabled(false);
    if (!next) return;
    // Registered before the load starts, so that even an immediate finish is heard.
    next->RegisteResListener(FinishListener());
    next->LoadAsync();
}

void NetImageView::OnResLoadFinish(bool result, IRes& res) {
    Release(m_PreRes);
    if (!m_Image || !result) return;
    m_Image->SetEnabled(true);
    m_Image->SetTexture(res.asset<Engine::Texture>());
    m_ShowCallback();
}

}  // namespace Pellam
