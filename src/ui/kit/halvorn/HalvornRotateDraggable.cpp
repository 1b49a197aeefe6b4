/*
 * Turns pointer movement into rotation of the view's target container. Each update reads touch or
 * mouse input, and Follow compares the pointer with the previous one: a drag sets the speed from
 * the distance, and otherwise Coast slows or clears it. TurnTarget then applies the speed and
 * gives the resulting angles back to the view. A press sets the drag flag, but the release is
 * noticed by polling, in Follow.
 */
#include "ui/kit/halvorn/HalvornRotateDraggable.h"

#include "engine/graphics/Camera.h"
#include "engine/input/Screen.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "ui/kit/halvorn/Halvorn.h"

namespace Nerin {

namespace {

constexpr float AVERAGING_RATE = 5;

float Multiplier(bool isInverted)
{
    return isInverted ? -1 : 1;
}

} // namespace

void HalvornRotateDraggable::Describe(TypeBuilder<HalvornRotateDraggable>& type)
{
    using Self = HalvornRotateDraggable;
    type.Field<&Self::m_rotationSpeed>()
        .Field<&Self::m_rotateX>()
        .Field<&Self::m_invertX>()
        .Field<&Self::m_rotateY>()
        .Field<&Self::m_invertY>()
        .Field<&Self::m_rotateZ>()
        .Field<&Self::m_invertZ>()
        .Field<&Self::m_useInertia>()
        .Field<&Self::m_slowSpeed>()
        .Field<&Self::m_relativeSpace>();
}

void HalvornRotateDraggable::OnAwake()
{
    m_halvorn = GetComponent<Halvorn>();
}

void HalvornRotateDraggable::OnUpdate()
{
    if (!m_halvorn || !m_halvorn->TargetContainer())
        return;
    if (Input::IsTouchSupported())
        ReadTouch();
    else
        Follow(Input::MousePosition(), Input::IsHeld(MouseButton::Left));
}

void HalvornRotateDraggable::ReadTouch()
{
    if (Input::Touches().empty())
        return Follow({}, false);
    const Vector2 pointer = Input::Touches().front().position;
    if (RectTransform::Of(*this).ContainsScreenPoint(pointer))
        m_isBeingDragged = true;
    Follow(pointer, true);
}

void HalvornRotateDraggable::Follow(Vector2 pointer, bool isPressed)
{
    // The position is recorded even when nothing is held, so a drag has a starting point. Without
    // touches that point is zero, and the first touch then counts as no distance, not as a jump
    // from the corner.
    const Vector2 last = std::exchange(m_lastPointerPosition, pointer);
    if (m_isBeingDragged && isPressed)
        Drag(Approximately(last, Vector2()) ? Vector2() : pointer - last);
    else
        Coast();
    if (!Approximately(m_speed, Vector3()) && m_halvorn->TargetCamera())
        TurnTarget();
}

void HalvornRotateDraggable::Drag(Vector2 distance)
{
    // Moving 20 pixels to the right on a screen 1000 wide gives -2, which the default rotation
    // speed of 10 makes -20 along the camera's up vector.
    const float across = -distance.x * 100 / Screen::Size().x;
    const float up = distance.y * 100 / Screen::Size().y * Multiplier(m_invertY);
    m_speed =
        m_rotateZ ? Vector3{0, up, across * Multiplier(m_invertZ)} : Vector3{across * Multiplier(m_invertX), up, 0};
    m_averageSpeed = Lerp(m_averageSpeed, m_speed, Time::DeltaTime() * AVERAGING_RATE);
}

void HalvornRotateDraggable::Coast()
{
    // Taken once for each release: the first coasting update starts from the averaged speed, and
    // later ones slow it further.
    if (std::exchange(m_isBeingDragged, false))
        m_speed = m_averageSpeed;
    m_speed = m_useInertia ? Lerp(m_speed, Vector3(), Time::DeltaTime() * m_slowSpeed) : Vector3();
}

void HalvornRotateDraggable::TurnTarget()
{
    const Transform& camera = m_halvorn->TargetCamera()->GetTransform();
    Transform& target = *m_halvorn->TargetContainer();
    const Vector3 degrees = m_speed * m_rotationSpeed;
    if (m_rotateX)
        Rotate(target, camera.Up() * degrees.x, m_relativeSpace);
    if (m_rotateY)
        Rotate(target, camera.Right() * degrees.y, m_relativeSpace);
    if (m_rotateZ)
        Rotate(target, camera.Forward() * degrees.z, m_relativeSpace);
    m_halvorn->SetTargetRotation(target.LocalEulerAngles());
}

} // namespace Nerin
