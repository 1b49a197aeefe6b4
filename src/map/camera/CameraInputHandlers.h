#pragma once

#include "engine/scene/Component.h"
#include "foundation/tarrow/Timer.h"
#include "foundation/tarrow/values/Range.h"
#include "signals/ISignalListener.h"
#include "signals/MapSignals.h"

#include <string>
#include <vector>

namespace Engine {
class Camera;
}

namespace Tavro {

class MapCameraInputHandler;

/// Drags the map in the strategic view, and lets it coast on when the fingers lift.
class TouchCameraPanInputHandler final : public Component,
                                         public ISignalListener<MapCameraTacticalStateDidChangeSignal>,
                                         public ISignalListener<WorldOffsetDidUpdateSignal> {
public:
    enum class State : int32_t { Idle, Coasting, Dragging, Count };

    static void Describe(TypeBuilder<TouchCameraPanInputHandler>& type);

    State CurrentState() const { return m_state; }
    /// World units per second.
    Vector3 AveragePositionDelta() const { return m_avgPositionDelta; }

    void OnSignalFired(const MapCameraTacticalStateDidChangeSignal& signal) override;
    void OnSignalFired(const WorldOffsetDidUpdateSignal& signal) override;

private:
    void OnAwake() override;
    void OnUpdate() override;
    void SetState(State state);
    void UpdateDrag(float deltaTime);
    void ApplyInertia(float deltaTime);
    void ClearInertia();
    Vector3 GroundUnder(Vector3 screenPosition) const;

    Ref<MapCameraInputHandler> m_mapCameraInputHandler;
    Ref<Camera> m_camera;
    float m_dragDelayTimeSeconds = 0.1f;
    float m_panDrag = 0.1f;
    float m_deltaSensitivity = 1;
    int m_inertialSampleSize = 10;
    State m_state = State::Idle;
    Vector3 m_dragOrigin;
    Tarrow::Timer m_dragTimer{Tarrow::TimeScale::Unscaled};
    std::vector<Vector3> m_panInertia;
    int m_inertialIndex = 0;
    Vector3 m_avgPositionDelta;
    Vector3 m_touchWorldPos;
    bool m_isDragging = false;
    int32_t m_viewID = 0;
};

/// Turns the tactical view around the avatar with one finger, by the angle that the finger sweeps around it on
/// the screen. The keyboard's variant takes the primary mouse button instead.
class TouchCameraRotateInputHandler : public Component {
public:
    static void Describe(TypeBuilder<TouchCameraRotateInputHandler>& type);

protected:
    /// Whether a gesture starts, goes on, or neither.
    virtual bool Begins() const;
    virtual bool Continues() const;

private:
    void OnUpdate() override;
    void Reset();
    Vector3 DirectionToPlayer() const;

    Ref<MapCameraInputHandler> m_mapCameraInputHandler;
    Ref<Transform> m_rotationTargetTransform;
    Ref<Camera> m_camera;
    float m_minRotationDelta = 0.1f;
    float m_dragDelta = 0;
    Vector3 m_directionToPlayer;
    Vector3 m_lastDirectionToPlayer;
    bool m_isRotating = false;
};

class KeyboardCameraRotateInputHandler final : public TouchCameraRotateInputHandler {
public:
    static void Describe(TypeBuilder<KeyboardCameraRotateInputHandler>& type);

private:
    bool Begins() const override;
    bool Continues() const override;
};

/// Zooms the tactical view by a pinch, or by one finger dragged up or down after a double tap and hold.
class TouchCameraZoomInputHandler final : public Component {
public:
    static void Describe(TypeBuilder<TouchCameraZoomInputHandler>& type);

private:
    void OnUpdate() override;

    Ref<MapCameraInputHandler> m_mapCameraInputHandler;
    float m_pinchZoomScale = 0.0005f;
    float m_oneFingerZoomScale = 0.0005f;
};

/// Zooms the tactical view by the mouse wheel, or by the one-finger zoom axis.
class MouseWheelZoomInputHandler final : public Component {
public:
    static void Describe(TypeBuilder<MouseWheelZoomInputHandler>& type);

private:
    void OnUpdate() override;

    float m_mouseZoomScale = 1;
    float m_oneFingerZoomScale = 1;
    std::string m_oneFingerZoomAxis = "OneFingerZoom";
    std::string m_scrollWheelAxis = "Mouse ScrollWheel";
    Ref<MapCameraInputHandler> m_mapCameraInputHandler;
};

/// Tells the camera of touches, releases and a double tap held down, which set its one-finger gesture flags.
class MapCameraTapHandler final : public Component {
public:
    static constexpr int c_twoTaps = 2;

    static void Describe(TypeBuilder<MapCameraTapHandler>& type);

private:
    void OnUpdate() override;

    Ref<MapCameraInputHandler> m_mapCameraInputHandler;
    float m_doubleTapInterval = 0.75f;
    float m_doubleTapTimer = 0; ///< 0 while not running.
    int m_doubleTapCounter = 0;
};

/// Eases a zoom amount towards its target within a range; a subclass applies it.
class CameraZoomControllerBase : public Component {
public:
    static void Describe(TypeBuilder<CameraZoomControllerBase>& type);

    float ZoomAmount = 0;
    float NormalizedZoomAmount() const { return m_zoomRange.GetNormalizedValue(ZoomAmount); }
    const Tarrow::Range& ZoomRange() const { return m_zoomRange; }
    void SetZoom(float zoom) { m_targetZoomAmount = m_zoomRange.Clamp(zoom); }
    void ApplyZoomDelta(float delta) { m_targetZoomAmount = m_zoomRange.Clamp(ZoomAmount + delta); }
    void ResetZoom() { m_targetZoomAmount = m_initialZoomAmount; }

protected:
    virtual float GetInitialZoomAmount() = 0;
    virtual void OnZoomAmountChanged(float zoomAmount) = 0;
    void OnAwake() override;

private:
    void OnUpdate() override;

    Tarrow::Range m_zoomRange{30, 100};
    float m_zoomLerpSpeed = 10;
    float m_targetZoomAmount = 0;
    float m_initialZoomAmount = 0;
};

/// Zooms its camera's orthographic size.
class OrthographicSizeCameraZoomController final : public CameraZoomControllerBase {
public:
    static void Describe(TypeBuilder<OrthographicSizeCameraZoomController>& type);

private:
    float GetInitialZoomAmount() override;
    void OnZoomAmountChanged(float zoomAmount) override;

    Ref<Camera> m_camera;
};

} // namespace Tavro
