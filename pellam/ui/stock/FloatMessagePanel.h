#pragma once

#include "pellam/ui/AbstractPanel.h"
#include "pellam/ui/UIRoot.h"

namespace Engine {
class Text;
}

namespace Pellam {

class GameObjectPool;

struct FloatMsg {
    std::string message;
};

// On the root of a toast's template.
class FloatMessageItem final : public Engine::Component {
public:
    static void Describe(Engine::Fields<FloatMessageItem>& fields);

    void SetFloatMsg(const FloatMsg& msg, Vector2 size = {});
    const std::string& message() const { return m_Message; }

private:
    Handle<Engine::Text> m_Text;
    std::string m_Message;
};

// Marks where on a panel its toasts should run: a band that holds nothing the player presses, such as a header or
// the picture of a detail screen. The toast's path is centred on it while the pointer reaches this panel there, so a
// panel that covers it, or a dimming over it, leaves the toast on its own path.
class ToastLane final : public Engine::Component {};

// Marks a frame whose texts and buttons a toast must leave readable while the player sees it: a popup's window, or a
// notice over the world. A toast whose path would cross it runs just below it instead, or else just above, wherever
// that lies wholly on screen, clear of what a higher panel shows, and over no control; on a screen with room for
// neither, in the band that hides the fewest texts and controls, nearest its own path. Only the band moves: the path's
// length, the toast's life and the spacing of toasts stay as they are.
class ToastFrame final : public Engine::Component {};

// Plays toasts above every other panel, and closes when none is left. Toasts start a little apart; those that must
// wait leave newest first, and one that finds all the items in use is dropped. A text that is already on screen or
// waiting is not shown a second time: a player who taps a refused button again sees one toast, not a pile.
class FloatMessagePanel final : public AbstractPanel {
public:
    static void Describe(Engine::Fields<FloatMessagePanel>& fields);

    int sortIndex() const override { return UIRoot::FLOAT_PANEL_INDEX; }

    void ShowMsg(const std::string& msg) { PlayFloatMessage(msg); }
    // Every toast takes the template's way, whatever `from` and `to` say.
    void PlayFloatMessage(const std::string& msg, Vector3 from = {}, Vector3 to = {});
    // Whether the last toast started long enough ago.
    bool CheckIsShowAble() const;

protected:
    void BeforDestroy() override;
    void OnUIInit() override { InitFloatMessage(); }
    // A text as the first argument is played.
    void OnPanelOpen(const Args& args) override;
    void OnUpdate() override;

private:
    void InitFloatMessage();
    void ShowMsg(const FloatMsg& msgVo, bool check);
    void Animate(Handle<SceneObject> item, Vector3 to);
    // How far the template's path moves onto the lane of the highest panel that is free there; zero without one.
    Vector3 FindLaneShift() const;
    bool IsCoveredAt(Vector2 point, const AbstractPanel* panel) const;
    // Moves the path off the frames that the player sees, as ToastFrame says; unchanged when it crosses none.
    Vector3 KeepOffFrames(Vector3 shift) const;
    // A frame that the player sees, uncovered at its centre.
    struct SeenFrame;
    std::vector<SeenFrame> FindSeenFrames() const;
    // Whether a band lies wholly on screen, and a press anywhere on it would reach nothing of a panel above `order`,
    // nor, when `strict`, a control.
    bool IsFreeBand(const Engine::Rect& box, int order, bool strict) const;
    // The screen box that a toast's plate sweeps over, from its start to its end, on a path moved by `shift`.
    Engine::Rect GetSweep(Vector3 shift) const;
    bool IsShownOrWaiting(const std::string& msg) const;

    Handle<SceneObject> m_Prefab;
    Handle<SceneObject> m_Root;
    Vector3 m_StartPos{};
    Vector3 m_EndPos{};
    float m_AnimTime = 1;
    float m_SendOffsetTime = 0.1f;

    std::vector<FloatMsg> m_MsgList;
    std::shared_ptr<GameObjectPool> m_GameObjectPool;
    double m_LastSendTime = 0;
    int m_AnimItemCount = 0;
    Color m_InitColor;
};

}  // namespace Pellam
