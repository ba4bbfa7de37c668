#pragma once

#include <optional>

#include "pellam/tables/ConfigTables.h"
#include "pellam/ui/AbstractPanel.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Pellam {

class IUListView;
class NetImageView;

// Advertises one app of app_config with whichever parts its template has, alone or as a list's cell.
class CrossExtensionView : public Engine::Component {
public:
    using App = TDAppConfigTable::ConfigHandler;

    static void Describe(Engine::Fields<CrossExtensionView>& fields);

    // Nothing changes for no app, or the one it shows.
    void SetIdentifyer(const std::optional<App>& data);
    void SetIdentifyer(std::string_view identifyer) { SetIdentifyer(TDAppConfigTable::GetConfigHandler(identifyer)); }
    void OnClickDownloadButton() const;

protected:
    void OnCreate() override;

private:
    Handle<NetImageView> m_IconImage;
    Handle<NetImageView> m_PreviewImage;
    Handle<Engine::Text> m_DescLabel;
    Handle<Engine::Text> m_NameLabel;
    Handle<Engine::Button> m_DownloadButton;
    bool m_AutoShow = false;  // Starts with a random app other than this one.

    std::optional<App> m_ConfigHandler;
};

// Lists every app of app_config.
class CrossExtensionPanel : public AbstractPanel {
public:
    static void Describe(Engine::Fields<CrossExtensionPanel>& fields);

    void OnCellRenderer(Handle<SceneObject> root, int index) const;

protected:
    void OnUIInit() override;
    void OnOpen() override;

private:
    Handle<IUListView> m_ListView;
    Handle<Engine::Button> m_CloseButton;

    TDAppConfigTable::HandlerList m_HandlerList;
};

}  // namespace Pellam
