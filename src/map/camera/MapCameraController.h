#pragma once

#include "engine/math/Geometry.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Callback.h"
#include "engine/scene/Component.h"
#include "map/api/camera/IMapCameraController.h"
#include "map/api/camera/MapCameraState.h"
#include "map/api/selection/SelectableType.h"
#include "signals/ISignalListener.h"
#include "signals/MapSignals.h"
#include "signals/SceneSignals.h"

#include <optional>
#include <vector>

namespace Engine {
class BoxCollider;
class Camera;
class CameraBlender;
class CameraPathCart;
class VirtualCamera;
} // namespace Engine

namespace Tavro {

class GameOptions;
class IMapManager;
class MapCameraInputHandler;
class MapSettings;

/// One virtual camera of the rig for a focused map object of one kind, seen from the tactical view.
struct SelectableCamera {
    static void Describe(TypeBuilder<SelectableCamera>& type);

    Tavro::SelectableType SelectableType = Tavro::SelectableType::None;
    Ref<VirtualCamera> Camera;
};

/// Owns the map's camera rig: the tactical follow camera behind the avatar, the strategic pan camera far above,
/// the zoom along the rig's path and the cameras that focus one map object. It carries out what the input handler
/// asks, and tells the map space where the visible centre of the map lies.
class MapCameraController final : public Component,
                                  public IMapCameraController,
                                  public ISignalListener<SceneStateDidChangeSignal>,
                                  public ISignalListener<WorldOffsetDidUpdateSignal> {
public:
    static void Describe(TypeBuilder<MapCameraController>& type);

    const Ref<CameraBlender>& CameraBrain() const override { return m_cameraBrain; }
    const Ref<BoxCollider>& FollowerAvoidCollider() const { return m_followerAvoidCollider; }
    Vector3 CameraPosition() const;
    /// The yaw of the rendering camera.
    float CameraRotationAngleInDegrees() const;
    bool IsLocked() const { return m_cameraIsLocked; }
    /// What the strategic view's camera follows.
    const Ref<Transform>& PanAnchor() const { return m_panFollowTransform; }
    float TargetZoomPosition() const { return m_targetZoomPosition; }
    float ZoomPosition() const;

    void ApplyPanDelta(Vector3 delta);
    void ApplyCameraRotation(float degrees);
    void ApplyZoomDelta(float delta);
    void ClampStrategicZoom();
    void ClampTacticalZoom();
    /// The heading is x east, y north.
    void ApplyCompassRotation(Vector2 heading);
    void UpdateFollowPosition();
    void EnterStrategicView();
    void EnterTacticalView();
    void ResetToDefaultValues();
    void ResetToNorth();
    void UpdateTacticalModeZoom();
    void UpdateZoomTransition(MapCameraState state, const Callback<void()>& onZoomCompleted);
    void StopZoomLerp(MapCameraState state);
    void StartZoomTransition();
    void ForceStrategicView();
    void ForceZoomClose(float zoomSpeed);
    /// Focuses the camera on the object; none releases the focus.
    void UpdateMapSelectableTransform(const Ref<Transform>& selectable, SelectableType type) override;

    void OnSignalFired(const SceneStateDidChangeSignal& signal) override;
    void OnSignalFired(const WorldOffsetDidUpdateSignal& signal) override;

private:
    /// The horizontal plane through the world origin.
    static constexpr Plane MAP_PLANE{Vector3::Up(), 0};

    void OnAwake() override;
    void OnLateUpdate() override;
    void UpdateMapCenter();
    /// Tells the map the ground that the live map camera sees.
    void UpdateSeenGround(const VirtualCamera& source);
    void UpdateVirtualCameras();
    void SetEnabled(const Ref<VirtualCamera>& camera, bool isEnabled);
    void DisableSelectableCameras();
    void SetFollowOffset(Vector3 offset);
    void SetCartPosition(float position);

    Ref<Camera> m_camera;
    Ref<IMapManager> m_mapManager;
    Ref<GameOptions> m_gameOptions;
    Ref<MapSettings> m_mapSettings;
    Ref<CameraBlender> m_cameraBrain;
    Ref<Transform> m_playerTargetTransform;
    Ref<MapCameraInputHandler> m_mapCameraInputHandler;
    Ref<BoxCollider> m_followerAvoidCollider;
    Vector3 m_cachedCompassHeading;
    Ref<VirtualCamera> m_followVirtualCamera;
    Ref<Transform> m_playerFollowTransform;
    bool m_useCompassRotation = true;
    Vector3 m_baseFollowOffset;
    Vector3 m_baseFollowPosition;
    Quaternion m_baseFollowRotation;
    Ref<VirtualCamera> m_panVirtualCamera;
    Ref<Transform> m_panFollowTransform;
    float m_followToPanTime = 0;
    float m_panToFollowTime = 0;
    Ref<Transform> m_zoomOffsetTransform;
    Ref<CameraPathCart> m_zoomCart;
    float m_zoomSpeed = 0.1f;
    float m_baseZoomPositionFar = 1;
    float m_minFreeStateZoomPosition = 0.5f;
    float m_maxFollowStateZoomPosition = 0.5f;
    float m_baseZoomPositionClose = 0;
    float m_targetZoomPosition = 0;
    float m_zoomTransitionElapsedTime = 0;
    float m_zoomTransitionStartPos = 0;
    bool m_cameraIsLocked = false;
    Ref<VirtualCamera> m_mapSelectableVirtualCamera;
    std::vector<SelectableCamera> m_mapSelectableVirtualCamerasForFollow;
    std::optional<bool> m_mapSelectableFromFollow;
    int32_t m_viewID = 0;
};

} // namespace Tavro
