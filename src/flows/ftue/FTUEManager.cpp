/*
 * Leads a new player through an ordered list of tutorials, one open at a time. Signals drive it: a
 * scene's load, a return from combat or a tutorial's completion starts AdvanceFTUE, which closes
 * the old views, finds the first tutorial not yet completed and starts it once the data and the
 * scene are ready. What is completed lives in the player manager; the index here is only a cursor
 * into the list, and is set back to 0 to have the open tutorial taken up again. Finishing or
 * skipping ends in CompleteFTUE, which raises a flag that keeps the rest quiet.
 */
#include "flows/ftue/FTUEManager.h"

#include "account/api/ftue/IFTUESceneTutorial.h"
#include "account/api/ftue/IPostFtueCombatCharacterManager.h"
#include "account/api/player/IPlayerManager.h"
#include "core/api/scenes/ISceneStateManager.h"
#include "core/api/state/IGameStateManager.h"
#include "core/options/GameOptions.h"
#include "debug/api/location/ISimulatedLocationProvider.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "inventory/api/service/IInventoryService.h"
#include "missions/api/NarrativeSignals.h"
#include "missions/api/narrative/INarrativeManager.h"
#include "missions/chat/ChatBubbleCells.h"
#include "missions/chat/ChatViewController.h"
#include "missions/chat/PositionalChatViewController.h"
#include "protocol/item/Item.h"
#include "protocol/telemetry/CorvaneClientTelemetry.h"
#include "signals/AssetSignals.h"
#include "signals/DebugSignals.h"
#include "signals/GameStateSignals.h"
#include "signals/LocalizationSignals.h"
#include "signals/PlayerSignals.h"
#include "signals/SceneSignals.h"
#include "signals/SignalBus.h"
#include "signals/TemplateSignals.h"
#include "signals/TutorialSignals.h"
#include "telemetry/api/ITelemetryManager.h"
#include "ui/controls/UIButton.h"
#include "ui/screens/UIWindow.h"
#include "widgets/lootbox/LootBoxViewController.h"

#include <algorithm>

