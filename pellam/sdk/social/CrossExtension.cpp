/*
 * Fills app adverts from app_config and leads their download button to RemoteConfigMgr. A view
 * shows the app passed to SetIdentifyer, and a panel gives its list cells their apps through
 * OnCellRenderer, which looks them up in m_HandlerList, read anew at each opening.
 */
#include "pellam/sdk/social/CrossExtension.h"

#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "pellam/sdk/remote/RemoteConfigMgr.h"
#include "pellam/ui/lists/IUListView.h"
#include "pellam/ui/widgets/NetImageView.h"

namespace Pellam {

void CrossExtensionView::Describe(Engine::Fields<CrossExtensionView>& fields) {
    fields.Optional("m_IconImage", &CrossExtensionView::m_IconImage);
    fields.Optional("m_PreviewImage", &CrossExtensionView::m_PreviewImage);
    fields.Optional("m_DescLabel", &CrossExtensionView::m_DescLabel);
    fields.Optional("m_NameLabel", &CrossExtensionView::m_NameLabel);
    fields.Optional("m_DownloadButton", &CrossExtensionView::m_DownloadButton);
    fields.Optional("m_AutoShow", &CrossExtensionView::m_AutoShow);
}

void CrossExtensionView::OnCreate() {
    if (m_DownloadButton) m_DownloadButton->clicked.Add({this, &CrossExtensionView::OnClickDownloadButton});
    if (m_AutoShow) SetIdentifyer(TDAppConfigTable::GetRandomExtensionConfig());
}

void CrossExtensionView::SetIdentifyer(const std::optional<App>& data) {
    // A list may render a cell repeatedly; matching the identifier spares it setting the images
    // again, but changed details of the same app are not taken over either.
    if (!data || (m_ConfigHandler && m_ConfigHandler->identifier == data->identifier)) return;
    m_ConfigHandler = data;
    if (m_IconImage) m_IconImage->SetImageUrl(data->icon());
    if (m_PreviewImage) m_PreviewImage->SetImageUrl(data->preview_image());
    if (m_DescLabel) m_DescLabel->SetText(data->desc());
    if (m_NameLabel) m_NameLabel->SetText(data->name());
}

// Before an app is set m_ConfigHandler is empty, and OpenAppDownloadUrl then does nothing.
void CrossExtensionView::OnClickDownloadButton() const { RemoteConfigMgr::S()->OpenAppDownloadUrl(m_ConfigHandler); }

void CrossExtensionPanel::Describe(Engine::Fields<CrossExtensionPanel>& fields) {
    fields.Inherit<AbstractPanel>();
    // The list is used without a check, unlike the close button, so it must be present.
    fields.Required("m_ListView", &CrossExtensionPanel::m_ListView);
    fields.Optional("m_CloseButton", &CrossExtensionPanel::m_CloseButton);
}

void CrossExtensionPanel::OnUIInit() {
    m_ListView->SetCellRenderer({this, &CrossExtensionPanel::OnCellRenderer});
    if (m_CloseButton) m_CloseButton->clicked.Add({this, &CrossExtensionPanel::CloseSelfPanel});
}

void CrossExtensionPanel::OnOpen() {
    // The list is refilled before the count is set, because the cells look up their app by index
    // and at() throws beyond the end.
    m_HandlerList = TDAppConfigTable::GetConfigHandlerList();
    m_ListView->SetDataCount(static_cast<int>(m_HandlerList.size()));
}

void CrossExtensionPanel::OnCellRenderer(Handle<SceneObject> root, int index) const {
    if (const auto view = root->GetComponent<CrossExtensionView>()) view->SetIdentifyer(m_HandlerList.at(index));
}

}  // namespace Pellam
