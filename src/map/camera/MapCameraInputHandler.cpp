/*
 * Turns gestures, compass headings and scene changes into calls on the camera controller, filtered
 * by a set of state flags. Adding, removing or toggling a flag ends in FlagsChanged, which
 * switches the view when StrategicView is concerned and then fires the change signal. OnUpdate
 * reads the same flags to choose between following, a zoom transition and the tactical zoom.
 * Further down, MapCameraStateController narrows the flags to one of two views,
 * ViewStateObjectToggler shows or hides objects by that view, and MapIntroCameraListener sets the
 * scene state to Active, the one state in which OnUpdate does its work.
 */
#include "map/camera/MapCameraInputHandler.h"

#include "core/api/scenes/ISceneStateManager.h"
#include "core/location/CompassHandler.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "map/camera/MapCameraController.h"
#include "signals/SignalBus.h"

namespace Tavro {

void MapCameraInputHandler::Describe(TypeBuilder<MapCameraInputHandler>& type)
{
    type.Inject(&MapCameraInputHandler::m_mapCameraController)
        .Inject(&MapCameraInputHandler::m_compasshandler)
        .Inject(&MapCameraInputHandler::m_signalBus)
        .Inject(&MapCameraInputHandler::m_sceneStateManager)
        .Field<&MapCameraInputHandler::m_defaultState>(Optional)
        .Field<&MapCameraInputHandler::m_modeSwitchResistanceTime>(Optional)
        .Field<&MapCameraInputHandler::m_zoomResistanceFalloff>(Optional);
}

bool MapCameraInputHandler::StateChanged(MapCameraState flag, MapCameraState a, MapCameraState b)
{
    return HasFlags(a, flag) != HasFlags(b, flag);
}

void MapCameraInputHandler::AddStateFlag(MapCameraState flag)
{
    // Setting a flag that is already set stays silent: no signal fires and m_previousState keeps
    // its value. FlagsChanged relies on this when it adds FollowPosition to a state that may
    // already have it.
    if (HasStateFlag(flag))
        return;
    m_previousState = m_currentState;
    m_currentState = m_currentState | flag;
    FlagsChanged(flag, true);
}

void MapCameraInputHandler::RemoveStateFlag(MapCameraState flag)
{
    if (!HasStateFlag(flag))
        return;
    m_previousState = m_currentState;
    m_currentState = m_currentState & ~flag;
    FlagsChanged(flag, false);
}

void MapCameraInputHandler::ToggleStateFlag(MapCameraState flag)
{
    m_previousState = m_currentState;
    m_currentState = m_currentState ^ flag;
    // The flag is tested after the flip, so the result is the new side: if StrategicView was set
    // before, added is false and the tactical view is entered.
    FlagsChanged(flag, HasStateFlag(flag));
}

void MapCameraInputHandler::FlagsChanged(MapCameraState flag, bool added)
{
    // A switch in either direction resumes following and starts a zoom transition. The
    // AddStateFlag calls re-enter this method with other flags, skip this block and fire the state
    // signal themselves, so one switch can fire several.
    if (HasFlags(flag, MapCameraState::StrategicView)) {
        if (added)
            m_mapCameraController->EnterStrategicView();
        else
            m_mapCameraController->EnterTacticalView();
        m_signalBus->Fire(
            added ? MapCameraTacticalStateDidChangeSignal{MapCameraState::None, MapCameraState::StrategicView}
                  : MapCameraTacticalStateDidChangeSignal{MapCameraState::StrategicView, MapCameraState::None});
        AddStateFlag(MapCameraState::FollowPosition);
        AddStateFlag(MapCameraState::TransitioningZoom);
        m_mapCameraController->StartZoomTransition();
    }
    m_signalBus->Fire(MapCameraStateDidChangeSignal{m_previousState, m_currentState});
}

void MapCameraInputHandler::OnStart()
{
    AddStateFlag(m_defaultState);
    // The signal reports only later changes, so the state the scene is already in has to be read
    // once here.
    m_inputIsLocked = m_sceneStateManager->CurrentSceneState() != SceneState::Active;
}

void MapCameraInputHandler::OnUpdate()
{
    // The lock also halts following and a running zoom transition. The gesture methods don't test
    // it themselves; callers can ask IsInputLocked.
    if (m_inputIsLocked)
        return;
    if (HasStateFlag(MapCameraState::FollowRotation))
        m_mapCameraController->ApplyCompassRotation(m_compasshandler->AverageHeading());
    if (HasStateFlag(MapCameraState::FollowPosition) && !HasStateFlag(MapCameraState::TransitioningZoom))
        m_mapCameraController->UpdateFollowPosition();
    if (HasStateFlag(MapCameraState::TransitioningZoom))
        m_mapCameraController->UpdateZoomTransition(m_currentState,
                                                    {this, &MapCameraInputHandler::OnZoomTransitionCompleted});
    else
        m_mapCameraController->UpdateTacticalModeZoom();
}

void MapCameraInputHandler::ApplyPanDelta(Vector3 delta)
{
    if (!StrategicState())
        return;
    // Following has to end first, or OnUpdate would go on calling UpdateFollowPosition against the
    // drag. ApplyYRotationDelta drops FollowRotation for the same reason.
    RemoveStateFlag(MapCameraState::FollowPosition);
    m_mapCameraController->ApplyPanDelta(delta);
}

void MapCameraInputHandler::ApplyYRotationDelta(float degrees)
{
    if (HasStateFlag(MapCameraState::OneFingerZooming) || StrategicState())
        return;
    RemoveStateFlag(MapCameraState::FollowRotation);
    m_mapCameraController->ApplyCameraRotation(degrees);
}

void MapCameraInputHandler::ApplyZoomDelta(float delta)
{
    if (HasStateFlag(MapCameraState::TransitioningZoom))
        return;
    m_mapCameraController->ApplyZoomDelta(delta);
    if (StrategicState())
        m_mapCameraController->ClampStrategicZoom();
    else
        m_mapCameraController->ClampTacticalZoom();
}

void MapCameraInputHandler::OnSingleTap()
{
    if (!StrategicState() && !HasStateFlag(MapCameraState::OneFingerZooming))
        AddStateFlag(MapCameraState::OneFingerRotation);
}

void MapCameraInputHandler::OnTapAndHold()
{
    if (!StrategicState())
        AddStateFlag(MapCameraState::OneFingerZooming);
}

void MapCameraInputHandler::OnTouchRelease()
{
    RemoveStateFlag(MapCameraState::OneFingerZooming);
    RemoveStateFlag(MapCameraState::OneFingerRotation);
}

void MapCameraInputHandler::ResetCamera()
{
    m_mapCameraController->ResetToDefaultValues();
    // In the strategic view this runs the whole switch to tactical, zoom transition included; in
    // the tactical view it does nothing.
    RemoveStateFlag(MapCameraState::StrategicView);
    AddStateFlag(MapCameraState::None);
}

void MapCameraInputHandler::ApplyZoomModeResistance()
{
    if (HasStateFlag(MapCameraState::OneFingerZooming))
        return;
    // Time adds up over the calls until it exceeds the limit. With a limit of 0.5 and frames of
    // 0.2 s, the third call reaches 0.6 and toggles the view; with the default of 0, the first
    // frame of nonzero length does.
    m_modeSwitchResistanceElapsedTime += Time::DeltaTime();
    if (m_modeSwitchResistanceElapsedTime > m_modeSwitchResistanceTime) {
        ToggleStateFlag(MapCameraState::StrategicView);
        m_modeSwitchResistanceElapsedTime = 0;
    }
}

void MapCameraInputHandler::DecreaseZoomModeResistance()
{
    // The falloff scales how fast the gathered time drains: at 0.01, a frame of 0.02 s takes off
    // 0.0002 s. The floor of 0 keeps idle time from making the next switch harder.
    const float decreased = m_modeSwitchResistanceElapsedTime - Time::DeltaTime() * m_zoomResistanceFalloff;
    m_modeSwitchResistanceElapsedTime = decreased > 0 ? decreased : 0;
}

void MapCameraInputHandler::OnSignalFired(const SceneStateDidChangeSignal& signal)
{
    m_inputIsLocked = signal.CurrentSceneState != SceneState::Active;
}

void MapCameraInputHandler::OnSignalFired(const DidCloseMapRegionDetailsUISignal& /*signal*/)
{
    m_mapCameraController->UpdateMapSelectableTransform(nullptr, SelectableType::None);
}

void MapCameraStateController::Describe(TypeBuilder<MapCameraStateController>& type)
{
    type.Inject(&MapCameraStateController::m_signalBus);
}

void MapCameraStateController::OnSignalFired(const MapCameraStateDidChangeSignal& signal)
{
    // A state without StrategicView counts as tactical, whatever else is set. As m_currentState
    // begins as None, the first signal received always reports a view.
    const MapViewState state = HasFlags(signal.CurrentState, MapCameraState::StrategicView)
                                   ? MapViewState::StrategicView
                                   : MapViewState::TacticalView;
    if (state == m_currentState)
        return;
    m_previousState = std::exchange(m_currentState, state);
    m_signalBus->Fire(MapViewStateDidChangeSignal{m_currentState, m_previousState});
}

void ViewStateObjectToggler::Describe(TypeBuilder<ViewStateObjectToggler>& type)
{
    type.Field<&ViewStateObjectToggler::m_activeState>(Optional)
        .Field<&ViewStateObjectToggler::m_targetObjects>()
        .Inject(&ViewStateObjectToggler::m_viewStateController)
        .AfterInject(&ViewStateObjectToggler::OnInjected);
}

void ViewStateObjectToggler::Apply(MapViewState state)
{
    // Until a first view is known the state is None, which matches neither view, so the objects
    // start hidden.
    for (const Ref<SceneObject>& target : m_targetObjects) {
        if (target)
            target->SetActive(state == m_activeState);
    }
}

void MapIntroCameraListener::Describe(TypeBuilder<MapIntroCameraListener>& type)
{
    type.Inject(&MapIntroCameraListener::m_sceneStateManager)
        .Field<&MapIntroCameraListener::m_activeScene>(Optional)
        .Field<&MapIntroCameraListener::m_delayTime>(Optional)
        .Method<&MapIntroCameraListener::OnIntroComplete>();
}

void MapIntroCameraListener::OnIntroComplete()
{
    StartRoutine(EndIntro());
}

Routine MapIntroCameraListener::EndIntro()
{
    co_await WaitSeconds(std::max(0.f, m_delayTime));
    m_sceneStateManager->SetSceneState(m_activeScene, SceneState::Active);
    // Comes last because it destroys the object that this routine was started on.
    Destroy(GetSceneObject());
}

} // namespace Tavro
