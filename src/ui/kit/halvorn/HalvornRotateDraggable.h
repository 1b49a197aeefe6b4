#pragma once

#include "engine/scene/Space.h"
#include "engine/ui/Pointers.h"

namespace Nerin {

class Halvorn;

/// Lets the player spin the object of the 3-D view beside it.
class HalvornRotateDraggable : public Component, public IPressHandler {
public:
    static void Describe(TypeBuilder<HalvornRotateDraggable>& type);

    void OnPointerDown(const PointerEvent&) override { m_isBeingDragged = true; }
    void OnPointerUp(const PointerEvent&) override {}

private:
    void OnAwake() override;
    void OnUpdate() override;

    void ReadTouch();
    void Follow(Vector2 pointer, bool isPressed);
    void Drag(Vector2 distance);
    void Coast();
    void TurnTarget();

    float m_rotationSpeed = 10; ///< Degrees for each hundredth of the screen.
    bool m_rotateX = true;
    bool m_invertX = false;
    bool m_rotateY = true;
    bool m_invertY = false;
    bool m_rotateZ = false;
    bool m_invertZ = false;
    bool m_useInertia = false;
    float m_slowSpeed = 1;
    Space m_relativeSpace = Space::World;

    Ref<Halvorn> m_halvorn;
    bool m_isBeingDragged = false;
    Vector3 m_speed;
    Vector3 m_averageSpeed;
    Vector2 m_lastPointerPosition; ///< Zero until one is recorded.
};

} // namespace Nerin
