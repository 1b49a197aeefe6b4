/*
 * Queues what a host feeds and turns it into the state of one frame at a time. The InputFeed
 * functions append small closures. Devices::BeginFrame, run in FramePhase::Input, clears the last
 * frame's marks, applies closures in order until one returns false, then raises the events. The
 * Input functions read the result. A refused entry holds back all behind it, which keeps the order
 * across touches, mouse and keys.
 */
#include "engine/input/Input.h"

#include "engine/base/ProcessWide.h"
#include "engine/runtime/Runtime.h"

#include <algorithm>
#include <deque>

namespace Engine {

namespace {

/// A mouse button.
struct Switch {
    bool isHeld = false;
    bool hasChanged = false;

    /// False if it has already moved in this frame.
    bool Set(bool isDown)
    {
        // A second move would hide the first: a press and release in one frame would look as if
        // nothing had happened.
        if (hasChanged)
            return false;
        // Setting the state it already has is accepted but is no change, so a repeated down is not
        // a second press.
        hasChanged = std::exchange(isHeld, isDown) != isDown;
        return true;
    }
};

/// A key. It takes any number of strokes in a frame; a quick one still shows as held for a frame.
struct KeySwitch {
    bool isHeld = false;
    bool wasPressed = false;
    bool wasReleased = false;
    bool wasStruck = false;
    // The release came in the frame of the press and shows in the next.
    bool releasesLater = false;

    void Press()
    {
        wasStruck = true;
        // A new press overrides a release still pending: down, up, down in one frame leaves the
        // key held.
        releasesLater = false;
        // A keyboard repeat finds the key held already, so it counts as struck but not as pressed.
        if (!std::exchange(isHeld, true))
            wasPressed = true;
    }

    void Release()
    {
        if (!isHeld)
            return;
        // For a quick stroke, the first frame shows held and pressed; Carried() then makes the
        // second show only released.
        if (wasPressed) {
            releasesLater = true;
            return;
        }
        isHeld = false;
        wasReleased = true;
    }

    /// What a new frame shows of it.
    KeySwitch Carried() const { return releasesLater ? KeySwitch{.wasReleased = true} : KeySwitch{.isHeld = isHeld}; }
};

struct Devices : Object {
    Devices() { Frame::On(FramePhase::Input) += {this, &Devices::BeginFrame}; }

    KeySwitch& Of(Key key) { return At(keys, static_cast<int>(key)); }
    Switch& Of(MouseButton button) { return At(buttons, static_cast<int>(button)); }

    void BeginFrame()
    {
        ForgetLastFrame();
        // An entry is removed only once it has been applied. Every refusal rests on a mark that
        // ForgetLastFrame clears, so a waiting queue moves by at least one entry a frame.
        while (!queue.empty() && queue.front()(*this))
            queue.pop_front();
        if (!keystrokes.empty())
            typed.RaiseGuarded();
        updated.RaiseGuarded();
    }

    void ForgetLastFrame()
    {
        // Must come before the loop below, which would turn an ended touch into a stationary one
        // and keep it forever.
        std::erase_if(touches, [](const Touch& touch) { return touch.IsOver(); });
        for (Touch& touch : touches)
            touch = {touch.fingerId, TouchPhase::Stationary, touch.position};
        for (KeySwitch& key : keys)
            key = key.Carried();
        for (Switch& button : buttons)
            button = {button.isHeld};
        mouseDelta = wheelDelta = {};
        typedText.clear();
        keystrokes.clear();
        hasPointerChanged = false;
    }

    /// False if it has to wait for the next frame, behind a press or a release of this one.
    bool Strike(Keystroke stroke)
    {
        if (hasPointerChanged)
            return false;
        // Typed text comes with Key::None, which must not show as a held key.
        if (stroke.key != Key::None)
            Of(stroke.key).Press();
        typedText += stroke.text;
        keystrokes.push_back(std::move(stroke));
        return true;
    }

    bool ReleaseKey(Key key)
    {
        if (hasPointerChanged)
            return false;
        Of(key).Release();
        return true;
    }

    bool SetButton(MouseButton button, bool isDown)
    {
        if (!Of(button).Set(isDown))
            return false;
        // Added to the flag, so a call that changes nothing does not wipe an earlier press or
        // release.
        hasPointerChanged |= Of(button).hasChanged;
        return true;
    }

    bool MoveMouse(Vector2 position)
    {
        // A press or a release is seen where it happened.
        if (position != mousePosition && std::ranges::any_of(buttons, &Switch::hasChanged))
            return false;
        // Moves within a frame add up: from 10 to 12 to 15 gives a delta of 5.
        mouseDelta += position - std::exchange(mousePosition, position);
        return true;
    }

    bool BeginTouch(int fingerId, Vector2 position)
    {
        // A second down of a finger already on the screen counts as a move. If that finger has
        // just lifted, the entry waits a frame and then begins a new touch.
        if (const auto known = std::ranges::find(touches, fingerId, &Touch::fingerId); known != touches.end())
            return ChangeTouch(fingerId, TouchPhase::Moved, position);
        // A finger becomes the mouse only when no other touch is listed; one that joins later does
        // not take over.
        if (touches.empty()) {
            if (!SetButton(MouseButton::Left, true))
                return false;
            mouseFinger = fingerId;
            // Set directly, since MoveMouse would refuse right after the press. The jump to the
            // finger therefore adds nothing to mouseDelta.
            mousePosition = position;
        }
        touches.push_back({fingerId, TouchPhase::Began, position});
        hasPointerChanged = true;
        return true;
    }

