#include "engine/app/Window.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "engine/app/App.h"
#include "engine/input/Input.h"

namespace Engine {
namespace {

// Leaves room for the title bar and the desktop's own bars.
constexpr float kMostOfScreenHeight = 0.92f;
constexpr int kLeastWidth = 180;
constexpr int kLeastHeight = 320;

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

Key ToKey(SDL_Keycode code) {
    if (code >= SDLK_F1 && code <= SDLK_F12) return Key(static_cast<int>(Key::F1) + code - SDLK_F1);
    switch (code) {
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return Key::Shift;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return Key::Control;
        case SDLK_LALT:
        case SDLK_RALT: return Key::Alt;
        default: return code <= SDLK_DELETE ? Key(code) : Key::None;
    }
}

// Mesa's GL drivers are one file under several names, in a folder beside the system's libraries, or where
// LIBGL_DRIVERS_PATH says. Loading it takes longer than reaching the display, and the window's context would
// otherwise load it only after that. A system without that file has another driver, which the context loads itself.
void LoadGlDriverAhead() {
    std::filesystem::path folder;
    if (const char* path = std::getenv("LIBGL_DRIVERS_PATH"); path && *path) {
        folder = std::string_view(path).substr(0, std::string_view(path).find(':'));
    } else if (Dl_info library{}; dladdr(reinterpret_cast<void*>(&SDL_Init), &library) && library.dli_fname) {
        folder = std::filesystem::path(library.dli_fname).parent_path() / "dri";
    }
    // Never closed: the context keeps it loaded in any case.
    if (!folder.empty()) dlopen((folder / "swrast_dri.so").c_str(), RTLD_NOW | RTLD_LOCAL);
}

}  // namespace

WindowPlace FitWindow(glm::ivec2 wanted, glm::ivec2 roomPosition, glm::ivec2 roomSize) {
    const Vector2 size(std::max(wanted.x, 1), std::max(wanted.y, 1));
    const Vector2 room(roomSize.x, static_cast<float>(roomSize.y) * kMostOfScreenHeight);
    const float fits = std::min({1.0f, room.x / size.x, room.y / size.y});
    // A screen too small for even the least window gets that, and shows what it can of it.
    const float least = std::max(static_cast<float>(kLeastWidth) / size.x, static_cast<float>(kLeastHeight) / size.y);
    const glm::ivec2 fitted = glm::round(size * std::max(fits, std::min(least, 1.0f)));
    return {roomPosition + (roomSize - fitted) / 2, fitted};
}

Window::Window(Kind kind) : m_Kind(kind) {
    if (kind == Kind::Shown) m_DriverLoading = std::jthread(LoadGlDriverAhead);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Left to itself, SDL would fall back to drawing offscreen without a word.
    if (kind == Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, IsSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("There is no display to open the window on: ") + SDL_GetError());
    }
}

Window::~Window() {
    if (m_SharedGone.valid()) m_SharedGone.wait();
    if (m_Context) SDL_GL_DeleteContext(m_Context);
    if (m_SharedSurface) SDL_DestroyWindow(m_SharedSurface);
    if (m_Window) SDL_DestroyWindow(m_Window);
    SDL_Quit();
}

