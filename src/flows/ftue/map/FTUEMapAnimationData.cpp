/*
 * Turns story commands into animator parameters on the tutorial map and answers a story that is
 * waiting. The parameter names and command texts are described fields, so the code compares and
 * sets by data and not by literals. The camera manager maps a command to a set of looks, while the
 * two free functions move a follower's animator to a state and run an action on behalf of a
 * waiting story. No record of earlier commands is kept here.
 */
#include "flows/ftue/map/FTUEMapAnimationData.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/TypeBuilder.h"
#include "missions/api/NarrativeSignals.h"
#include "missions/api/narrative/NarrativeStoryCommand.h"
#include "missions/narrative/INarrativeStoryManager.h"
#include "missions/narrative/NarrativeStory.h"
#include "signals/SignalBus.h"

namespace Tavro {

using Self = FTUEMapAnimationData;

void FTUEMapAnimationData::Describe(TypeBuilder<FTUEMapAnimationData>& type)
{
    type.Field<&Self::m_ftueStateAnimName>(Optional)
        .Field<&Self::m_ftueAdvanceAnimName>(Optional)
        .Field<&Self::m_ftueGesture1TriggerName>(Optional)
        .Field<&Self::m_ftueGesture2TriggerName>(Optional)
        .Field<&Self::m_ftueGesture3TriggerName>(Optional)
        .Field<&Self::m_ftueCelebrateAnimName>(Optional)
        .Field<&Self::m_ftueTransformAnimName>(Optional)
        .Field<&Self::m_ftueHealAnimName>(Optional)
        .Field<&Self::m_ftueIdleTrigger>(Optional)
        .Field<&Self::m_ftueCamBrennicCameraAnimName>(Optional)
        .Field<&Self::m_ftueCamKestrinCameraAnimName>(Optional)
        .Field<&Self::m_ftueCamZoomCameraAnimName>(Optional)
        .Field<&Self::m_ftueCamZoom35CameraAnimName>(Optional)
        .Field<&Self::m_ftueCamAldricCameraAnimName>(Optional)
        .Field<&Self::m_cameraCommandBrennic>(Optional)
        .Field<&Self::m_cameraCommandBrennicZoom>(Optional)
        .Field<&Self::m_cameraCommandKestrin>(Optional)
        .Field<&Self::m_cameraCommandKestrinZoom>(Optional)
        .Field<&Self::m_cameraCommandCentered>(Optional)
        .Field<&Self::m_cameraCommandCenteredZoom>(Optional)
        .Field<&Self::m_cameraCommandCenteredZoom35>(Optional)
        .Field<&Self::m_cameraCommandAldric>(Optional);
}

FTUECameraManager::FTUECameraManager(Ref<Engine::Animator> cameraAnimator, Ref<FTUEMapAnimationData> animData)
    : m_cameraAnimator(std::move(cameraAnimator))
    , m_animData(std::move(animData))
{
}

void FTUECameraManager::Execute(const std::string* cameraCommand)
{
    if (!m_cameraAnimator || !m_animData)
        return;
    const FTUEMapAnimationData& data = *m_animData;
    const std::string& brennic = data.FtueCamBrennicCameraAnimName();
    const std::string& kestrin = data.FtueCamKestrinCameraAnimName();
    const std::string& zoom = data.FtueCamZoomCameraAnimName();
    const std::string& zoom35 = data.FtueCamZoom35CameraAnimName();
    const std::string& aldric = data.FtueCamAldricCameraAnimName();
    // Clearing first makes each command complete in itself: a look left on by the previous command
    // cannot stay beside the new one.
    for (const std::string* look : {&brennic, &kestrin, &zoom, &zoom35, &aldric})
        m_cameraAnimator->SetBool(*look, false);
    // A null command asks for that reset alone.
    if (!cameraCommand)
        return;

    // "CameraCentered" and any other text keep every look cleared.
    const std::string& command = *cameraCommand;
    // The tests are independent because one command may set two looks: the Kestrin zoom command
    // sets both kestrin and zoom, while the centered zoom command sets only zoom.
    const bool toBrennic = command == data.CameraCommandBrennic() || command == data.CameraCommandBrennicZoom();
    const bool toKestrin = command == data.CameraCommandKestrin() || command == data.CameraCommandKestrinZoom();
    const bool toZoom = command == data.CameraCommandCenteredZoom() || command == data.CameraCommandKestrinZoom()
                        || command == data.CameraCommandBrennicZoom();
    if (toBrennic)
        m_cameraAnimator->SetBool(brennic, true);
    if (toKestrin)
        m_cameraAnimator->SetBool(kestrin, true);
    if (toZoom)
        m_cameraAnimator->SetBool(zoom, true);
    // This zoom has a parameter of its own and does not set the plain zoom as well.
    if (command == data.CameraCommandCenteredZoom35())
        m_cameraAnimator->SetBool(zoom35, true);
    if (command == data.CameraCommandAldric())
        m_cameraAnimator->SetBool(aldric, true);
}

void AdvanceFollower(const Ref<Engine::Animator>& follower, const FTUEMapAnimationData& data, int32_t state)
{
    if (!follower)
        return;
    // The state is written before the flag is raised, so the animator already holds the new number
    // when it is told to advance.
    follower->SetInteger(data.FtueStateAnimName(), state);
    follower->SetBool(data.FtueAdvanceAnimName(), true);
}

void AnswerStoryAwait(const INarrativeStoryManager& stories, SignalBus& signalBus, int64_t threadID,
                      NarrativeStoryCommandArgument waitArgument, const Callback<>& action)
{
    // Holding the shared pointer keeps the story alive through the action and the signal below.
    const std::shared_ptr<NarrativeStory> story = stories.TryGetStory(threadID);
    // An unknown thread, or a story waiting for something else, gets neither the action nor the
    // signal.
    if (!story || !story->HasAwaitAction(waitArgument))
        return;
    // The action may be empty, and then only the signal is sent. It runs first so that its work
    // has been started before listeners hear that the step was taken.
    if (action)
        action();
    signalBus.Fire(NarrativeActionWasTakenSignal{.NarrativeCommand = waitArgument});
}

} // namespace Tavro
