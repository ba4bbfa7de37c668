#pragma once

#include "pellam/sdk/facebook/FacebookUserInfoMgr.h"
#include "pellam/ui/AbstractPanel.h"
#include "pellam/ui/lists/ListViews.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Pellam {

class FBPhotoView;

// The friends' score board. It fetches the scores when those it has are old.
class FBRankPanel : public AbstractPanel {
public:
    static void Describe(Engine::Fields<FBRankPanel>& fields);

    void UpdateUI();
    void UpdateRankListview();
    void OnCellRenderer(Handle<SceneObject> root, int index) const;
    void OnClickLoginButton() const;

    // Whether there is anybody on the board. The listener hears each change.
    bool isReady2Show() const { return m_IsReadyShow; }
    void SetIsReady2Show(bool isReady);
    void RegisterReadyShowListener(Run<> callback) { m_ReadyShowCallback = std::move(callback); }

protected:
    void OnUIInit() override;
    void OnOpen() override;

private:
    Handle<Engine::Button> m_LoginButton;
    Handle<USimpleListView> m_ListView;
    Handle<Engine::Button> m_CloseButton;
    Handle<SceneObject> m_EmptyNote;

    FacebookUserInfoMgr::UserList m_DataArray;
    bool m_IsReadyShow = false;
    Run<> m_ReadyShowCallback;
};

// One line of the board. The first three show a crown in place of the name.
class FBRankCell : public UListItemView {
public:
    static void Describe(Engine::Fields<FBRankCell>& fields);

    void SetData(const FacebookUserInfoMgr::User& data, int index) const;

private:
    Handle<Engine::Text> m_RankNum;
    Handle<Engine::Text> m_NameLabel;
    Handle<Engine::Text> m_MaxScore;
    Handle<FBPhotoView> m_Icon;
    Handle<Engine::Image> m_SelfBackGround;
    Color m_FirstColor;
    Color m_ScenedColor;
    Handle<Engine::Image> m_RankIcon;
    std::vector<Handle<Engine::Image>> m_CrownImage;
};

}  // namespace Pellam
