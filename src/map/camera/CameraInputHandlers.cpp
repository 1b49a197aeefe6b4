/*
 * Turns touch, mouse and wheel input into pan, rotate, zoom and tap calls on the camera's input
 * handler. The strategic state divides the work: panning runs only in it, rotating and zooming
 * only outside it. A press over the UI starts no pan, turn or tap. The zoom controllers are the
 * receiving side: they ease the current zoom toward a target and hand each value to the derived
 * class, such as the one that sets the camera's orthographic size.
 */
#include "map/camera/CameraInputHandlers.h"

#include "core/api/input/InputUtility.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Transform.h"
#include "map/api/space/MapInjectID.h"
#include "map/api/space/MapUtility.h"
#include "map/camera/MapCameraInputHandler.h"
#include "ui/api/util/UIUtility.h"

#include <numeric>

namespace Tavro {

using UIUtility::IsPointerOverUIElement;

void TouchCameraPanInputHandler::Describe(TypeBuilder<TouchCameraPanInputHandler>& type)
{
    type.Inject(&TouchCameraPanInputHandler::m_mapCameraInputHandler)
        .Inject(&TouchCameraPanInputHandler::m_camera)
        .Inject(&TouchCameraPanInputHandler::m_viewID, InjectId{MapInjectIds::MapViewID}, Optional)
        .Field<&TouchCameraPanInputHandler::m_dragDelayTimeSeconds>(Optional)
        .Field<&TouchCameraPanInputHandler::m_panDrag>(Optional)
        .Field<&TouchCameraPanInputHandler::m_deltaSensitivity>(Optional)
        .Field<&TouchCameraPanInputHandler::m_inertialSampleSize>(Optional);
}

void TouchCameraPanInputHandler::OnAwake()
{
    // At least one slot, since UpdateDrag() takes the index modulo the size: a sample size of 0
    // would divide by zero.
    m_panInertia.assign(static_cast<size_t>(std::max(m_inertialSampleSize, 1)), Vector3::Zero());
}

Vector3 TouchCameraPanInputHandler::GroundUnder(Vector3 screenPosition) const
{
    return MapUtility::GetIntersectPosition(m_camera->ScreenPointToRay(screenPosition.XY()));
}

void TouchCameraPanInputHandler::OnUpdate()
{
    const float deltaTime = Time::DeltaTime();
    if (!m_mapCameraInputHandler->StrategicState()) {
        if (m_state != State::Idle)
            SetState(State::Idle);
        return;
    }
    const int touches = InputUtility::TouchCount();
    // Only a lone finger starts a drag, but more fingers do not end it: the flag holds until the
    // last one lifts.
    if (touches == 0)
        m_isDragging = false;
    else if (touches == 1 && InputUtility::IsTouchTriggered(0) && !IsPointerOverUIElement())
        m_isDragging = true;
    m_touchWorldPos = GroundUnder(InputUtility::GetAverageTouchPosition());
    if (m_state != State::Dragging) {
        if (m_isDragging)
            SetState(State::Dragging);
        else
            ApplyInertia(deltaTime);
    } else if (m_isDragging) {
        UpdateDrag(deltaTime);
    } else {
        SetState(State::Coasting);
    }
}

void TouchCameraPanInputHandler::SetState(State state)
{
    m_state = state;
    if (state != State::Dragging) {
        m_dragTimer.Stop();
        return;
    }
    // A new touch stops a view that is still coasting, and no old speed mixes into the new
    // samples.
    ClearInertia();
    m_touchWorldPos = GroundUnder(InputUtility::GetAverageTouchPosition());
    m_dragOrigin = m_touchWorldPos;
    m_dragTimer.Start();
}

void TouchCameraPanInputHandler::UpdateDrag(float deltaTime)
{
    // Before the delay has passed nothing pans and no speed is sampled, so a finger lifted that
    // soon leaves no coasting.
    if (!m_dragTimer.HasElapsed(m_dragDelayTimeSeconds))
        return;
    // The origin stays for the whole drag, so the ground first touched stays under the fingers.
    const Vector3 delta = m_dragOrigin - m_touchWorldPos;
    // If the finger first touched x = 10 and now lies over x = 12, the view moves by -2, and over
    // a 0.02 second frame the sample is a speed of -100.
    m_mapCameraInputHandler->ApplyPanDelta(delta);
    if (deltaTime > 0)
        m_panInertia[static_cast<size_t>(m_inertialIndex)] = delta / deltaTime;
    m_inertialIndex = (m_inertialIndex + 1) % static_cast<int>(m_panInertia.size());
}

// Each slot holds a speed per second, damped once a frame: with m_panDrag at 0.1 a speed of 10
// becomes 9, then 8.1. The sensitivity is held against the squared length, so 0.04 drops samples
// of 0.2 or slower. The average takes only the samples that still count; with none left the state
// goes idle.
void TouchCameraPanInputHandler::ApplyInertia(float deltaTime)
{
    Vector3 sum;
    int counted = 0;
    for (Vector3& sample : m_panInertia) {
        sample *= 1 - m_panDrag;
        if (sample.LengthSquared() > m_deltaSensitivity) {
            sum += sample;
            ++counted;
        }
    }
    m_avgPositionDelta = counted > 0 ? sum / static_cast<float>(counted) : Vector3::Zero();
    if (m_avgPositionDelta.Length() > 0)
        m_mapCameraInputHandler->ApplyPanDelta(m_avgPositionDelta * deltaTime);
    else if (m_state != State::Idle)
        SetState(State::Idle);
}

void TouchCameraPanInputHandler::ClearInertia()
{
    std::ranges::fill(m_panInertia, Vector3::Zero());
    m_avgPositionDelta = Vector3::Zero();
}

void TouchCameraPanInputHandler::OnSignalFired(const MapCameraTacticalStateDidChangeSignal& /*signal*/)
{
    // Inertia is applied even in the idle state, so samples left from before the change would
    // still push the view.
    ClearInertia();
}

void TouchCameraPanInputHandler::OnSignalFired(const WorldOffsetDidUpdateSignal& signal)
{
    const std::optional<Vector3> delta = signal.DeltaOffset();
    if (signal.ViewID != m_viewID || !delta)
        return;
    // The ground first touched moved with the map's origin, as the camera did; kept where it was, it would pan the
    // view ahead by the whole move.
    m_dragOrigin += *delta;
}

void TouchCameraRotateInputHandler::Describe(TypeBuilder<TouchCameraRotateInputHandler>& type)
{
    type.Inject(&TouchCameraRotateInputHandler::m_mapCameraInputHandler)
        .Inject(&TouchCameraRotateInputHandler::m_rotationTargetTransform, InjectId{"CameraRotationTargetTransform"})
        .Inject(&TouchCameraRotateInputHandler::m_camera)
        .Field<&TouchCameraRotateInputHandler::m_minRotationDelta>(Optional);
}

bool TouchCameraRotateInputHandler::Begins() const
{
    return Input::Touches().size() == 1 && InputUtility::IsTouchTriggered(0) && !IsPointerOverUIElement();
}

// After a pinch the finger that stays down does not turn the view: two touches fail both tests,
// OnUpdate() resets the flag, and a new press is needed.
bool TouchCameraRotateInputHandler::Continues() const
{
    return Input::Touches().size() == 1 && m_isRotating;
}

void KeyboardCameraRotateInputHandler::Describe(TypeBuilder<KeyboardCameraRotateInputHandler>& type)
{
    type.NoMembers();
}

bool KeyboardCameraRotateInputHandler::Begins() const
{
    return Input::WasPressed(MouseButton::Left) && !IsPointerOverUIElement();
}

// The button is also held after a press that Begins() turned down over the UI, so this alone does
// not say that a turn is under way.
bool KeyboardCameraRotateInputHandler::Continues() const
{
    return Input::IsHeld(MouseButton::Left);
}

void TouchCameraRotateInputHandler::Reset()
{
    m_dragDelta = 0;
    m_lastDirectionToPlayer = Vector3::Zero();
    m_isRotating = false;
}

// Measured on the screen, from where the rotation target is drawn to the pointer, so the view
// turns as the finger circles that point.
Vector3 TouchCameraRotateInputHandler::DirectionToPlayer() const
{
    const Vector2 pointer = Input::MousePosition();
    return Vector3{pointer.x, pointer.y, 0} - m_camera->WorldToScreenPoint(m_rotationTargetTransform->Position());
}

void TouchCameraRotateInputHandler::OnUpdate()
{
    if (m_mapCameraInputHandler->StrategicState()
        || m_mapCameraInputHandler->HasStateFlag(MapCameraState::OneFingerZooming))
        return;
    if (Begins()) {
        m_lastDirectionToPlayer = DirectionToPlayer();
        m_isRotating = true;
    } else if (Continues() && m_isRotating) {
        m_directionToPlayer = DirectionToPlayer();
        const float angle = SignedAngle(m_lastDirectionToPlayer, m_directionToPlayer, Vector3::Forward());
        m_dragDelta = angle;
        // The dead band itself is taken off, whichever way the finger turns.
        if (std::abs(angle) > m_minRotationDelta)
            m_mapCameraInputHandler->ApplyYRotationDelta(angle - m_minRotationDelta);
        // The reference moves on even when the angle lay within the dead band, so slow turns do
        // not add up: with a band of 1, two frames of 0.6 turn nothing.
        m_lastDirectionToPlayer = m_directionToPlayer;
    } else {
        Reset();
    }
}

void TouchCameraZoomInputHandler::Describe(TypeBuilder<TouchCameraZoomInputHandler>& type)
{
    type.Inject(&TouchCameraZoomInputHandler::m_mapCameraInputHandler)
        .Field<&TouchCameraZoomInputHandler::m_pinchZoomScale>(Optional)
        .Field<&TouchCameraZoomInputHandler::m_oneFingerZoomScale>(Optional);
}

void TouchCameraZoomInputHandler::OnUpdate()
{
    // With no finger down there is nothing to zoom by; the test over the UI is the dear one, asked only then.
    if (InputUtility::TouchCount() == 0)
        return;
    if (IsPointerOverUIElement() || !Input::IsTouchSupported() || m_mapCameraInputHandler->StrategicState())
        return;
    const std::span<const Touch> touches = Input::Touches();
    float amount = 0;
    if (m_mapCameraInputHandler->HasStateFlag(MapCameraState::OneFingerZooming) && InputUtility::TouchCount() > 0) {
        amount = touches[0].delta.y * m_oneFingerZoomScale;
    } else if (InputUtility::TouchCount() >= 2) {
        const Touch& first = touches[0];
        const Touch& second = touches[1];
        // Taking the deltas off gives the last frame's positions. Fingers now at 100 and 300 that
        // moved by -10 and 10 were 180 apart and are 200 apart, so the amount is 20 times the
        // scale.
        const float before = Distance(first.position - first.delta, second.position - second.delta);
        const float now = Distance(first.position, second.position);
        amount = (now - before) * m_pinchZoomScale;
    }
    if (!Math::Approximately(amount, 0))
        m_mapCameraInputHandler->ApplyZoomDelta(-amount);
}

void MouseWheelZoomInputHandler::Describe(TypeBuilder<MouseWheelZoomInputHandler>& type)
{
    type.Field<&MouseWheelZoomInputHandler::m_mouseZoomScale>(Optional)
        .Field<&MouseWheelZoomInputHandler::m_oneFingerZoomScale>(Optional)
        .Field<&MouseWheelZoomInputHandler::m_oneFingerZoomAxis>(Optional)
        .Field<&MouseWheelZoomInputHandler::m_scrollWheelAxis>(Optional)
        .Inject(&MouseWheelZoomInputHandler::m_mapCameraInputHandler);
}

void MouseWheelZoomInputHandler::OnUpdate()
{
    if (m_mapCameraInputHandler->StrategicState())
        return;
    float zoom = 0;
    // Zooming is asked first; under one-finger rotation alone neither axis is read and the zoom
    // stays 0.
    if (m_mapCameraInputHandler->HasStateFlag(MapCameraState::OneFingerZooming))
        zoom = InputUtility::GetAxis(m_oneFingerZoomAxis) * m_oneFingerZoomScale;
    else if (!m_mapCameraInputHandler->HasStateFlag(MapCameraState::OneFingerRotation))
        zoom = -InputUtility::GetAxis(m_scrollWheelAxis) * m_mouseZoomScale;
    if (!Math::Approximately(zoom, 0))
        m_mapCameraInputHandler->ApplyZoomDelta(zoom);
}

void MapCameraTapHandler::Describe(TypeBuilder<MapCameraTapHandler>& type)
{
    type.Inject(&MapCameraTapHandler::m_mapCameraInputHandler)
        .Field<&MapCameraTapHandler::m_doubleTapInterval>(Optional);
}

// A timer of 0 means no tap is pending. The first press starts it and reports a single tap at
// once, without waiting for a second. A release inside the interval with the count at c_twoTaps
// clears both and reports nothing; other releases are passed on. When the interval runs out, that
// same count becomes a tap and hold.
void MapCameraTapHandler::OnUpdate()
{
    // With no press beginning or ending and no double tap pending the frame does nothing, over the UI or not: the UI's
    // hit test, the dear part, is asked only when it counts.
    if (!InputUtility::IsTouchTriggered(0) && !InputUtility::IsTouchReleased(0) && m_doubleTapTimer == 0)
        return;
    if (IsPointerOverUIElement() || m_mapCameraInputHandler->HasStateFlag(MapCameraState::TransitioningZoom))
        return;
    if (InputUtility::IsTouchTriggered(0)) {
        if (InputUtility::TouchCount() == 1)
            ++m_doubleTapCounter;
        if (m_doubleTapTimer == 0) {
            // Started from the frame's length, as 0 would read as nothing pending. The end of the
            // same frame adds it again, so at 0.02 seconds a frame the timer leaves this one at
            // 0.04.
            m_doubleTapTimer = Time::DeltaTime();
            m_mapCameraInputHandler->OnSingleTap();
        }
    } else if (InputUtility::IsTouchReleased(0)) {
        if (m_doubleTapTimer < m_doubleTapInterval && m_doubleTapCounter == c_twoTaps) {
            m_doubleTapTimer = 0;
            m_doubleTapCounter = 0;
        } else {
            m_mapCameraInputHandler->OnTouchRelease();
        }
    }
    if (m_doubleTapTimer > 0)
        m_doubleTapTimer += Time::DeltaTime();
    if (m_doubleTapTimer > m_doubleTapInterval) {
        // A release handled in time would have cleared the timer, so the last press is still held.
        if (m_doubleTapCounter == c_twoTaps)
            m_mapCameraInputHandler->OnTapAndHold();
        m_doubleTapTimer = 0;
        m_doubleTapCounter = 0;
    }
}

void CameraZoomControllerBase::Describe(TypeBuilder<CameraZoomControllerBase>& type)
{
    type.Field<&CameraZoomControllerBase::m_zoomRange>(Optional).Field<&CameraZoomControllerBase::m_zoomLerpSpeed>(
        Optional);
}

void CameraZoomControllerBase::OnAwake()
{
    m_targetZoomAmount = m_initialZoomAmount = GetInitialZoomAmount();
}

void CameraZoomControllerBase::OnUpdate()
{
    if (Math::Approximately(m_targetZoomAmount, ZoomAmount))
        return;
    // Covers a share of what is left, so it slows toward the target: at a speed of 5 and 0.02
    // seconds a frame, going from 10 to 20 gives 11, then 11.9. It ends once the two are about
    // equal.
    ZoomAmount = Math::Lerp(ZoomAmount, m_targetZoomAmount, Time::DeltaTime() * m_zoomLerpSpeed);
    OnZoomAmountChanged(ZoomAmount);
}

void OrthographicSizeCameraZoomController::Describe(TypeBuilder<OrthographicSizeCameraZoomController>& type)
{
    type.Inject(&OrthographicSizeCameraZoomController::m_camera);
}

// Asked on waking, so the size already set on the camera is the first target.
float OrthographicSizeCameraZoomController::GetInitialZoomAmount()
{
    return m_camera->orthographicSize;
}

void OrthographicSizeCameraZoomController::OnZoomAmountChanged(float zoomAmount)
{
    m_camera->orthographicSize = zoomAmount;
}

} // namespace Tavro
