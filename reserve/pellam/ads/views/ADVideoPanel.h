#pragma once

// Kept in reserve: shown only by the multi-network ad model, which the game never sets up.

#include "pellam/ui/AbstractPanel.h"
#include "pellam/ui/lists/ListViews.h"
#include "reserve/pellam/ads/model/AdInterface.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Pellam {

// A developer's panel that lists the units of the rewarded interface, loads and shows each by hand, and counts the
// shows of each network.
class ADVideoPanel : public AbstractPanel {
public:
    static constexpr const char* VIDEO = "Reward0";

    static void Describe(Engine::Fields<ADVideoPanel>& fields);

    void GetAdHandler();
    void ProcessShowADItem() const;
    void ListCellRenderder(Handle<SceneObject> cell, int index);
    // Counts one show.
    void OnValueUpdate(const std::string& platform);
    void SaveProcess(const std::string& platform) const;
    void ShowProcessText() const;
    void OnBackButtonClick() { CloseSelfPanel(); }

protected:
    void OnUIInit() override;
    void OnOpen() override;

private:
    using Count = std::pair<std::string, int>;

    Handle<USimpleListView> m_ListVideo;
    Handle<Engine::Text> m_ProcessText;
    Handle<Engine::Button> m_ShowProcessButton;
    Handle<Engine::Button> m_BackButton;

    std::vector<Count> m_ProcessMap;  // In the order the networks were first shown.
    AdInterface::HandlerList m_ADhandler;
};

// One unit in that list.
class VideoItem : public IUListItemView {
public:
    static void Describe(Engine::Fields<VideoItem>& fields);

    void DoInit(std::shared_ptr<AdHandler> handler, Handle<ADVideoPanel> panel);
    void InitUI() const;
    void DoRequestAdButton() const { m_Handler->PreLoadAd(); }
    void DoShowAdButton() const;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Handle<Engine::Button> m_RequestButton;
    Handle<Engine::Button> m_ShowButton;
    Handle<Engine::Text> m_Platform;
    Handle<Engine::Text> m_State;

    std::shared_ptr<AdHandler> m_Handler;
    Handle<ADVideoPanel> m_Panel;
};

}  // namespace Pellam
