#pragma once

#include "engine/math/Vector.h"
#include "engine/object/Event.h"

#include <span>
#include <string>

namespace Engine {

// clang-format off
/// Escape is also the phone's back key.
enum class Key {
    None, Escape, Enter, Backspace, Delete, Tab, Space, Left, Right, Up, Down, Home, End,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
};
// clang-format on

enum class MouseButton { Left, Right, Middle };
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger, from the frame in which it comes down to the one in which it lifts.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    Vector2 delta; ///< Since the last frame.

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// A key struck, or text typed: one of the two.
struct Keystroke {
    Key key = Key::None;
    std::string text;
};

/// What the player does in this frame. Positions are in screen space. The first finger also acts as the mouse.
namespace Input {

std::span<const Touch> Touches();
/// True unless the host says otherwise.
bool IsTouchSupported();

Vector2 MousePosition();
Vector2 MouseDelta();
/// In notches; y is positive away from the player.
Vector2 WheelDelta();

// Pressed and released hold for one frame.
bool IsHeld(MouseButton button);
bool WasPressed(MouseButton button);
bool WasReleased(MouseButton button);
bool IsHeld(Key key);
bool WasPressed(Key key);
bool WasReleased(Key key);
/// Pressed, or repeated by the keyboard while held.
bool WasStruck(Key key);

const std::string& TypedText();
/// This frame's struck keys and typed text, in the order they came.
std::span<const Keystroke> Keystrokes();

/// Raised in FramePhase::Input when there are keystrokes, before Updated, so that what was typed lands before a
/// press of the same frame acts on it.
Event<>& Typed();
/// Raised in FramePhase::Input, once all of the above are this frame's.
Event<>& Updated();

} // namespace Input

/// How a host or a test supplies input. It shows from the next frame on, in order, and a frame takes all that came
/// but what would undo something of the same frame, such as the end of a quick tap, which waits for the frame
/// after. Keys and text that come after a press or a release also wait, since a frame's keystrokes are handled
/// before its presses. A key released in the frame of its press is still held in that frame.
namespace InputFeed {

void TouchDown(Vector2 position, int fingerId = 0);
void TouchMove(Vector2 position, int fingerId = 0);
void TouchUp(Vector2 position, int fingerId = 0);
void TouchCancel(int fingerId = 0);
void MouseMove(Vector2 position);
void MouseDown(MouseButton button = MouseButton::Left);
void MouseUp(MouseButton button = MouseButton::Left);
void Wheel(Vector2 notches);
void KeyDown(Key key);
void KeyUp(Key key);
void TypeText(std::string text);
void SetTouchSupported(bool isSupported);

/// Down, and up a frame later.
void Tap(Vector2 position);
void Strike(Key key);
/// Whether everything fed has been shown.
bool IsDrained();

} // namespace InputFeed

} // namespace Engine
