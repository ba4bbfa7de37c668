#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Math.h"

namespace Engine {

// Escape is the phone's back key. Letters and digits have their lower-case ASCII codes: Key('a').
enum class Key : int {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Delete = 127,
    Up = 256,
    Down,
    Left,
    Right,
    Home,
    End,
    Shift,
    Control,
    Alt,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
};

// The one finger and the keys, as they stand in this frame. What arrives between frames is queued, and a press
// and its release never fall in the same frame, so no tap is lost and each is held for at least a frame.
namespace Input {

// In screen pixels, from the bottom left.
Vector2 GetPointerPosition();
// How far it moved since the last frame; zero in the frame of a press.
Vector2 GetPointerDelta();
bool IsPointerDown();
bool WasPointerPressed();
bool WasPointerReleased();

bool IsKeyDown(Key key);
bool WasKeyPressed(Key key);
bool WasKeyReleased(Key key);
// UTF-8.
const std::string& GetTypedText();

// By its name in the enumeration or its character, ignoring case; "back" is Escape.
std::optional<Key> FindKey(std::string_view name);

// While something covers the whole game, key presses are dropped.
void SetKeysBlocked(bool blocked);

// What the window, play scripts and tests feed in.
void QueuePointerPress(Vector2 position);
void QueuePointerMove(Vector2 position);
void QueuePointerRelease();
void QueueKey(Key key, bool down);
void QueueText(std::string_view text);

// Takes this frame's share of the queue. The frame loop calls it first.
void BeginFrame();

}  // namespace Input
}  // namespace Engine
