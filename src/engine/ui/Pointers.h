#pragma once

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

inline constexpr int MOUSE_POINTER = -1;

/// A finger or a mouse button, as its handlers see it. Positions are in screen space.
struct PointerEvent {
    int pointerId = MOUSE_POINTER; ///< Or the finger's id.
    MouseButton button = MouseButton::Left;
    Vector2 position;
    Vector2 delta; ///< Since the last frame.
    Vector2 pressPosition;
    Vector2 scrollDelta;  ///< In notches of the wheel.
    Ref<SceneObject> hit; ///< What was under the pointer when it was pressed, or the wheel turned.
    bool isDragging = false;

    bool IsScrolling() const { return scrollDelta != Vector2(); }
};

/// A component that handles pointers makes its object's rectangle a target for them, drawn or not. Each kind of
/// event goes to the nearest object, from the one hit upwards, that has enabled handlers of that kind.
class IPointerTarget : public virtual Object {};

class IPressHandler : public virtual IPointerTarget {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;
    /// Wherever the pointer is by then; also when another object takes the press over as a drag.
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

class IClickHandler : public virtual IPointerTarget {
public:
    /// Pressed and released on this object, with no drag between.
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class IDragHandler : public virtual IPointerTarget {
public:
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

class IScrollHandler : public virtual IPointerTarget {
public:
    virtual void OnScroll(const PointerEvent& event) = 0;
};

/// Turns touches and the mouse into events for the UI, in FramePhase::Input.
namespace Pointers {

/// Pixels that a pressed pointer moves before it drags.
inline constexpr float DRAG_THRESHOLD = 10;

/// The foremost object that takes input at that point of the screen.
Ref<SceneObject> HitAt(Vector2 screenPoint);
/// All of them, the foremost first.
std::vector<Ref<SceneObject>> AllHitsAt(Vector2 screenPoint);
/// For the mouse, or a finger by its id.
bool IsOverUi(int pointerId = MOUSE_POINTER);

/// While disabled, no events are sent, and presses under way end without a click.
bool IsEnabled();
void SetEnabled(bool isEnabled);
/// Every press, also one that hits nothing, before its handlers hear of it.
Event<const PointerEvent&>& Pressed();

/// The first canvas does this.
void Start();

} // namespace Pointers

} // namespace Engine