namespace Tavro {

using TelemetryStep = Protos::Telemetry::TutorialTelemetryStep;
using Argument = NarrativeStoryCommandArgument;

namespace {

bool Contains(const std::vector<PlayerTutorialType>& list, PlayerTutorialType type)
{
    return std::ranges::find(list, type) != list.end();
}

} // namespace

// The post-combat manager, the telemetry manager and the two templates are optional, so their
// users test them for null first.
void FTUEManager::Describe(TypeBuilder<FTUEManager>& type)
{
    using Self = FTUEManager;
    type.Field<&Self::m_ftueTutorials>()
        .Field<&Self::m_threadTutorialTypes>()
        .Field<&Self::m_skippedTutorials>()
        .Field<&Self::m_ftueChatViewTemplate>(Optional)
        .Field<&Self::m_collectCellTemplate>(Optional)
        .Inject(&Self::m_postFtueCombatManager, Optional)
        .Inject(&Self::m_narrativeManager)
        .Inject(&Self::m_uiWindow)
        .Inject(&Self::m_playerManager)
        .Inject(&Self::m_gameStateManager)
        .Inject(&Self::m_sceneStateManager)
        .Inject(&Self::m_gameOptions)
        .Inject(&Self::m_inventoryService)
        .Inject(&Self::m_signalBus)
        .Inject(&Self::m_telemetryManager, Optional);
}

bool FTUEManager::FTUEIsActive() const
{
    if (m_isSkippingFtue)
        return false;
    // Only the last tutorial of the list counts: once it is completed the whole run is over, even
    // if an earlier one is still open.
    return !m_playerManager->HasCompletedTutorial(LastTutorial()) && m_gameOptions->CurrentOptions().FTUEEnabled;
}

bool FTUEManager::PostFtueCombatTutorialIsActive() const
{
    return m_postFtueCombatManager && m_postFtueCombatManager->PostFtueCombatTutorialsAreActive();
}

PlayerTutorialType FTUEManager::LastTutorial() const
{
    return m_ftueTutorials.empty() ? PlayerTutorialType::None : m_ftueTutorials.back();
}

PlayerTutorialType FTUEManager::CurrentTutorial() const
{
    // The index may stand one past the end, where AdvanceTutorialIndex leaves it when nothing is
    // open; that gives None.
    return m_currentTutorialIndex >= 0 && m_currentTutorialIndex < std::ssize(m_ftueTutorials)
               ? m_ftueTutorials[size_t(m_currentTutorialIndex)]
               : PlayerTutorialType::None;
}

std::optional<std::string> FTUEManager::FTUERegionID() const
{
    // The map tutorial knows the region, so there is none until that tutorial is set.
    if (!FTUEIsActive() || !m_mapTutorial)
        return std::nullopt;
    return m_mapTutorial->FTUERegionID();
}

void FTUEManager::Action(PlayerTutorialType type, TutorialTelemetryStep step, const std::string& optionalData)
{
    if (m_telemetryManager)
        m_telemetryManager->FTUETutorialActionTaken(type, step, optionalData);
}

void FTUEManager::InitializeFTUE()
{
    if (!FTUEIsActive())
        return;
    m_currentTutorialIndex = 0;
    // Forgets what was started, or TakeTutorialStart would refuse the same tutorial object after a
    // reset.
    m_startedTutorial = nullptr;
    if (m_telemetryManager)
        m_telemetryManager->FTUETutorialsInitializeTriggered();
    LoadFtueMap();
}

void FTUEManager::LoadFtueMap()
{
    m_gameStateManager->SetState(GameState::FTUEMap);
}

// Moves the cursor to the first tutorial not completed, and tells whether there is something new
// to start. With the first two of five completed it goes to 2 and returns true; a second call
// finds 2 again and returns false.
bool FTUEManager::AdvanceTutorialIndex()
{
    const auto open = std::ranges::find_if(
        m_ftueTutorials, [this](PlayerTutorialType type) { return !m_playerManager->HasCompletedTutorial(type); });
    const auto index = static_cast<int32_t>(open - m_ftueTutorials.begin());
    // Index 0 counts as a change even when it was 0 before, since resets leave 0 there and the
    // first tutorial would otherwise never start.
    const bool changed = index != m_currentTutorialIndex || index == 0;
    m_currentTutorialIndex = index;
    return changed;
}

// Sends the player to the tutorial map from any state but the two in which tutorials run. True
// means that the state was switched and the caller should stop, as the map's load starts a new
// advance.
bool FTUEManager::UpdateFtueSceneStates()
{
    const GameState state = m_gameStateManager->CurrentState();
    if (state == GameState::AldricAR || state == GameState::FTUEMap)
        return false;
    // AdvanceTutorialIndex has just moved the cursor, say to 2. Back at 0, the next advance sees 2
    // as a change again and starts that tutorial.
    m_currentTutorialIndex = 0;
    LoadFtueMap();
    return true;
}

bool FTUEManager::IsFtueMapActive() const
{
    return m_sceneStateManager->GetSceneState(SceneID::FTUEMap) == SceneState::Active;
}

Routine FTUEManager::AdvanceFTUE()
{
    if (m_isSkippingFtue || !FTUEIsActive())
        co_return;
    // Runs even if nothing new is found below, so an advance always completes the current thread
    // and closes its views.
    DismissAllViews(true);
    // The order matters: the cursor moves first, and the game state is touched only if there is
    // something to start.
    if (!AdvanceTutorialIndex() || UpdateFtueSceneStates())
        co_return;
    // Holds the tutorial back until the game data, the required bundles, the strings and the login
    // are there. Signals go on arriving during the wait, so the cursor is read again after it.
    co_await WaitUntil([this] {
        return m_gmtIsLoaded && m_requiredFTUEBundlesDownloaded && m_stringBundlesLoaded
               && m_playerManager->IsLoggedIn();
    });
    if (m_currentTutorialIndex < std::ssize(m_ftueTutorials))
        co_await AdvanceTutorial();
}

// Starts the tutorials that have an object in the map scene. Each case waits for its object to be
// set and for the scene to be active, then claims the start, because several advances can sit in
// the same wait and go on together.
Routine FTUEManager::AdvanceTutorial()
{
    switch (CurrentTutorial()) {
    case PlayerTutorialType::Map:
        co_await WaitUntil([this] { return m_mapTutorial && IsFtueMapActive(); });
        if (TakeTutorialStart(*m_mapTutorial))
            m_mapTutorial->StartTutorial();
        break;
    case PlayerTutorialType::Combat:
        co_await WaitUntil([this] { return m_combatTutorial && IsFtueMapActive(); });
        if (!TakeTutorialStart(*m_combatTutorial))
            break;
        // The map tutorial hears of the fight before it starts. It may be absent, as this case
        // waits only for the combat tutorial.
        if (m_mapTutorial)
            m_mapTutorial->OnCombatStarted();
        m_combatTutorial->StartTutorial();
        break;
    case PlayerTutorialType::PostCombatWelcome:
        co_await WaitUntil([this] { return m_kestrinHealTutorial && IsFtueMapActive(); });
        if (TakeTutorialStart(*m_kestrinHealTutorial))
            m_kestrinHealTutorial->StartTutorial();
        break;
    default:
        break; // Moves on through its story, or through whatever completes it.
    }
}

bool FTUEManager::TakeTutorialStart(const Object& tutorial)
{
    // Advances that overlap, such as the tutorial map's load and the return from the first fight, each reach the
    // same open tutorial: started twice it shows its story twice, and the first bubble is never closed.
    if (m_startedTutorial && m_startedTutorial.Get() == &tutorial)
        return false;
    // Only the latest start is remembered, which is enough to stop a repeat of the open tutorial.
    m_startedTutorial = Ref<const Object>(&tutorial);
    return true;
}

// Copies the thread, as the views are prepared from it in a callback that may run after the
// caller's reference is gone. The counts begin again, so telemetry numbers the taps within each
// thread.
void FTUEManager::KeepThread(const ContactThreadDetails& thread)
{
    m_currentTutorialThread = std::make_shared<const ContactThreadDetails>(thread);
    m_clickToContinueCount = 0;
    m_skipTypingCount = 0;
}

void FTUEManager::DisplayTutorialOverlay(PlayerTutorialType type, Callback<void(int64_t)> onDisplayed, bool isBlocking)
{
    m_inventoryService->GetTutorialContactThreadsRequest(
        type, {this, [this, type, onDisplayed, isBlocking](const ContactThreadDetails* thread) {
                   // Without a thread no overlay opens and onDisplayed isn't called.
                   if (!thread) {
                       LogError("Missing tutorial thread: {0}", EnumName(type));
                       return;
                   }
                   ShowOverlay(type, *thread, onDisplayed, isBlocking);
               }});
}

void FTUEManager::ShowOverlay(PlayerTutorialType type, const ContactThreadDetails& thread,
                              Callback<void(int64_t)> onDisplayed, bool isBlocking)
{
    // Comes before Present, whose callback reads the kept thread.
    KeepThread(thread);
    m_tutorialOverlay = m_uiWindow->Present<PositionalChatViewController>(
        true, {this, [this, type, onDisplayed, isBlocking](PositionalChatViewController& overlay) {
                   overlay.Prepare(m_currentTutorialThread);
                   // The caller gets the thread's ID only after the overlay has been prepared with
                   // it.
                   onDisplayed(m_currentTutorialThread->ThreadID);
                   overlay.ToggleTapToContinue(true);
                   overlay.ToggleBlockingOverlay(isBlocking);
                   if (m_telemetryManager)
                       m_telemetryManager->FTUETutorialStartTriggered(type);
               }});
}

// The full chat's counterpart of DisplayTutorialOverlay; a missing thread is passed over without a
// log.
void FTUEManager::DisplayTutorialThread(PlayerTutorialType type, Callback<void(int64_t)> onDisplayed)
{
    m_inventoryService->GetTutorialContactThreadsRequest(
        type, {this, [this, type, onDisplayed](const ContactThreadDetails* thread) {
                   if (thread)
                       ShowChat(type, *thread, onDisplayed);
               }});
}

void FTUEManager::ShowChat(PlayerTutorialType type, const ContactThreadDetails& thread,
                           Callback<void(int64_t)> onDisplayed)
{
    if (!m_ftueChatViewTemplate) {
        LogError("No chat screen is set for the tutorial {0}", EnumName(type));
        return;
    }
    KeepThread(thread);
    m_normalChatView = m_uiWindow->Present<ChatViewController>(
        m_ftueChatViewTemplate, true, {this, [this, type, onDisplayed](ChatViewController& chat) {
                                           chat.Prepare(m_currentTutorialThread);
                                           onDisplayed(m_currentTutorialThread->ThreadID);
                                           // The player can't close the chat while its story runs.
                                           // The button comes back when the story awaits a tap to
                                           // continue, or when BindChatDismissal hands the closing
                                           // to the player.
                                           chat.DismissButton()->GetSceneObject().SetActive(false);
                                           if (m_telemetryManager)
                                               m_telemetryManager->FTUETutorialStartTriggered(type);
                                       }});
}

void FTUEManager::SetOverlayBlocking(bool isBlocking)
{
    if (m_tutorialOverlay)
        m_tutorialOverlay->ToggleBlockingOverlay(isBlocking);
}

void FTUEManager::ToggleOverlayTapToContinueButton(bool isActive)
{
    if (m_tutorialOverlay)
        m_tutorialOverlay->ToggleTapToContinue(isActive);
}

// Closes whichever views are open and forgets them, so calling it again does nothing more. With
// completeThread false the thread stays current, and a later call can still complete it.
void FTUEManager::DismissAllViews(bool completeThread)
{
    if (completeThread && m_currentTutorialThread) {
        m_narrativeManager->CompleteThreadsWithSameTemplateID(m_currentTutorialThread->ThreadID);
        // Dropped once completed, so that a second call, such as the one CompleteFTUE makes after
        // SkipFTUE's own, doesn't complete it again.
        m_currentTutorialThread = nullptr;
    }
    if (m_tutorialOverlay)
        m_tutorialOverlay->ForceClose();
    m_tutorialOverlay = nullptr;
    if (m_normalChatView)
        m_normalChatView->Dismiss();
    m_normalChatView = nullptr;
    // The collect cell belongs to the chat's list, so its reference goes with the chat.
    m_scannerCollectButton = nullptr;
}

void FTUEManager::CompleteFTUE(GameState gameState)
{
    // Reported before the flag is raised below: a normal finish reports false, while SkipFTUE has
    // already raised it and reports true.
    if (m_telemetryManager)
        m_telemetryManager->FTUETutorialsCompleteTriggered(m_isSkippingFtue);
    // From here on the flag also stands for finished: FTUEIsActive answers false, and the arrival
    // of the base bundles leads out to the map.
    m_isSkippingFtue = true;
    DismissAllViews(true);
    // Ends any simulated movement, so that it doesn't carry over into the game proper.
    m_signalBus->Fire(DebugLocationProviderMethodDidChangeSignal{DebugMovementType::None});
    ExitFTUE(gameState);
}

// Without the base bundles the player goes to the download state instead; the signal for their
// arrival calls this again with the map.
void FTUEManager::ExitFTUE(GameState gameState)
{
    m_gameStateManager->SetState(m_baseAssetBundlesDownloaded ? gameState : GameState::DownloadingBaseAssets);
}

void FTUEManager::SkipFTUE()
{
    // Raised before the loop, so that tutorials completed in it don't set off an advance to the
    // next one.
    m_isSkippingFtue = true;
    for (const PlayerTutorialType type : m_ftueTutorials) {
        // Completes just the open ones, so none is completed twice.
        if (!m_playerManager->HasCompletedTutorial(type))
            m_playerManager->CompleteTutorial(type);
    }
    DismissAllViews(true);
    CompleteFTUE(GameState::Map);
}

void FTUEManager::OnSignalFired(const BaseAssetBundlesDidDownloadSignal&)
{
    m_baseAssetBundlesDownloaded = true;
    // The base bundles cover what the tutorials need, so an advance waiting for the required ones
    // may go on.
    m_requiredFTUEBundlesDownloaded = true;
    // During the tutorials the download only sets the flags; once they are over or skipped, the
    // player may be waiting in the download state and is let out.
    if (!m_isSkippingFtue)
        return;
    ExitFTUE(GameState::Map);
    m_sceneStateManager->SetSceneState(SceneID::Map, SceneState::Intro);
}

void FTUEManager::OnSignalFired(const SceneDidFinishLoadingSignal& signal)
{
    if (m_isSkippingFtue || (signal.Scene != SceneID::FTUEIntro && signal.Scene != SceneID::FTUEMap))
        return;
    // Makes the open tutorial count as new. If the cursor stood at 2 with tutorial 2 still open,
    // AdvanceTutorialIndex would report no change and the freshly loaded scene would start
    // nothing.
    m_currentTutorialIndex = 0;
    StartRoutine(AdvanceFTUE());
}

void FTUEManager::OnSignalFired(const GameStateDidChangeSignal& signal)
{
    // Only the way back from a fight to the tutorial map matters here.
    if (signal.PreviousState != GameState::Combat || signal.CurrentState != GameState::FTUEMap)
        return;
    // If the fight's completion is already recorded, the advance starts here. Otherwise the
    // tutorial is completed now, and the advance is left to the handler of the completion signal.
    if (m_playerManager->HasCompletedTutorial(PlayerTutorialType::Combat))
        StartRoutine(AdvanceFTUE());
    else
        m_playerManager->CompleteTutorial(PlayerTutorialType::Combat);
}

void FTUEManager::OnSignalFired(const GameStateDidHardResetSignal&)
{
    if (FTUEIsActive())
        InitializeFTUE();
}

void FTUEManager::OnSignalFired(const TutorialDidCompleteSignal& signal)
{
    const PlayerTutorialType type = signal.Tutorial.Type;
    // Tested before FTUEIsActive, which is already false once the last tutorial is recorded as
    // completed; the other way round, the run would never be closed.
    if (type == LastTutorial()) {
        CompleteFTUE(GameState::Map);
        return;
    }
    // A tutorial completed out of turn doesn't move the run on.
    if (!FTUEIsActive() || type != CurrentTutorial())
        return;
    // Types in these two lists get no end report here; the chats closed by the player report
    // theirs in EndChatTutorial.
    if (!Contains(m_threadTutorialTypes, type) && !Contains(m_skippedTutorials, type) && m_telemetryManager)
        m_telemetryManager->FTUETutorialEndTriggered(type, m_isSkippingFtue);
    if (m_isSkippingFtue)
        return;
    // These two leave their chat open to be read, and the advance waits for the dismiss button.
    // For the others it starts at once and closes the views itself.
    if (type == PlayerTutorialType::IntroSentrix)
        BindChatDismissal(&FTUEManager::CompleteSentrixTutorial);
    else if (type == PlayerTutorialType::PostPlayerProfile)
        BindChatDismissal(&FTUEManager::CompletePostProfileTutorial);
    else
        StartRoutine(AdvanceFTUE());
}

void FTUEManager::BindChatDismissal(void (FTUEManager::*handler)())
{
    if (!m_normalChatView)
        return;
    const Ref<UIButton>& dismiss = m_normalChatView->DismissButton();
    dismiss->GetSceneObject().SetActive(true);
    // Kept in a member because EndChatTutorial needs the same callback to take it off the button
    // again.
    m_chatDismissal = {this, handler};
    dismiss->OnTap() += m_chatDismissal;
}

// Ends a tutorial whose chat the player has dismissed. The flag is the caller's member, passed by
// reference, so the end is reported once however often the button is tapped.
void FTUEManager::EndChatTutorial(PlayerTutorialType type, bool& hasEnded)
{
    if (!hasEnded) {
        if (m_telemetryManager)
            m_telemetryManager->FTUETutorialEndTriggered(type, m_isSkippingFtue);
        hasEnded = true;
    }
    // Done before the advance, which dismisses the chat and clears this reference.
    if (m_normalChatView)
        m_normalChatView->DismissButton()->OnTap() -= m_chatDismissal;
    StartRoutine(AdvanceFTUE());
}

void FTUEManager::CompleteSentrixTutorial()
{
    EndChatTutorial(PlayerTutorialType::IntroSentrix, m_sentrixTutorialEnd);
}

void FTUEManager::CompletePostProfileTutorial()
{
    EndChatTutorial(PlayerTutorialType::PostPlayerProfile, m_postProfileTutorialEnd);
}

void FTUEManager::OnSignalFired(const TutorialThreadDidCompleteSignal&)
{
    // None means that the cursor is past the list, with no tutorial to complete.
    if (!FTUEIsActive() || CurrentTutorial() == PlayerTutorialType::None)
        return;
    m_playerManager->CompleteTutorial(CurrentTutorial());
}

void FTUEManager::OnSignalFired(const NarrativeDidBeginAwaitingActionSignal& signal)
{
    if (!FTUEIsActive())
        return;
    // Off for whatever the story awaits; the ClickToContinue case turns it on again, so a tap
    // can't stand in for another action.
    ToggleOverlayTapToContinueButton(false);
    switch (signal.AwaitAction) {
    case Argument::AvatarSelected:
        // "Request" marks the moment the story asks; the handlers of the change signals later
        // report "Success" or "Failed".
        Action(PlayerTutorialType::AvatarSelection, TelemetryStep::TUTORIAL_TELEMETRY_STEP_ICON_SET, "Request");
        break;
    case Argument::ClickToContinue:
        ToggleOverlayTapToContinueButton(true);
        // In the full chat the dismiss button, hidden when the chat opened, serves for the tap.
        if (m_normalChatView) {
            const Ref<UIButton>& dismiss = m_normalChatView->DismissButton();
            dismiss->GetSceneObject().SetActive(true);
            dismiss->SetInteractable(true);
        }
        break;
    case Argument::CodenameConfirm:
        Action(PlayerTutorialType::CodenameSelection, TelemetryStep::TUTORIAL_TELEMETRY_STEP_CODENAME_SET, "Request");
        break;
    case Argument::AwardScanner1:
        AddScannerCollectCell();
        break;
    default:
        break;
    }
}

// Puts a collect button into the chat, which leads through AwardScanner's loot box to
// CollectScanner. It needs both an open chat and a cell template.
void FTUEManager::AddScannerCollectCell()
{
    if (!m_normalChatView || !m_collectCellTemplate)
        return;
    // A rectangle is a component beside its object's transform, never the transform itself: the cell goes under
    // the list's own transform, not at the scene's root.
    const Ref<RectTransform>& listRoot = m_normalChatView->ListRootRectTransform();
    m_scannerCollectButton =
        Instantiate(m_collectCellTemplate, listRoot ? Ref(&listRoot->GetTransform()) : Ref<Transform>());
    m_scannerCollectButton->OnTurnInTap() += {this, &FTUEManager::AwardScanner};
    // Listed among the chat's cells too, so CollectScanner has to take it out of there as well as
    // destroy it.
    m_normalChatView->Cells().push_back(m_scannerCollectButton);
}

void FTUEManager::AwardScanner()
{
    // Captured by value below, since the box may be prepared after this method has returned.
    const std::vector<Reward> scanner{Reward(Protos::Item::ItemType::ITEM_STORY_SCANNER_BASE, 1)};
    // The box's closing is the player's dismissal of it.
    m_uiWindow->Present<LootBoxViewController>(
        true, {this, [this, scanner](LootBoxViewController& box) {
                   box.Prepare(LootBoxViewControllerOptions(scanner, LootBoxType::Mission,
                                                            {this, &FTUEManager::CollectScanner}, std::nullopt,
                                                            LootBoxRewardType::None));
               }});
}

void FTUEManager::CollectScanner()
{
    if (m_normalChatView && m_scannerCollectButton) {
        // Leaves the list before it is destroyed, so that the chat holds no dead cell.
        std::erase(m_normalChatView->Cells(), Ref<Nerin::UIView>(m_scannerCollectButton));
        Destroy(Ref(&m_scannerCollectButton->GetSceneObject()));
    }
    m_scannerCollectButton = nullptr;
    // Sent even if the chat or the cell is gone, so the story that awaits this action hears of it
    // either way.
    m_signalBus->Fire(NarrativeActionWasTakenSignal{.NarrativeCommand = Argument::AwardScanner1});
}

void FTUEManager::OnSignalFired(const NarrativeActionWasTakenSignal& signal)
{
    if (!FTUEIsActive())
        return;
    // Undoes the switching off done when the story began to wait.
    ToggleOverlayTapToContinueButton(true);
    // Only the avatar choice is reported from here; an index of -1 means that the signal carried
    // none.
    if (signal.NarrativeCommand == Argument::AvatarSelected)
        Action(PlayerTutorialType::AvatarSelection, TelemetryStep::TUTORIAL_TELEMETRY_STEP_ICON_SELECT,
               Text::Format("Success. Index: {0}", signal.OptionalInteger.value_or(-1)));
}

void FTUEManager::OnSignalFired(const NarrativeStoryDidTakeActionSignal& signal)
{
    if (!FTUEIsActive() || signal.NarrativeCommand != Argument::ClickToContinue)
        return;
    // Counted before the report, so the first tap of a thread reads "Click#: 1".
    ++m_clickToContinueCount;
    Action(CurrentTutorial(), TelemetryStep::TUTORIAL_TELEMETRY_STEP_TAP_TO_CONTINUE_CHAT,
           Text::Format("Click#: {0}", m_clickToContinueCount));
}

void FTUEManager::OnSignalFired(const NarrativeStoryDidSkipSignal&)
{
    if (!FTUEIsActive())
        return;
    ++m_skipTypingCount;
    // Skips have no step of their own: they go out under the unset one, and the text tells them
    // apart.
    Action(CurrentTutorial(), TelemetryStep::TUTORIAL_TELEMETRY_STEP_UNSET,
           Text::Format("Skip Typing#: {0}", m_skipTypingCount));
}

// Reported under the codename tutorial whichever one is current, with the same step as the request
// and the failure; the text tells the three apart.
void FTUEManager::OnSignalFired(const CodenameDidChangeSignal& signal)
{
    if (FTUEIsActive())
        Action(PlayerTutorialType::CodenameSelection, TelemetryStep::TUTORIAL_TELEMETRY_STEP_CODENAME_SET,
               "Success: " + signal.Codename);
}

void FTUEManager::OnSignalFired(const CodenameChangeDidFailSignal& signal)
{
    if (FTUEIsActive())
        Action(PlayerTutorialType::CodenameSelection, TelemetryStep::TUTORIAL_TELEMETRY_STEP_CODENAME_SET,
               "Failed: " + signal.FailedName);
}

// The index is the portrait's enum value as a number, while the earlier select step reports the
// index that came with the tap.
void FTUEManager::OnSignalFired(const ProfilePictureDidChangeSignal& signal)
{
    if (FTUEIsActive())
        Action(PlayerTutorialType::AvatarSelection, TelemetryStep::TUTORIAL_TELEMETRY_STEP_ICON_SET,
               Text::Format("Success. Index: {0}", static_cast<int32_t>(signal.Portrait)));
}

// Only reports the failure; the run neither moves on nor goes back.
void FTUEManager::OnSignalFired(const ProfilePictureChangeDidFailSignal& signal)
{
    if (FTUEIsActive())
        Action(PlayerTutorialType::AvatarSelection, TelemetryStep::TUTORIAL_TELEMETRY_STEP_ICON_SET,
               Text::Format("Failed. Index: {0}", static_cast<int32_t>(signal.Portrait)));
}

} // namespace Tavro
