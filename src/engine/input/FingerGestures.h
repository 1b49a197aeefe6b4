#pragma once

#include "engine/graphics/Layers.h"
#include "engine/math/Vector.h"
#include "engine/object/Event.h"
#include "engine/scene/Component.h"

// Fingers as gestures see them: how long each has been down and where it started, taps, and the objects that a finger
// selects by coming down on them.

namespace Engine {

class Camera;

/// A finger on the screen, from the frame it comes down to the one it lifts. Positions are in screen pixels.
struct Finger {
    int index = 0;
    float age = 0; ///< Seconds down, in real time.
    Vector2 startScreenPosition;
    Vector2 lastScreenPosition; ///< In the frame before.
    Vector2 screenPosition;

    /// Where a point `distance` ahead of the camera lies under the finger.
    Vector3 GetStartWorldPosition(float distance, const Camera& camera) const;
    Vector3 GetWorldPosition(float distance, const Camera& camera) const;
};

/// Hears the fingers of a FingerGestures that names it.
class IFingerHandler : public virtual Object {
public:
    virtual void OnFingerDown(const Finger& finger) = 0;
    /// Every frame while it is down, the frame it comes down included.
    virtual void OnFingerHeld(const Finger& finger) = 0;
    virtual void OnFingerUp(const Finger& finger) = 0;
    /// A finger that lifts soon after it came down, and near where it did; after its OnFingerUp.
    virtual void OnTap(const Finger& finger) = 0;
};

/// An object that a finger selects by coming down on its collider; a finger that comes down elsewhere deselects it.
class Selectable final : public Component {
public:
    static void Describe(TypeBuilder<Selectable>& type);

    bool IsSelected() const { return m_isSelected; }
    void SetSelected(bool isSelected);

private:
    void OnDisable() override { m_isSelected = false; }

    bool m_isSelected = false;
};

/// Turns the screen's touches into finger events for its handlers, selecting first what a new finger comes down on.
class FingerGestures final : public Component {
public:
    static constexpr float DEFAULT_TAP_SECONDS = 0.25f;
    static constexpr float DEFAULT_TAP_PIXELS = 25;

    static void Describe(TypeBuilder<FingerGestures>& type);

    const std::vector<Finger>& Fingers() const { return m_fingers; }

private:
    void OnUpdate() override;
    void OnDisable() override { m_fingers.clear(); }
    void SelectUnder(Vector2 screenPosition) const;
    void Notify(void (IFingerHandler::*event)(const Finger&), const Finger& finger) const;

    std::vector<Ref<IFingerHandler>> m_handlers;
    Ref<Camera> m_camera; ///< Casts the selecting rays; the main camera when unset.
    LayerMask m_selectableLayers = LayerMask::All();
    float m_tapSeconds = DEFAULT_TAP_SECONDS;
    float m_tapPixels = DEFAULT_TAP_PIXELS;
    std::vector<Finger> m_fingers;
};

} // namespace Engine
