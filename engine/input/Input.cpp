/*
 * Turns pointer, key and text events that arrive at any time into a steady picture of one frame.
 * The Queue functions only append to one queue; BeginFrame clears what held for the last frame,
 * then applies events in order until one has to wait. The getters read the state this leaves
 * behind, so they give the same answers until BeginFrame runs again. An event that waits holds up
 * all those behind it, which keeps their order across frames.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <deque>
#include <set>
#include <utility>

#include "base/Parse.h"
#include "base/Text.h"

namespace Engine::Input {
namespace {

// Press and Move use the position, KeyDown and KeyUp the key, Text the text. A Release carries
// none of them and happens where the pointer last was.
struct Event {
    enum class Kind { Press, Move, Release, KeyDown, KeyUp, Text };

    Kind kind;
    Vector2 position{};
    Key key = Key::None;
    std::string text;
};

struct State {
    std::deque<Event> queue;
    bool keysBlocked = false;
    Vector2 position{};
    bool down = false;
    std::set<Key> keysDown;

    // What holds for this frame only.
    struct Frame {
        Vector2 delta{};
        bool pressed = false;
        bool released = false;
        std::set<Key> keysPressed;
        std::set<Key> keysReleased;
        std::string text;
    } frame;

    // A press or a release is the pointer's last word in a frame, so that it is seen where it happened.
    bool MustWait(const Event& event) const {
        switch (event.kind) {
            case Event::Kind::KeyDown:
            case Event::Kind::KeyUp:
                // A second change of the same key waits: down and up queued together show as
                // pressed in one frame and released in the next. Other keys may still change in
                // this frame.
                return frame.keysPressed.contains(event.key) || frame.keysReleased.contains(event.key);
            case Event::Kind::Text: return false;
            // Moves wait too, so after a press the position stays where the press was until the
            // next frame.
            default: return frame.pressed || frame.released;
        }
    }

    void Apply(const Event& event) {
        switch (event.kind) {
            case Event::Kind::Press:
                position = event.position;
                frame.delta = {};
                frame.pressed = !std::exchange(down, true);
                break;
            // Moves add up: from x 10 to 12 to 15 in one frame gives a delta of 5.
            case Event::Kind::Move: frame.delta += event.position - std::exchange(position, event.position); break;
            case Event::Kind::Release: frame.released = std::exchange(down, false); break;
            case Event::Kind::KeyDown:
                // A repeated down for a held key finds it in the set already, so it isn't a new
                // press.
                if (keysDown.insert(event.key).second) frame.keysPressed.insert(event.key);
                break;
            case Event::Kind::KeyUp:
                if (keysDown.erase(event.key) > 0) frame.keysReleased.insert(event.key);
                break;
            case Event::Kind::Text: frame.text += event.text; break;
        }
    }
};

State g_State;

}  // namespace

Vector2 GetPointerPosition() { return g_State.position; }
Vector2 GetPointerDelta() { return g_State.frame.delta; }
bool IsPointerDown() { return g_State.down; }
bool WasPointerPressed() { return g_State.frame.pressed; }
bool WasPointerReleased() { return g_State.frame.released; }

bool IsKeyDown(Key key) { return g_State.keysDown.contains(key); }
bool WasKeyPressed(Key key) { return g_State.frame.keysPressed.contains(key); }
bool WasKeyReleased(Key key) { return g_State.frame.keysReleased.contains(key); }
const std::string& GetTypedText() { return g_State.frame.text; }

std::optional<Key> FindKey(std::string_view name) {
    static constexpr auto kNames = std::to_array<std::pair<std::string_view, Key>>({{"backspace", Key::Backspace},
                                                                                    {"tab", Key::Tab},
                                                                                    {"return", Key::Return},
                                                                                    {"escape", Key::Escape},
                                                                                    {"back", Key::Escape},
                                                                                    {"space", Key::Space},
                                                                                    {"delete", Key::Delete},
                                                                                    {"up", Key::Up},
                                                                                    {"down", Key::Down},
                                                                                    {"left", Key::Left},
                                                                                    {"right", Key::Right},
                                                                                    {"home", Key::Home},
                                                                                    {"end", Key::End},
                                                                                    {"shift", Key::Shift},
                                                                                    {"control", Key::Control},
                                                                                    {"alt", Key::Alt}});
    const std::string lower = Base::ToLower(name);
    // A lone character comes first, so "f" is the letter and not a function key.
    if (lower.size() == 1) return Key(lower.front());
    for (const auto& [text, key] : kNames) {
        if (text == lower) return key;
    }
    // "f12" gives F1 + 11, while "f0" and "f13" are out of range and give nothing; a tail that is
    // no number counts as 0.
    const int number = lower.starts_with('f') ? Base::ParseInt(name.substr(1)).value_or(0) : 0;
    return number >= 1 && number <= 12 ? std::optional(Key(static_cast<int>(Key::F1) + number - 1)) : std::nullopt;
}

void QueuePointerPress(Vector2 position) { g_State.queue.push_back({Event::Kind::Press, position}); }
void QueuePointerMove(Vector2 position) { g_State.queue.push_back({Event::Kind::Move, position}); }
void QueuePointerRelease() { g_State.queue.push_back({Event::Kind::Release}); }
void SetKeysBlocked(bool blocked) { g_State.keysBlocked = blocked; }
void QueueKey(Key key, bool down) {
    // Releases still pass, or a key held when the blocking began would stay down.
    if (down && g_State.keysBlocked) return;
    g_State.queue.push_back({down ? Event::Kind::KeyDown : Event::Kind::KeyUp, {}, key});
}
void QueueText(std::string_view text) {
    g_State.queue.push_back({Event::Kind::Text, {}, Key::None, std::string(text)});
}

void BeginFrame() {
    g_State.frame = {};
    // With the frame just cleared nothing has to wait yet, so each call takes at least one event
    // if there is one. Press, release and press queued together take three frames.
    for (; !g_State.queue.empty() && !g_State.MustWait(g_State.queue.front()); g_State.queue.pop_front()) {
        g_State.Apply(g_State.queue.front());
    }
}

}  // namespace Engine::Input
