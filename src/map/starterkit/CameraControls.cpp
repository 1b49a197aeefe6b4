/*
 * Pans the camera with a held left button or a touch so that the ground follows the pointer, and
 * switches on location and compass at the start. OnUpdate pans first and stores the pointer
 * position afterwards, so each step covers the movement since the previous update.
 */
#include "map/starterkit/CameraControls.h"

#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ports/Location.h"
#include "engine/ports/Ports.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Client::StarterKit {

void CameraControls::Describe(TypeBuilder<CameraControls>& type)
{
    type.Field<&CameraControls::MaxPanDistInches>();
}

bool CameraControls::Tapping()
{
    return Input::IsHeld(MouseButton::Left) || !Input::Touches().empty();
}

std::optional<Vector2> CameraControls::TapPosition()
{
    if (!Tapping())
        return std::nullopt;
    if (Input::IsHeld(MouseButton::Left) || Input::IsHeld(MouseButton::Right))
        return Input::MousePosition();
    return Input::Touches().front().position;
}

void CameraControls::OnStart()
{
    m_mainCamera = GetComponent<Camera>();
    Ports::Get<ILocationService>().Start();
    Ports::Get<ICompass>().SetEnabled(true);
}

void CameraControls::OnUpdate()
{
    if (Tapping())
        PanCamera();
    // Empty once the press ends, so a new press elsewhere does not make the camera jump. The real
    // position is stored, so movement cut off by the limit in PanCamera is dropped, not caught up
    // later.
    m_lastTapPosition = TapPosition();
}

void CameraControls::PanCamera()
{
    std::optional<Vector2> current = TapPosition();
    if (!current || !m_lastTapPosition || !m_mainCamera)
        return;

    const Vector2 last = *m_lastTapPosition;
    const float dpi = Screen::Dpi();
    // At 200 dpi and with a limit of 0.5 inch, a move of 300 pixels is 1.5 inches and is cut to
    // 100 pixels.
    const Vector2 inches = (*current - last) / dpi;
    if (inches.Length() > MaxPanDistInches)
        current = last + inches.Normalized() * MaxPanDistInches * dpi;

    const Ray currentRay = m_mainCamera->ScreenPointToRay(*current);
    const Ray lastRay = m_mainCamera->ScreenPointToRay(last);
    const std::optional<float> currentHit = m_horizon.Raycast(currentRay);
    const std::optional<float> lastHit = m_horizon.Raycast(lastRay);
    if (!currentHit || !lastHit)
        return;

    Transform& transform = GetTransform();
    // Last minus current: if the hit moves from x = 10 to x = 12, the camera moves by -2, which
    // puts the old point back under the pointer.
    transform.SetPosition(transform.Position() + lastRay.GetPoint(*lastHit) - currentRay.GetPoint(*currentHit));
    CameraPan();
}

} // namespace Client::StarterKit
