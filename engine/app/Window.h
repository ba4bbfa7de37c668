#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Math.h"

struct SDL_Window;
union SDL_Event;

namespace Engine {

// The system's window with its GL context. It feeds the mouse and the keys to Input. Main thread only.
class Window {
public:
    enum class Kind { Shown, Offscreen };

    // What the user did to the window itself, as it stands after the events so far.
    struct Status {
        bool focused = true;
        bool minimised = false;
        bool closed = false;
    };

    // Connects to the display, and throws std::runtime_error when there is none.
    explicit Window(Kind kind);
    Window(const Window&) = delete;
    ~Window();

    // With `fitToScreen`, a window that the screen has no room for is made smaller. Throws std::runtime_error.
    void Open(std::string_view title, int width, int height, bool fitToScreen);

    // Takes in the waiting events, after sleeping up to that long for the first.
    const Status& Poll(double waitSeconds);
    void Present();

    Vector2 GetDrawableSize() const;
    float GetDpi() const;
    void SetVerticalSync(bool on);
    void SetKeepScreenAwake(bool on);
    std::string GetClipboardText() const;
    void SetClipboardText(const std::string& text);
    bool OpenAddress(const std::string& address);

private:
    void Take(const SDL_Event& event);
    Vector2 ToScreen(int x, int y) const;

    Kind m_Kind;
    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;
    Status m_Status;
};

}  // namespace Engine
