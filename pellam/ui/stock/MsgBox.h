#pragma once

#include "pellam/kernel/Singleton.h"
#include "pellam/ui/AbstractPanel.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Pellam {

class MsgBoxPanel;

// Which parts a message box shows. Two buttons win over one.
enum class MsgBoxUIStyle {
    NONE = 0,
    ShowTitle = 1,
    ShowContext = 2,
    ShowOneButton = 4,
    ShowTwoButton = 8,
    S_Title_Ok = ShowTitle | ShowOneButton,
    S_Context_OK = ShowContext | ShowOneButton,
    S_Title_Context_OK = ShowTitle | ShowContext | ShowOneButton,
    S_Title_YesNo = ShowTitle | ShowTwoButton,
    S_Context_YesNo = ShowContext | ShowTwoButton,
    Default = ShowTitle | ShowContext | ShowTwoButton,
};

// Shows the stock dialog. There is only one: a second request overwrites the first.
class MsgBox final : public TSingleton<MsgBox> {
public:
    // The settings of a box. It can be kept and shown again.
    class MsgBoxBuilder {
    public:
        MsgBoxBuilder& SetTitle(std::string title) { return m_Title = std::move(title), *this; }
        MsgBoxBuilder& SetContext(std::string context) { return m_Context = std::move(context), *this; }
        // A modal box keeps the panels below it from taking input.
        MsgBoxBuilder& SetModal(bool modal) { return m_IsModal = modal, *this; }
        MsgBoxBuilder& SetOkListener(Run<> callback) { return m_OkListener = std::move(callback), *this; }
        MsgBoxBuilder& SetCancelListener(Run<> callback) { return m_CancelListener = std::move(callback), *this; }
        MsgBoxBuilder& SetUIStyle(MsgBoxUIStyle style) { return m_UIStyle = style, *this; }
        MsgBoxBuilder& SetOKButtonTitle(std::string title) { return m_OKButtonTitle = std::move(title), *this; }
        MsgBoxBuilder& SetCancelButtonTitle(std::string title) { return m_CancelButtonTitle = std::move(title), *this; }

        // Clears everything but the style.
        void Reset() { *this = MsgBoxBuilder().SetUIStyle(m_UIStyle); }
        // Shows the settings as they are now.
        void Show() const;

    private:
        void ApplyTo(MsgBoxPanel& panel) const;

        std::string m_Title;
        std::string m_Context;
        bool m_IsModal = false;
        Run<> m_OkListener;
        Run<> m_CancelListener;
        MsgBoxUIStyle m_UIStyle = MsgBoxUIStyle::NONE;
        std::string m_OKButtonTitle;
        std::string m_CancelButtonTitle;
    };

    void Show(std::string title, std::string context, bool modal, MsgBoxUIStyle style = MsgBoxUIStyle::Default,
              Run<> okCallback = {}, Run<> cancelCallback = {}, std::string okTitle = {}, std::string cancelTitle = {});
    MsgBoxBuilder CreateBuilder() const { return {}; }

private:
    int m_RequestCount = 0;
};

// The stock dialog. A button runs its listener and then closes the box.
class MsgBoxPanel final : public AbstractPanel {
public:
    static void Describe(Engine::Fields<MsgBoxPanel>& fields);

    void SetUiStyle(MsgBoxUIStyle style);
    void SetTitle(std::string title);
    void SetContext(std::string context);
    // An empty caption gives "OK" or "Cancel".
    void SetOkButtonTitle(const std::string& title);
    void SetCancelButtonTitle(const std::string& title);
    void SetOkListener(Run<> listener) { m_OkListener = std::move(listener); }
    void SetCancelListener(Run<> listener) { m_CancelListener = std::move(listener); }

    bool CheckEnable(MsgBoxUIStyle mask) const { return CheckBit(m_UIStyle, mask); }
    static bool CheckBit(MsgBoxUIStyle target, MsgBoxUIStyle mask) { return HasFlags(target, mask); }
    static bool CheckBit(int value, int mask) { return HasFlags(value, mask); }

protected:
    void OnUIInit() override;
    void OnClose() override { m_OkListener = m_CancelListener = nullptr; }

private:
    void UpdateStyle();
    void OnOkButtonClick();
    void OnCloseButtonClick();

    Handle<Engine::Text> m_Title;
    Handle<Engine::Text> m_Context;
    Handle<Engine::Button> m_OkButton;
    Handle<Engine::Button> m_CancelButton;
    Handle<Engine::Button> m_CenterButton;
    Handle<Engine::Text> m_OkButtonText;
    Handle<Engine::Text> m_CancelButtonText;
    Handle<Engine::Text> m_CenterButtonText;
    Run<> m_OkListener;
    Run<> m_CancelListener;
    MsgBoxUIStyle m_UIStyle = MsgBoxUIStyle::NONE;
};

}  // namespace Pellam
