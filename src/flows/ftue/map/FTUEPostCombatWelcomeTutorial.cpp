/*
 * Drives the lesson from story signals rather than from a script of its own. Injection hands the
 * component to the FTUE manager, StartTutorial opens the overlay and stages the map, and from then
 * on each story signal either fires an animation or prepares the wait for the hologram. Selecting
 * the hologram answers that wait with the thread ID saved at the start and plays the leader's
 * timeline. Both signal handlers act only while PostCombatWelcome is the manager's current
 * tutorial.
 */
#include "flows/ftue/map/FTUEPostCombatWelcomeTutorial.h"

#include "ar/intro/IntroSequenceController.h"
#include "core/audio/AudioAssetManager.h"
#include "core/audio/MusicEmitter.h"
#include "engine/animation/Animator.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "flows/ftue/FTUEManager.h"
#include "missions/api/NarrativeSignals.h"
#include "missions/api/narrative/NarrativeStoryCommand.h"
#include "missions/narrative/INarrativeStoryManager.h"
#include "protocol/telemetry/CorvaneClientTelemetry.h"
#include "robots/selection/SelectableObject.h"
#include "signals/SignalBus.h"
#include "telemetry/api/ITelemetryManager.h"
#include "ui/controls/UIButton.h"

namespace Tavro {

using Self = FTUEPostCombatWelcomeTutorial;
using Argument = NarrativeStoryCommandArgument;
using CommandType = NarrativeStoryCommandType;
using TelemetryStep = Protos::Telemetry::TutorialTelemetryStep;

void FTUEMapViewController::Describe(TypeBuilder<FTUEMapViewController>& type)
{
    type.Field<&FTUEMapViewController::m_skipButton>("SkipButton", Optional);
}

void FTUEMapViewController::ToggleSkipButton(bool isActive)
{
    // The button is an optional field, so a map view without one ignores the toggle.
    if (m_skipButton)
        m_skipButton->GetSceneObject().SetActive(isActive);
}

void FTUEPostCombatWelcomeTutorial::Describe(TypeBuilder<FTUEPostCombatWelcomeTutorial>& type)
{
    // Scene fields without Optional are dereferenced unchecked further down, so the scene has to
    // supply them.
    type.Field<&Self::m_cameraBrain>(Optional)
        .Field<&Self::m_cameraAnimator>(Optional)
        .Field<&Self::m_avatarAnimator>(Optional)
        .Field<&Self::m_gimmickedAldricHologram>()
        .Field<&Self::m_aldricSelectionHandler>()
        .Field<&Self::m_aldricHologramAnimator>(Optional)
        .Field<&Self::m_aldricHologramActiveAnimName>(Optional)
        .Field<&Self::m_mapViewController>()
        .Field<&Self::m_tutorialFollower>(Optional)
        .Field<&Self::m_tutorialFollowerAnimator>(Optional)
        .Field<&Self::m_tutorialAvatar>(Optional)
        .Field<&Self::m_animData>()
        .Field<&Self::m_aldricDirector>()
        .Field<&Self::m_endAldricSequenceBehaviour>()
        .Inject(&Self::m_audioAssetManager, Optional)
        .Inject(&Self::m_ftueManager)
        .Inject(&Self::m_signalBus)
        .Inject(&Self::m_narrativeStoryManager)
        .Inject(&Self::m_telemetryManager, Optional)
        .AfterInject(&Self::OnInjected);
}

void FTUEPostCombatWelcomeTutorial::OnInjected()
{
    // The manager receives this very object, so OnDestroy has to take the registration back.
    m_ftueManager->RegisterPostCombatTutorial(this);
}

void FTUEPostCombatWelcomeTutorial::OnDestroy()
{
    // The manager can still be null here if the component is destroyed before injection has run.
    if (m_ftueManager)
        m_ftueManager->UnregisterPostCombatTutorial();
}

bool FTUEPostCombatWelcomeTutorial::IsActive() const
{
    return m_ftueManager->CurrentTutorial() == PlayerTutorialType::PostCombatWelcome;
}

void FTUEPostCombatWelcomeTutorial::Action(TutorialTelemetryStep step, const std::string& optionalData)
{
    if (m_telemetryManager)
        m_telemetryManager->FTUETutorialActionTaken(PlayerTutorialType::PostCombatWelcome, step, optionalData);
}

void FTUEPostCombatWelcomeTutorial::SetFollowerState(int32_t state)
{
    AdvanceFollower(m_tutorialFollowerAnimator, *m_animData, state);
}

void FTUEPostCombatWelcomeTutorial::StartTutorial()
{
    // The thread ID arrives through the callback; until it runs, m_tutorialThreadID keeps its old
    // value, 0 on a first start. HandleNarrativeAction needs it to answer the right story.
    m_ftueManager->DisplayTutorialOverlay(PlayerTutorialType::PostCombatWelcome,
                                          {this, [this](int64_t threadID) { m_tutorialThreadID = threadID; }}, false);
    StageMapObjects();
    if (m_cameraBrain)
        m_cameraBrain->SetEnabled(true);
    CameraManager(m_animData->CameraCommandCentered());
    SetFollowerState(8);
    if (m_avatarAnimator)
        m_avatarAnimator->SetTrigger(m_animData->FtueHealAnimName());
}

void FTUEPostCombatWelcomeTutorial::StageMapObjects()
{
    // Follower and avatar are each optional, hence the check on each one; the map view is
    // required.
    for (const Ref<SceneObject>& object : {m_tutorialFollower, m_tutorialAvatar})
        if (object)
            object->SetActive(true);
    m_mapViewController->GetSceneObject().SetActive(true);
}

void FTUEPostCombatWelcomeTutorial::CameraManager(const std::string& cameraCommand)
{
    // A new camera manager is built for each command, so nothing is remembered here between two
    // commands.
    FTUECameraManager(m_cameraAnimator, m_animData).Execute(cameraCommand);
}

void FTUEPostCombatWelcomeTutorial::SetupAwaitActions(Argument awaitAction)
{
    // Selecting the hologram is the one wait that needs staging; for other arguments the hologram
    // and its handler stay untouched.
    if (awaitAction != Argument::SelectFTUEAldric)
        return;
    // The same step is reported twice: "Request" when the player is asked, "Action" in
    // OnAldricSelected when the player responds.
    Action(TelemetryStep::TUTORIAL_TELEMETRY_STEP_CLICK_ALDRIC_HOLOGRAM, "Request");
    m_gimmickedAldricHologram->SetActive(true);
    // Set only once the story waits for the selection, so an earlier tap does not reach
    // OnAldricSelected.
    m_aldricSelectionHandler->OnSelectedAction = {this, &Self::OnAldricSelected};
}

void FTUEPostCombatWelcomeTutorial::HandleNarrativeAction(Argument waitArgument, const Callback<>& action)
{
    AnswerStoryAwait(*m_narrativeStoryManager, *m_signalBus, m_tutorialThreadID, waitArgument, action);
}

void FTUEPostCombatWelcomeTutorial::OnAldricSelected()
{
    SetFollowerState(6);
    Action(TelemetryStep::TUTORIAL_TELEMETRY_STEP_CLICK_ALDRIC_HOLOGRAM, "Action");
    m_ftueManager->DismissAllViews(false);
    // The callback is empty because the follow-up, StartAldricMapSequence, is called directly
    // below.
    HandleNarrativeAction(Argument::SelectFTUEAldric, {});
    // With the handler cleared, a second tap can neither answer the story again nor restart the
    // timeline, unless SetupAwaitActions sets the handler anew.
    m_aldricSelectionHandler->OnSelectedAction = nullptr;
    StartAldricMapSequence();
}

void FTUEPostCombatWelcomeTutorial::StartAldricMapSequence()
{
    // Both the audio manager and its emitter may be absent; the sequence then starts without a
    // fade.
    if (m_audioAssetManager && m_audioAssetManager->FTUEMusicEmitter())
        m_audioAssetManager->FTUEMusicEmitter()->FadeMusicOut();
    m_aldricDirector->Play();
    if (m_aldricHologramAnimator)
        m_aldricHologramAnimator->SetBool(m_aldricHologramActiveAnimName, true);
    // Repeats the activation from StageMapObjects, so the skip button does not depend on the view
    // having stayed on since then.
    m_mapViewController->GetSceneObject().SetActive(true);
    m_mapViewController->ToggleSkipButton(true);
    // Paired with the removal in OnSkipAldricWasTapped, which has to name the same object and
    // method to match this entry.
    if (const Ref<UIButton>& skip = m_mapViewController->SkipButton())
        skip->OnTap() += {this, &Self::OnSkipAldricWasTapped};
}

void FTUEPostCombatWelcomeTutorial::OnSkipAldricWasTapped()
{
    m_endAldricSequenceBehaviour->EndSequence();
    // Removing the subscription after the first tap keeps further taps from ending the sequence
    // again.
    if (const Ref<UIButton>& skip = m_mapViewController->SkipButton())
        skip->OnTap() -= {this, &Self::OnSkipAldricWasTapped};
}

void FTUEPostCombatWelcomeTutorial::OnSignalFired(const NarrativeDidBeginAwaitingActionSignal& signal)
{
    if (IsActive())
        SetupAwaitActions(signal.AwaitAction);
}

void FTUEPostCombatWelcomeTutorial::OnSignalFired(const NarrativeAnimationCommandExecutedSignal& signal)
{
    if (!IsActive())
        return;
    // The command type decides how the argument is read: AnimateCamera passes it to CameraManager
    // as a camera command, while the other two use it as a trigger name on the avatar's or the
    // follower's animator. If that animator is missing, the command is dropped.
    switch (signal.CommandType) {
    case CommandType::AnimateCamera:
        CameraManager(signal.CommandArgument);
        break;
    case CommandType::AnimateObject1:
        if (m_avatarAnimator)
            m_avatarAnimator->SetTrigger(signal.CommandArgument);
        break;
    case CommandType::AnimateCharacter1:
        if (m_tutorialFollowerAnimator)
            m_tutorialFollowerAnimator->SetTrigger(signal.CommandArgument);
        break;
    default:
        break;
    }
}

} // namespace Tavro
