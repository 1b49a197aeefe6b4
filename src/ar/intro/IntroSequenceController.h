#pragma once

#include "ar/api/ARSignals.h"
#include "engine/scene/Component.h"
#include "signals/ISignalListener.h"

#include <optional>
#include <vector>

namespace Engine {
class Animator;
class Camera;
class Renderer;
class TimelinePlayer;
} // namespace Engine

namespace Nerin {
class UIView;
}

namespace Tavro {

class AldricARCameraController;
class IPlayerManager;
class LocalizedTextMesh;
class UIWindow;

/// The marker that shows where the intro's sequence will stand.
class PlacementIndicatorController final : public Component {
public:
    static void Describe(TypeBuilder<PlacementIndicatorController>& type);

    void SetVisibility(bool isVisible);
    /// Every renderer below it is on.
    bool IsVisible() const;

protected:
    void OnAwake() override;

private:
    std::vector<Ref<Renderer>> m_renderers;
};

/// Ends the intro when its timeline switches it on: the badge tutorial is done, the badge is handed over in a loot
/// box, and once that closes the welcome tutorial is done too.
class EndAldricSequenceBehaviour final : public Component {
public:
    static void Describe(TypeBuilder<EndAldricSequenceBehaviour>& type);

    void EndSequence();
    void SetCompletionCallback(Callback<> onComplete) { m_onComplete = std::move(onComplete); }

protected:
    void OnAwake() override;
    void OnEnable() override;
    void OnDestroy() override { m_onComplete = nullptr; }

private:
    void OnComplete();

    Ref<UIWindow> m_uiWindow;
    Ref<IPlayerManager> m_playerManager;
    Ref<TimelinePlayer> m_playableDirector;
    Callback<> m_onComplete;
    bool m_hasWoken = false;
};

/// A line of the leader's speech, shown while the timeline keeps this component on.
class AldricSubtitleBehavior final : public Component {
public:
    static constexpr const char* SUBTITLE_ID = "ALDRIC_MONOLOGUE_";

    static void Describe(TypeBuilder<AldricSubtitleBehavior>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<LocalizedTextMesh> m_subtitleText;
    Ref<Nerin::UIView> m_subtitleView;
    std::string m_subtitleID = SUBTITLE_ID;
    int m_subtitleNumber = 0;
};

/// The leader's appearance: placed on the floor where the player aims, within reach of the camera, then played.
class IntroSequenceController final : public Component {
public:
    static void Describe(TypeBuilder<IntroSequenceController>& type);

    void Initialize(Ref<Camera> playerCamera, Callback<> onComplete);
    void Activate();
    void SetPlacementPosition(Vector3 position);
    bool IsActive() const { return m_sequenceActive; }
    const std::optional<Vector3>& SelectedPlacement() const { return m_selectedPlacementLocation; }

protected:
    void OnAwake() override;
    void OnLateUpdate() override;

private:
    float m_minLength = 2; ///< Metres from the camera.
    float m_maxLength = 20;
    Ref<SceneObject> m_beaconGroup;
    Ref<PlacementIndicatorController> m_placementIndicator;
    Ref<EndAldricSequenceBehaviour> m_endCallbackHandler;
    Ref<Camera> m_playerCamera;
    Ref<TimelinePlayer> m_playableDirector;
    std::vector<Ref<Renderer>> m_renderers;
    std::vector<Ref<Animator>> m_animators;
    bool m_sequenceActive = false;
    float m_elevation = 0;
    bool m_showIndicator = false;
    std::optional<Vector3> m_selectedPlacementLocation;
};

/// The intro's scene content: it rises to the floor at the first hit and hands every hit to the sequence.
class GameViewController final : public Component, public ISignalListener<ARDidDetectHitTestSignal> {
public:
    static void Describe(TypeBuilder<GameViewController>& type);

    void Initialize(Callback<> onSequenceComplete);
    void Activate();
    void SetViewFloorPosition(float y);
    void OnSignalFired(const ARDidDetectHitTestSignal& signal) override;

private:
    Ref<SceneObject> m_environmentGroup;
    Ref<SceneObject> m_hudGroup;
    Ref<IntroSequenceController> m_introSequence;
    Ref<AldricARCameraController> m_camera;
    bool m_floorPositionSet = false;
};

} // namespace Tavro
