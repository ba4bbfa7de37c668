#pragma once

#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "engine/Math.h"

struct SDL_Window;
union SDL_Event;

namespace Engine {

// Where a window opens, in screen pixels from the top left.
struct WindowPlace {
    glm::ivec2 position;
    glm::ivec2 size;
    bool operator==(const WindowPlace&) const = default;
};

// Places a window of the `wanted` size in the usable part of a screen (`roomPosition`, `roomSize`: the screen less
// its desktop bars): as large as wanted, but never larger than the room, with space left above for the title bar.
// A window that doesn't fit is scaled down, both sides together, so it keeps its shape; and it is centred in the room.
WindowPlace FitWindow(glm::ivec2 wanted, glm::ivec2 roomPosition, glm::ivec2 roomSize);

// A GL context that shares objects with a window's, for work on another thread. It is made on the main thread, then
// made current on the thread that uses it, and destroyed there. The window waits for that before it closes.
class SharedContext {
public:
    SharedContext(const SharedContext&) = delete;
    SharedContext& operator=(const SharedContext&) = delete;
    ~SharedContext();

    // On the thread that uses it. False if the driver refuses.
    bool MakeCurrent();

private:
    friend class Window;
    SharedContext(SDL_Window* window, void* context, std::promise<void> gone)
        : m_Window(window), m_Context(context), m_Gone(std::move(gone)) {}

    SDL_Window* m_Window;
    void* m_Context;
    std::promise<void> m_Gone;
    std::thread::id m_User;  // That made it current.
};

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

    // Connects to the display, and throws std::runtime_error when there is none. A shown window's GL driver is loaded
    // on a thread of its own meanwhile, and Open waits for it.
    explicit Window(Kind kind);
    Window(const Window&) = delete;
    ~Window();

    // With `fitToScreen`, it opens as FitWindow places it in the screen's usable part. Throws std::runtime_error.
    // The window and its context are ready at once, but it stays hidden until Show.
    void Open(std::string_view title, int width, int height, bool fitToScreen);
    // Puts a window of the kind Shown on the screen. An offscreen one stays hidden.
    void Show();
    // After Open, one at a time. Null where the driver can't make one. The window's context stays current here.
    std::unique_ptr<SharedContext> MakeSharedContext();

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
    std::jthread m_DriverLoading;
    std::future<void> m_SharedGone;         // Of the last shared context.
    SDL_Window* m_SharedSurface = nullptr;  // Where an offscreen one's shared contexts draw.
};

}  // namespace Engine
