/*
 * Runs the map lesson as a set of reactions to its story. StartTutorial sets the opening shot and
 * opens the overlay, whose callback delivers the story's thread ID. Each await signal then either
 * gets its answer at once, as for the reveal and the highlight, or arms a control and leaves the
 * next move to the player, as for the enemy tap and the fight button. Tapping the enemy presents
 * the pre-combat screen, which the fight step needs later. The fight button completes the tutorial
 * directly instead of answering the story.
 */
#include "flows/ftue/map/FTUEMapTutorial.h"

#include "account/api/player/IPlayerManager.h"
#include "combat/api/core/ICombatGameMasterTemplates.h"
#include "combat/precombat/PreCombatViewController.h"
#include "core/api/rpc/ServerTime.h"
#include "engine/animation/Animator.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "flows/ftue/FTUEManager.h"
#include "flows/ftue/map/FTUEMapObjects.h"
#include "map/api/space/IMapManager.h"
#include "map/pings/MapPingManager.h"
#include "map/regions/characters/MapCharacterData.h"
#include "missions/api/NarrativeSignals.h"
#include "missions/api/narrative/NarrativeStoryCommand.h"
#include "missions/narrative/INarrativeStoryManager.h"
#include "protocol/map/MapObject.h"
#include "protocol/telemetry/CorvaneClientTelemetry.h"
#include "robots/selection/SelectableObject.h"
#include "signals/SignalBus.h"
#include "telemetry/api/ITelemetryManager.h"
#include "ui/controls/UIButton.h"
#include "ui/screens/UIWindow.h"

#include <limits>
#include <random>

