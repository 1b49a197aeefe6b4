#pragma once

#include "engine/scene/Component.h"
#include "map/api/camera/IMapCameraStrategicState.h"
#include "signals/ISignalListener.h"
#include "signals/MapSignals.h"
#include "signals/SceneSignals.h"

namespace Tavro {

class CompassHandler;
class ISceneStateManager;
class MapCameraController;
class SignalBus;

/// Holds the map camera's state flags, applies the rules of the two views to every request of the input and the
/// map's screens, and tells of each change.
class MapCameraInputHandler final : public Component,
                                    public IMapCameraStrategicState,
                                    public ISignalListener<SceneStateDidChangeSignal>,
                                    public ISignalListener<DidCloseMapRegionDetailsUISignal> {
public:
    static void Describe(TypeBuilder<MapCameraInputHandler>& type);

    bool StrategicState() const override { return HasStateFlag(MapCameraState::StrategicView); }
    void RemoveStateFlag(MapCameraState flag) override;
    bool HasStateFlag(MapCameraState flag) const override { return HasFlags(m_currentState, flag); }
    void ToggleStateFlag(MapCameraState flag) override;
    void AddStateFlag(MapCameraState flag) override;
    MapCameraState CurrentState() const { return m_currentState; }
    bool IsInputLocked() const { return m_inputIsLocked; }

    void ApplyPanDelta(Vector3 delta);
    void ApplyYRotationDelta(float degrees);
    void ApplyZoomDelta(float delta);
    void OnSingleTap();
    void OnTapAndHold();
    void OnTouchRelease();
    /// After the camera options have changed.
    void ResetCamera();
    void ApplyZoomModeResistance();
    void DecreaseZoomModeResistance();
    /// The flag is set in exactly one of the two states.
    static bool StateChanged(MapCameraState flag, MapCameraState a, MapCameraState b);

    void OnSignalFired(const SceneStateDidChangeSignal& signal) override;
    void OnSignalFired(const DidCloseMapRegionDetailsUISignal& signal) override;

private:
    void OnStart() override;
    void OnUpdate() override;
    void FlagsChanged(MapCameraState flag, bool added);
    void OnZoomTransitionCompleted() { RemoveStateFlag(MapCameraState::TransitioningZoom); }

    Ref<MapCameraController> m_mapCameraController;
    Ref<CompassHandler> m_compasshandler;
    Ref<SignalBus> m_signalBus;
    Ref<ISceneStateManager> m_sceneStateManager;
    MapCameraState m_defaultState = MapCameraState::None;
    float m_modeSwitchResistanceTime = 0;
    float m_zoomResistanceFalloff = 0.01f;
    MapCameraState m_currentState = MapCameraState::None;
    MapCameraState m_previousState = MapCameraState::None;
    float m_modeSwitchResistanceElapsedTime = 0;
    bool m_inputIsLocked = false;
};

/// Reduces the camera's flags to the two views, and tells when the view changes.
class MapCameraStateController final : public IMapViewStateController,
                                       public ISignalListener<MapCameraStateDidChangeSignal> {
public:
    static void Describe(TypeBuilder<MapCameraStateController>& type);

    MapViewState CurrentState() const override { return m_currentState; }
    MapViewState PreviousState() const override { return m_previousState; }

    void OnSignalFired(const MapCameraStateDidChangeSignal& signal) override;

private:
    Ref<SignalBus> m_signalBus;
    MapViewState m_currentState = MapViewState::None;
    MapViewState m_previousState = MapViewState::None;
};

/// Shows its objects in one of the map's views and hides them in the other.
class ViewStateObjectToggler final : public Component, public ISignalListener<MapViewStateDidChangeSignal> {
public:
    static void Describe(TypeBuilder<ViewStateObjectToggler>& type);

    void OnSignalFired(const MapViewStateDidChangeSignal& signal) override { Apply(signal.CurrentState); }

private:
    void OnInjected() { Apply(m_viewStateController->CurrentState()); }
    void Apply(MapViewState state);

    MapViewState m_activeState = MapViewState::StrategicView;
    std::vector<Ref<SceneObject>> m_targetObjects;
    Ref<IMapViewStateController> m_viewStateController;
};

/// Ends the map scene's intro a moment after the intro sequence calls it, and then goes.
class MapIntroCameraListener final : public Component {
public:
    static void Describe(TypeBuilder<MapIntroCameraListener>& type);

    void OnIntroComplete();

private:
    Routine EndIntro();

    Ref<ISceneStateManager> m_sceneStateManager;
    SceneID m_activeScene = SceneID::Map;
    float m_delayTime = 1;
};

} // namespace Tavro
