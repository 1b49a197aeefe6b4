#pragma once

#include "account/api/ftue/IFTUESceneTutorial.h"
#include "engine/object/Callback.h"
#include "engine/scene/Component.h"
#include "flows/ftue/map/FTUEMapAnimationData.h"
#include "signals/ISignalListener.h"
#include "telemetry/api/TelemetryRecords.h"
#include "ui/screens/UIViewController.h"

#include <optional>

namespace Engine {
class CameraBlender;
class TimelinePlayer;
} // namespace Engine

namespace Tavro {

class AudioAssetManager;
class EndAldricSequenceBehaviour;
class FTUEManager;
class FTUESelectionHandler;
class INarrativeStoryManager;
class ITelemetryManager;
class SignalBus;
class UIButton;
enum class NarrativeStoryCommandArgument : int32_t;
struct NarrativeAnimationCommandExecutedSignal;
struct NarrativeDidBeginAwaitingActionSignal;

/// The tutorial map's own small screen, which carries the skip button of the leader's sequence.
class FTUEMapViewController final : public UIViewController {
public:
    static void Describe(TypeBuilder<FTUEMapViewController>& type);

    const Ref<UIButton>& SkipButton() const { return m_skipButton; }
    void ToggleSkipButton(bool isActive);

protected:
    void ConfigureViews() override {}

private:
    Ref<UIButton> m_skipButton;
};

/// Back on the tutorial map after the first fight: the avatar heals its robot, the welcome story asks the player to
/// select the leader's hologram, and the leader's sequence plays, which the player may skip; its end hands over the
/// badge and ends the lesson.
class FTUEPostCombatWelcomeTutorial final : public Component,
                                            public IFTUESceneTutorial,
                                            public ISignalListener<NarrativeDidBeginAwaitingActionSignal>,
                                            public ISignalListener<NarrativeAnimationCommandExecutedSignal> {
public:
    static void Describe(TypeBuilder<FTUEPostCombatWelcomeTutorial>& type);

    void StartTutorial() override;
    void StageMapObjects();
    void CameraManager(const std::string& cameraCommand);
    void SetupAwaitActions(NarrativeStoryCommandArgument awaitAction);
    /// Tells the story that its await was met, only when the welcome story is waiting for exactly that.
    void HandleNarrativeAction(NarrativeStoryCommandArgument waitArgument, const Callback<>& action);
    void StartAldricMapSequence();

    void OnSignalFired(const NarrativeDidBeginAwaitingActionSignal& signal) override;
    void OnSignalFired(const NarrativeAnimationCommandExecutedSignal& signal) override;

protected:
    void OnDestroy() override;

private:
    void OnInjected();
    bool IsActive() const;
    void Action(TutorialTelemetryStep step, const std::string& optionalData);
    void SetFollowerState(int32_t state);
    void OnAldricSelected();
    void OnSkipAldricWasTapped();

    Ref<Engine::CameraBlender> m_cameraBrain;
    Ref<Engine::Animator> m_cameraAnimator;
    Ref<Engine::Animator> m_avatarAnimator;
    Ref<SceneObject> m_gimmickedAldricHologram;
    Ref<FTUESelectionHandler> m_aldricSelectionHandler;
    Ref<Engine::Animator> m_aldricHologramAnimator;
    std::string m_aldricHologramActiveAnimName = "IsActive";
    Ref<FTUEMapViewController> m_mapViewController;
    Ref<SceneObject> m_tutorialFollower;
    Ref<Engine::Animator> m_tutorialFollowerAnimator;
    Ref<SceneObject> m_tutorialAvatar;
    Ref<FTUEMapAnimationData> m_animData;
    Ref<Engine::TimelinePlayer> m_aldricDirector;
    Ref<EndAldricSequenceBehaviour> m_endAldricSequenceBehaviour;

    Ref<AudioAssetManager> m_audioAssetManager;
    Ref<FTUEManager> m_ftueManager;
    Ref<SignalBus> m_signalBus;
    Ref<INarrativeStoryManager> m_narrativeStoryManager;
    Ref<ITelemetryManager> m_telemetryManager;

    int64_t m_tutorialThreadID = 0;
};

} // namespace Tavro