namespace Tavro {

using Self = FTUEMapTutorial;
using Argument = NarrativeStoryCommandArgument;
using CommandType = NarrativeStoryCommandType;
using TelemetryStep = Protos::Telemetry::TutorialTelemetryStep;

namespace {

// The scripted enemy stands for as long as a spawn can last, either side of now.
constexpr int64_t ALWAYS = std::numeric_limits<int32_t>::max();

// Gives an ID from 0 to 2147483646, since both ends of the distribution are inclusive. The
// generator is static, so it is seeded once and later calls continue its sequence.
int64_t RandomSpawnpointID()
{
    static std::mt19937_64 bits{std::random_device{}()};
    return std::uniform_int_distribution<int64_t>(0, ALWAYS - 1)(bits);
}

} // namespace

void FTUEMapTutorial::Describe(TypeBuilder<FTUEMapTutorial>& type)
{
    // Telemetry is the one optional service, which is why Action checks it while the other
    // services are used directly. OnInjected is registered to run after injection because it needs
    // the tutorial manager.
    type.Field<&Self::m_cameraAnimator>(Optional)
        .Field<&Self::m_gimmickedAvatar>(Optional)
        .Field<&Self::m_tutorialFollower>(Optional)
        .Field<&Self::m_tutorialFollowerAnimator>(Optional)
        .Field<&Self::m_gimmickedNocturi>()
        .Field<&Self::m_gimmickedNocturiAnimator>(Optional)
        .Field<&Self::m_spawnTransform>()
        .Field<&Self::m_animData>()
        .Field<&Self::m_ftuePreCombatViewController>()
        .Field<&Self::m_gimmickedNocturiCharacter>(Optional)
        .Field<&Self::m_ftueGimimickedRegionID>("FTUERegionID", Optional)
        .Inject(&Self::m_combatTemplates)
        .Inject(&Self::m_playerManager)
        .Inject(&Self::m_telemetryManager, Optional)
        .Inject(&Self::m_uiWindow)
        .Inject(&Self::m_ftueManager)
        .Inject(&Self::m_signalBus)
        .Inject(&Self::m_narrativeStoryManager)
        .Inject(&Self::m_mapManager)
        .Inject(&Self::m_mapPingManager)
        .AfterInject(&Self::OnInjected);
}

void FTUEMapTutorial::OnInjected()
{
    m_ftueManager->RegisterMapTutorial(this);
}

// The manager is given a pointer to this component in OnInjected, so it must be withdrawn before
// the component goes away. The check covers a component destroyed without ever being injected.
void FTUEMapTutorial::OnDestroy()
{
    if (m_ftueManager)
        m_ftueManager->UnRegisterMapTutorial();
}

// Both signal handlers ask this first, because the bus also carries signals from stories that play
// while another tutorial is current.
bool FTUEMapTutorial::IsActive() const
{
    return m_ftueManager->CurrentTutorial() == PlayerTutorialType::Map;
}

// The optional data tells the two halves of a step apart: "Request" when the story begins waiting
// for it, "Action" when it has been carried out.
void FTUEMapTutorial::Action(TutorialTelemetryStep step, const std::string& optionalData)
{
    if (m_telemetryManager)
        m_telemetryManager->FTUETutorialActionTaken(PlayerTutorialType::Map, step, optionalData);
}

void FTUEMapTutorial::SetFollowerState(int32_t state)
{
    AdvanceFollower(m_tutorialFollowerAnimator, *m_animData, state);
}

// Does nothing until StartTutorial has created the camera manager, so earlier commands are
// dropped.
void FTUEMapTutorial::ExecuteCamera(const std::string& command)
{
    if (m_ftueCameraManager)
        m_ftueCameraManager->Execute(command);
}

void FTUEMapTutorial::StartTutorial()
{
    // Must come before the first camera command, which would otherwise be ignored. Starting again
    // replaces the old manager.
    m_ftueCameraManager.emplace(m_cameraAnimator, m_animData);
    ExecuteCamera(m_animData->CameraCommandKestrinZoom());
    SetFollowerState(0);
    // The thread ID arrives through the callback. Until then the member still holds its earlier
    // value, initially 0, and awaits are answered against that value.
    m_ftueManager->DisplayTutorialOverlay(PlayerTutorialType::Map,
                                          {this, [this](int64_t threadID) { m_tutorialThreadID = threadID; }}, true);
}

// Clears the stage for the fight by hiding the avatar and the follower, either of which the scene
// may lack. CompleteMapTutorial calls it too, so it may run more than once, which changes nothing
// further.
void FTUEMapTutorial::OnCombatStarted()
{
    for (const Ref<SceneObject>& object : {m_gimmickedAvatar, m_tutorialFollower})
        if (object)
            object->SetActive(false);
}

void FTUEMapTutorial::HandleNarrativeAction(Argument waitArgument, const Callback<>& action)
{
    AnswerStoryAwait(*m_narrativeStoryManager, *m_signalBus, m_tutorialThreadID, waitArgument, action);
}

void FTUEMapTutorial::OnSignalFired(const NarrativeDidBeginAwaitingActionSignal& signal)
{
    if (!IsActive())
        return;
    switch (signal.AwaitAction) {
    case Argument::RevealNocturi:
        Action(TelemetryStep::TUTORIAL_TELEMETRY_STEP_PING_REGION_TO_REVEAL_NOCTURI, "Request");
        // No input is awaited in this case: the reveal is offered to the story within the signal
        // handler, so "Request" and "Action" are reported back to back when the story accepts it.
        HandleNarrativeAction(Argument::RevealNocturi, {this, &Self::RevealNocturi});
        break;
    case Argument::ClickNocturi: {
        Action(TelemetryStep::TUTORIAL_TELEMETRY_STEP_TAP_NOCTURI, "Request");
        const Ref<FTUESelectionHandler>& handler = m_gimmickedNocturi->SelectionHandler();
        if (handler) {
            // The selection handler is switched on only for this step, and the answer is given
            // from its callback, so the story stays at this await until the enemy is selected.
            handler->GetSceneObject().SetActive(true);
            handler->OnSelectedAction = {
                this, [this] { HandleNarrativeAction(Argument::ClickNocturi, {this, &Self::OnNocturiTapped}); }};
        }
        // The overlay has to stop blocking input for the tap to reach the enemy beneath it.
        m_ftueManager->SetOverlayBlocking(false);
        break;
    }
    case Argument::FightNocturi:
        Action(TelemetryStep::TUTORIAL_TELEMETRY_STEP_TAP_FIGHT_NOCTURI, "Request");
        // The story gets no answer here or from the button; the tap ends the lesson through
        // CompleteMapTutorial.
        PrepareFightButton();
        break;
    case Argument::HighlightNocturi:
        HandleNarrativeAction(Argument::HighlightNocturi,
                              {this, [this] { m_gimmickedNocturi->ToggleParticles(true); }});
        break;
    default:
        break;
    }
}

// Runs as the action of the reveal await, so the enemy, ping, camera and follower all change
// before the story is told to go on. The response ping is placed at the origin of the coordinates.
void FTUEMapTutorial::RevealNocturi()
{
    m_gimmickedNocturi->Reveal();
    m_mapPingManager->AddPing(PingType::Response, Vector3::Zero(), PingActivationType::Manual);
    ExecuteCamera(m_animData->CameraCommandCenteredZoom35());
    // Follower states are not a running count: the lesson sends 0 at the start, 4 here and 1 after
    // the enemy is tapped.
    SetFollowerState(4);
    Action(TelemetryStep::TUTORIAL_TELEMETRY_STEP_PING_REGION_TO_REVEAL_NOCTURI, "Action");
}

void FTUEMapTutorial::OnNocturiTapped()
{
    Action(TelemetryStep::TUTORIAL_TELEMETRY_STEP_TAP_NOCTURI, "Action");
    m_uiWindow->Present<PreCombatViewController>(m_ftuePreCombatViewController, true,
                                                 {this, [this](PreCombatViewController& screen) {
                                                      // Keeping the presented screen is what later lets
                                                      // PrepareFightButton and CompleteMapTutorial reach
                                                      // it; both skip their work on it while this is null.
                                                      m_precombatViewController = &screen;
                                                      screen.Prepare(GetGimmickedNocturiData(), false, std::nullopt, 0);
                                                      // The screen opens locked: fight is disabled until
                                                      // the story awaits it, the loadout cannot be edited,
                                                      // and the dismiss button is hidden so that the
                                                      // player stays in the lesson. The last two buttons
                                                      // may be absent, but the fight button must exist.
                                                      screen.StartCombatButton()->SetDisabled(true);
                                                      if (const Ref<UIButton>& editLoadout = screen.EditLoadoutButton())
                                                          editLoadout->SetDisabled(true);
                                                      if (const Ref<UIButton>& dismiss = screen.DismissButton())
                                                          dismiss->GetSceneObject().SetActive(false);
                                                  }});
    // Taking away the callback and hiding the handler ends the tap step, so further taps on the
    // enemy do not present the screen again.
    if (const Ref<FTUESelectionHandler>& handler = m_gimmickedNocturi->SelectionHandler()) {
        handler->OnSelectedAction = nullptr;
        handler->GetSceneObject().SetActive(false);
    }
    m_gimmickedNocturi->ToggleParticles(false);
    ExecuteCamera(m_animData->CameraCommandCentered());
    SetFollowerState(1);
}

// Undoes the lock placed on the fight button when the screen was presented. If no screen has been
// stored yet, the call has no effect and is not repeated later.
void FTUEMapTutorial::PrepareFightButton()
{
    if (!m_precombatViewController)
        return;
    const Ref<UIButton>& fight = m_precombatViewController->StartCombatButton();
    fight->GetSceneObject().SetActive(true);
    fight->SetDisabled(false);
    fight->SetInteractable(true);
    // The fight is started by the combat tutorial; this button only ends the lesson.
    fight->OnTap().Clear();
    // Since the list was just emptied, a repeated fight await still leaves one subscription, and a
    // tap completes the lesson once rather than twice.
    fight->OnTap() += {this, &Self::CompleteMapTutorial};
}

// Reports the step, clears the stage, marks the tutorial complete and hides the enemy. The spinner
// is left on, and nothing in this class turns it off again.
void FTUEMapTutorial::CompleteMapTutorial()
{
    Action(TelemetryStep::TUTORIAL_TELEMETRY_STEP_TAP_FIGHT_NOCTURI, "Action");
    OnCombatStarted();
    m_playerManager->CompleteTutorial(PlayerTutorialType::Map);
    m_gimmickedNocturi->GetSceneObject().SetActive(false);
    if (m_precombatViewController)
        m_precombatViewController->SetLoadingSpinnerActive(true);
}

// Builds a fresh record on each call, with a new spawn point ID and times counted from the current
// moment, so two results are not equal even though they describe the same enemy.
std::shared_ptr<IMapCharacterData> FTUEMapTutorial::GetGimmickedNocturiData() const
{
    Protos::Map::CharacterMapObjectProto enemy;
    auto& display = enemy.CharacterDisplay.Mutable();
    // An unknown character is tolerated: the display keeps its default values and the record is
    // still returned.
    if (const CombatCharacter* character = m_combatTemplates->TryGetCharacter(m_gimmickedNocturiCharacter)) {
        display.Character = character->Character;
        display.CharacterDifficulty = character->Difficulty;
    }
    // Taken once so that the three times agree. ALWAYS is 2147483647 milliseconds, about 24.8
    // days, so the spawn began that long ago and ends that far ahead. The sums are 64-bit and do
    // not overflow.
    const int64_t now = ServerTime::UTCNow().ToUnixMilliseconds();
    enemy.SpawnActivateMs = now - ALWAYS;
    enemy.SpawnStartMs = now - ALWAYS;
    enemy.SpawnEndMs = now + ALWAYS;
    enemy.SpawnCycle = ALWAYS;
    enemy.CharacterSpawnpointId = RandomSpawnpointID();
    enemy.EncounterCompleted = false;
    // Map records hold latitude and longitude, so the marker's scene position is converted through
    // the map manager.
    const LatLng location = m_mapManager->WorldToGeoPosition(m_spawnTransform->Position());
    enemy.SpawnLocation.Mutable().Location =
        Protos::Map::VertexProto{.LatDegrees = location.Latitude, .LngDegrees = location.Longitude};
    return std::make_shared<MapCharacterData>(enemy, m_ftueGimimickedRegionID);
}

void FTUEMapTutorial::OnSignalFired(const NarrativeAnimationCommandExecutedSignal& signal)
{
    if (!IsActive())
        return;
    // Camera arguments are command names that the camera manager translates, while the other two
    // cases pass the argument unchanged as a trigger name. The story must therefore use triggers
    // that exist on the enemy's or the follower's animator.
    switch (signal.CommandType) {
    case CommandType::AnimateCamera:
        ExecuteCamera(signal.CommandArgument);
        break;
    case CommandType::AnimateObject2:
        if (m_gimmickedNocturiAnimator)
            m_gimmickedNocturiAnimator->SetTrigger(signal.CommandArgument);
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