    bool ChangeTouch(int fingerId, TouchPhase phase, std::optional<Vector2> position)
    {
        const auto touch = std::ranges::find(touches, fingerId, &Touch::fingerId);
        // An unknown finger's change is dropped as done. Returning false would block the queue for
        // good.
        if (touch == touches.end())
            return true;
        // A touch shows its beginning for a whole frame before it can move or end, and nothing
        // follows its end.
        if (touch->phase == TouchPhase::Began || touch->IsOver())
            return false;
        touch->phase = phase;
        hasPointerChanged |= touch->IsOver();
        // A cancelled touch brings no position and stays where it was.
        if (position)
            touch->delta += *position - std::exchange(touch->position, *position);
        if (mouseFinger != fingerId)
            return true;
        // Moved before the button is released, because MoveMouse refuses a new position once a
        // button has changed.
        MoveMouse(touch->position);
        if (touch->IsOver()) {
            SetButton(MouseButton::Left, false);
            mouseFinger.reset();
        }
        return true;
    }

    /// Each entry gives false when it has to wait for the next frame.
    std::deque<std::function<bool(Devices&)>> queue;
    std::vector<Touch> touches;
    // Sized by the last key in the enum; a key added after Digit9 has to be named here instead.
    std::array<KeySwitch, static_cast<size_t>(Key::Digit9) + 1> keys;
    std::array<Switch, 3> buttons;
    std::optional<int> mouseFinger;
    Vector2 mousePosition;
    Vector2 mouseDelta;
    Vector2 wheelDelta;
    std::string typedText;
    std::vector<Keystroke> keystrokes;
    /// A press or a release has been shown in this frame.
    bool hasPointerChanged = false;
    bool isTouchSupported = true;
    Event<> typed;
    Event<> updated;
};

ProcessWide<Devices> s_devices;

void Enqueue(std::function<bool(Devices&)> change)
{
    // Nothing shows until the next BeginFrame, so readers see the same state all through a frame.
    s_devices->queue.push_back(std::move(change));
}

} // namespace

namespace Input {

// clang-format off
std::span<const Touch> Touches() { return s_devices->touches; }
bool IsTouchSupported() { return s_devices->isTouchSupported; }
Vector2 MousePosition() { return s_devices->mousePosition; }
Vector2 MouseDelta() { return s_devices->mouseDelta; }
Vector2 WheelDelta() { return s_devices->wheelDelta; }
bool IsHeld(MouseButton button) { return s_devices->Of(button).isHeld; }
// A button changes at most once a frame, so the change and the present state together tell a press
// from a release.
bool WasPressed(MouseButton button) { return s_devices->Of(button).hasChanged && IsHeld(button); }
bool WasReleased(MouseButton button) { return s_devices->Of(button).hasChanged && !IsHeld(button); }
bool IsHeld(Key key) { return s_devices->Of(key).isHeld; }
bool WasPressed(Key key) { return s_devices->Of(key).wasPressed; }
bool WasReleased(Key key) { return s_devices->Of(key).wasReleased; }
bool WasStruck(Key key) { return s_devices->Of(key).wasStruck; }
const std::string& TypedText() { return s_devices->typedText; }
std::span<const Keystroke> Keystrokes() { return s_devices->keystrokes; }
Event<>& Typed() { return s_devices->typed; }
Event<>& Updated() { return s_devices->updated; }
// clang-format on

} // namespace Input

namespace InputFeed {

void TouchDown(Vector2 position, int fingerId)
{
    Enqueue([=](Devices& devices) { return devices.BeginTouch(fingerId, position); });
}

void TouchMove(Vector2 position, int fingerId)
{
    Enqueue([=](Devices& devices) { return devices.ChangeTouch(fingerId, TouchPhase::Moved, position); });
}

void TouchUp(Vector2 position, int fingerId)
{
    Enqueue([=](Devices& devices) { return devices.ChangeTouch(fingerId, TouchPhase::Ended, position); });
}

void TouchCancel(int fingerId)
{
    Enqueue([=](Devices& devices) { return devices.ChangeTouch(fingerId, TouchPhase::Canceled, {}); });
}

void MouseMove(Vector2 position)
{
    Enqueue([=](Devices& devices) { return devices.MoveMouse(position); });
}

void MouseDown(MouseButton button)
{
    Enqueue([=](Devices& devices) { return devices.SetButton(button, true); });
}

void MouseUp(MouseButton button)
{
    Enqueue([=](Devices& devices) { return devices.SetButton(button, false); });
}

void Wheel(Vector2 notches)
{
    Enqueue([=](Devices& devices) {
        devices.wheelDelta += notches;
        return true;
    });
}

void KeyDown(Key key)
{
    Enqueue([=](Devices& devices) { return devices.Strike({.key = key}); });
}

void KeyUp(Key key)
{
    Enqueue([=](Devices& devices) { return devices.ReleaseKey(key); });
}

void TypeText(std::string text)
{
    // The text is copied, not moved out, because a refused entry runs again in the next frame.
    Enqueue([text = std::move(text)](Devices& devices) { return devices.Strike({.text = text}); });
}

void SetTouchSupported(bool isSupported)
{
    // Skips the queue and takes effect at once.
    s_devices->isTouchSupported = isSupported;
}

void Tap(Vector2 position)
{
    TouchDown(position);
    // Refused in the frame that shows the touch beginning, so the lift comes one frame later.
    TouchUp(position);
}

void Strike(Key key)
{
    KeyDown(key);
    // Taken in the same frame as the press, unlike a touch; KeySwitch itself puts off showing the
    // release.
    KeyUp(key);
}

bool IsDrained()
{
    return s_devices->queue.empty();
}

} // namespace InputFeed

} // namespace Engine