void Window::Open(std::string_view title, int width, int height, bool fitToScreen) {
    WindowPlace place{{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED}, {width, height}};
    if (SDL_Rect room; fitToScreen && SDL_GetDisplayUsableBounds(0, &room) == 0) {
        place = FitWindow(place.size, {room.x, room.y}, {room.w, room.h});
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // Everything is drawn into a surface of its own, with its own depth, and then onto the window, so the window
    // needs none.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    if (m_DriverLoading.joinable()) m_DriverLoading.join();
    // Hidden at first, so that a shown window's context can be made while the start still may refuse to go on.
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN |
                         (m_Kind == Kind::Shown ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0);
    m_Window = SDL_CreateWindow(std::string(title).c_str(), place.position.x, place.position.y, place.size.x,
                                place.size.y, flags);
    if (m_Window) m_Context = SDL_GL_CreateContext(m_Window);
    if (!m_Context) throw std::runtime_error(std::string("OpenGL ES 3.0 is not available: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(m_Window, kLeastWidth, kLeastHeight);
    SetVerticalSync(false);
}

std::unique_ptr<SharedContext> Window::MakeSharedContext() {
    if (m_SharedGone.valid()) m_SharedGone.wait();
    // An offscreen window's surface can be current on one thread only, so the other thread draws on a hidden one of
    // its own, which stays for the next context: windows come and go on the main thread alone.
    if (m_Kind == Kind::Offscreen && !m_SharedSurface)
        m_SharedSurface = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_Window* surface = m_Kind == Kind::Offscreen ? m_SharedSurface : m_Window;
    if (!surface) return nullptr;
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
    SDL_GLContext context = SDL_GL_CreateContext(surface);  // Which makes it current.
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    SDL_GL_MakeCurrent(m_Window, m_Context);
    if (!context) return nullptr;
    std::promise<void> gone;
    m_SharedGone = gone.get_future();
    return std::unique_ptr<SharedContext>(new SharedContext(surface, context, std::move(gone)));
}

SharedContext::~SharedContext() {
    SDL_GL_DeleteContext(m_Context);  // Which lets go of it first if it is current on this thread.
    // SDL keeps state for each thread that makes a context current, and frees it by itself only for the threads it
    // starts. The thread that used this one ends with it.
    if (m_User == std::this_thread::get_id()) SDL_TLSCleanup();
    m_Gone.set_value();
}

bool SharedContext::MakeCurrent() {
    m_User = std::this_thread::get_id();
    return SDL_GL_MakeCurrent(m_Window, m_Context) == 0;
}

void Window::Show() {
    if (m_Kind == Kind::Shown) SDL_ShowWindow(m_Window);
}

const Window::Status& Window::Poll(double waitSeconds) {
    if (waitSeconds > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(waitSeconds * 1000));
    for (SDL_Event event; SDL_PollEvent(&event);) Take(event);
    return m_Status;
}

void Window::Take(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: m_Status.closed = true; break;
        case SDL_MOUSEMOTION: Input::QueuePointerMove(ToScreen(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                Input::QueuePointerPress(ToScreen(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) Input::QueuePointerRelease();
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (const Key key = ToKey(event.key.keysym.sym); key != Key::None)
                Input::QueueKey(key, event.type == SDL_KEYDOWN);
            break;
        case SDL_TEXTINPUT: Input::QueueText(event.text.text); break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED: m_Status.focused = true; break;
                case SDL_WINDOWEVENT_FOCUS_LOST: m_Status.focused = false; break;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN: m_Status.minimised = true; break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN: m_Status.minimised = false; break;
            }
            break;
    }
}

Vector2 Window::ToScreen(int x, int y) const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(m_Window, &width, &height);
    return Vector2(x, height - y) * GetDrawableSize() / Vector2(width, height) - Screen::GetViewport().GetMin();
}

void Window::Present() { SDL_GL_SwapWindow(m_Window); }

Vector2 Window::GetDrawableSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(m_Window, &width, &height);
    return {std::max(width, 1), std::max(height, 1)};
}

float Window::GetDpi() const {
    float dpi = 0;
    return SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(m_Window), &dpi, nullptr, nullptr) == 0 ? dpi : 0;
}

void Window::SetVerticalSync(bool on) { SDL_GL_SetSwapInterval(on ? 1 : 0); }

void Window::SetKeepScreenAwake(bool on) { on ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

std::string Window::GetClipboardText() const {
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
    return text ? text.get() : "";
}

void Window::SetClipboardText(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

bool Window::OpenAddress(const std::string& address) { return SDL_OpenURL(address.c_str()) == 0; }

}  // namespace Engine
