/*
 * Keeps the state of the new player's guided run and ties it to the signals and scene objects that
 * move it on. Download and data signals raise four readiness flags, while tutorial, narrative,
 * scene and profile signals come in through further overloads of OnSignalFired. Scene tutorials
 * and the combatants register here and leave again, so those references are null in between and
 * have to be checked at the moment of use. A tutorial's story goes to an overlay or to a chat, and
 * both paths give the thread id through a callback, not as a return value.
 */
#pragma once

#include "account/api/ftue/IFTUEState.h"
#include "account/api/ftue/PlayerTutorial.h"
#include "combat/api/core/ICombatTutorialGuide.h"
#include "engine/object/Callback.h"
#include "engine/scene/Component.h"
#include "missions/api/narrative/ContactThreadFwd.h"
#include "signals/ISignalListener.h"
#include "telemetry/api/TelemetryRecords.h"

#include <optional>

namespace Tavro {

// The classes from here on are declared, not included, because this header calls no member of
// them; it only stores, moves and passes references. A source file that calls through one of those
// references has to include the full definition itself. This first type serves two members,
// m_collectCellTemplate and m_scannerCollectButton, which are separate references: clearing or
// replacing one leaves the other as it was.
class ChatMissionBubbleCellView;
class ChatViewController;
class GameOptions;
class ICombatantsManager;
// Null until RegisterMapTutorial is called and again after UnRegisterMapTutorial. Unregistering
// takes no argument and empties the slot whatever it holds, so the outgoing map has to unregister
// before the next one registers: if B registered first and A unregistered afterwards, B would be
// dropped and m_mapTutorial left null.
class IFTUEMapTutorial;
// Two slots share this interface, m_combatTutorial and m_kestrinHealTutorial, each with its own
// register and unregister pair. The compiler can't tell a mix-up of the pairs, so a tutorial has
// to use the same pair on the way in and on the way out. Unregistering clears only that slot;
// m_startedTutorial is a separate reference and still names the tutorial started last.
class IFTUESceneTutorial;
class IGameStateManager;
class IInventoryService;
class INarrativeManager;
class IPlayerManager;
class IPostFtueCombatCharacterManager;
class ISceneStateManager;
class ITelemetryManager;
// TutorialOverlay() returns a reference to the member itself, not a copy. A caller that keeps the
// result across a change of m_tutorialOverlay sees the new value, possibly null, so copy the Ref
// where the same overlay is needed throughout.
class PositionalChatViewController;
class SignalBus;
class UIViewController;
class UIWindow;
// Each signal declared from here on has a matching ISignalListener base and an OnSignalFired
// override in the class, and the parameter type alone picks the handler. Adding a signal therefore
// takes three edits: the declaration, the base and the override.
struct BaseAssetBundlesDidDownloadSignal;
struct CodenameChangeDidFailSignal;
struct CodenameDidChangeSignal;
// The handlers for this signal, the templates and the string bundles ignore the payload and set
// one flag each. The flags are independent, so the signals may come in any order, and a repeated
// one changes nothing. If the templates and strings have arrived but these bundles have not,
// m_requiredFTUEBundlesDownloaded alone of those three is still false.
struct FTUEAssetBundlesDidDownloadSignal;
struct GameMasterTemplatesDidUpdateSignal;
struct GameStateDidChangeSignal;
struct GameStateDidHardResetSignal;
struct LocalizationStringBundlesDidUpdateSignal;
struct NarrativeActionWasTakenSignal;
struct NarrativeDidBeginAwaitingActionSignal;
struct NarrativeStoryDidSkipSignal;
struct NarrativeStoryDidTakeActionSignal;
// Success and failure of a picture change are separate types with separate handlers, as they are
// for the codename. Code that waits for the outcome has to deal with both, since a failed change
// is reported through its own signal.
struct ProfilePictureChangeDidFailSignal;
struct ProfilePictureDidChangeSignal;
struct SceneDidFinishLoadingSignal;
struct TutorialDidCompleteSignal;
struct TutorialThreadDidCompleteSignal;
// The fixed underlying type lets the enum be passed by value to CompleteFTUE and ExitFTUE without
// its enumerators being known here. It has to match the type in the full definition, or the two
// declarations conflict; naming an enumerator needs that definition.
enum class GameState : int32_t;

/// Leads a new player through the tutorials, in order, on the tutorial map: shows each one's story over the game,
/// records each completion on the player's record, and leaves for the real map after the last.
class FTUEManager final : public Component,
                          public IFTUEState,
                          public ICombatTutorialGuide,
                          public ISignalListener<TutorialDidCompleteSignal>,
                          public ISignalListener<TutorialThreadDidCompleteSignal>,
                          public ISignalListener<GameMasterTemplatesDidUpdateSignal>,
                          public ISignalListener<BaseAssetBundlesDidDownloadSignal>,
                          public ISignalListener<FTUEAssetBundlesDidDownloadSignal>,
                          public ISignalListener<LocalizationStringBundlesDidUpdateSignal>,
                          public ISignalListener<SceneDidFinishLoadingSignal>,
                          public ISignalListener<GameStateDidChangeSignal>,
                          public ISignalListener<GameStateDidHardResetSignal>,
                          public ISignalListener<NarrativeDidBeginAwaitingActionSignal>,
                          public ISignalListener<NarrativeActionWasTakenSignal>,
                          public ISignalListener<NarrativeStoryDidTakeActionSignal>,
                          public ISignalListener<NarrativeStoryDidSkipSignal>,
                          public ISignalListener<CodenameDidChangeSignal>,
                          public ISignalListener<CodenameChangeDidFailSignal>,
                          public ISignalListener<ProfilePictureDidChangeSignal>,
                          public ISignalListener<ProfilePictureChangeDidFailSignal> {
public:
    static void Describe(TypeBuilder<FTUEManager>& type);

    bool FTUEIsActive() const override;
    /// The one whose completion ends the experience.
    PlayerTutorialType LastTutorial() const;
    PlayerTutorialType CurrentTutorial() const;
    int32_t CurrentTutorialIndex() const { return m_currentTutorialIndex; }
    /// The map tutorial's scripted region while the experience runs.
    std::optional<std::string> FTUERegionID() const;

    /// While the tutorial fights after the experience are still to be fought.
    bool PostFtueCombatTutorialIsActive() const;

    /// Starts from the first tutorial, if the experience is active.
    void InitializeFTUE();
    void LoadFtueMap();
    /// Marks every open tutorial complete and leaves for the map.
    void SkipFTUE();

    /// The tutorial's story, one bubble at a time over the game. The callback has the story's thread id.
    void DisplayTutorialOverlay(PlayerTutorialType type, Callback<void(int64_t)> onDisplayed, bool isBlocking) override;
    /// The tutorial's story in the tutorial's chat screen.
    void DisplayTutorialThread(PlayerTutorialType type, Callback<void(int64_t)> onDisplayed);
    void SetOverlayBlocking(bool isBlocking);
    void ToggleOverlayTapToContinueButton(bool isActive);
    void DismissAllViews(bool completeThread);

    const Ref<PositionalChatViewController>& TutorialOverlay() const { return m_tutorialOverlay; }

    void RegisterMapTutorial(Ref<IFTUEMapTutorial> tutorial) { m_mapTutorial = std::move(tutorial); }
    void UnRegisterMapTutorial() { m_mapTutorial = nullptr; }
    void RegisterCombatTutorial(Ref<IFTUESceneTutorial> tutorial) { m_combatTutorial = std::move(tutorial); }
    void UnregisterCombatTutorial() { m_combatTutorial = nullptr; }
    void RegisterPostCombatTutorial(Ref<IFTUESceneTutorial> tutorial) { m_kestrinHealTutorial = std::move(tutorial); }
    void UnregisterPostCombatTutorial() { m_kestrinHealTutorial = nullptr; }

    /// The combat scene's combatants, which the scripted tutorial fight reaches; null outside that scene.
    const Ref<ICombatantsManager>& CombatantsManager() const { return m_combatantsManager; }
    void RegisterCombatantsManager(Ref<ICombatantsManager> manager) override
    {
        // Replaces whatever was registered before, without a check, so the last registration wins.
        // The parameter is taken by value and moved, which lets a caller hand over its own Ref or
        // keep a copy. CombatantsManager() returns a reference to this member, so a holder of that
        // reference sees null as soon as the scene unregisters.
        m_combatantsManager = std::move(manager);
    }
    void UnregisterCombatantsManager() override { m_combatantsManager = nullptr; }

    void OnSignalFired(const TutorialDidCompleteSignal& signal) override;
    void OnSignalFired(const TutorialThreadDidCompleteSignal& signal) override;
    void OnSignalFired(const GameMasterTemplatesDidUpdateSignal&) override { m_gmtIsLoaded = true; }
    void OnSignalFired(const BaseAssetBundlesDidDownloadSignal& signal) override;
    void OnSignalFired(const FTUEAssetBundlesDidDownloadSignal&) override { m_requiredFTUEBundlesDownloaded = true; }
    void OnSignalFired(const LocalizationStringBundlesDidUpdateSignal&) override { m_stringBundlesLoaded = true; }
    void OnSignalFired(const SceneDidFinishLoadingSignal& signal) override;
    void OnSignalFired(const GameStateDidChangeSignal& signal) override;
    void OnSignalFired(const GameStateDidHardResetSignal& signal) override;
    void OnSignalFired(const NarrativeDidBeginAwaitingActionSignal& signal) override;
    void OnSignalFired(const NarrativeActionWasTakenSignal& signal) override;
    void OnSignalFired(const NarrativeStoryDidTakeActionSignal& signal) override;
    void OnSignalFired(const NarrativeStoryDidSkipSignal& signal) override;
    void OnSignalFired(const CodenameDidChangeSignal& signal) override;
    void OnSignalFired(const CodenameChangeDidFailSignal& signal) override;
    void OnSignalFired(const ProfilePictureDidChangeSignal& signal) override;
    void OnSignalFired(const ProfilePictureChangeDidFailSignal& signal) override;

private:
    bool AdvanceTutorialIndex();
    bool UpdateFtueSceneStates();
    /// Several may be under way at once; each checks the state again as it resumes.
    Routine AdvanceFTUE();
    Routine AdvanceTutorial();
    /// False when that scene tutorial has been started already.
    bool TakeTutorialStart(const Object& tutorial);
    bool IsFtueMapActive() const;
    void CompleteFTUE(GameState gameState);
    void ExitFTUE(GameState gameState);

    void ShowOverlay(PlayerTutorialType type, const ContactThreadDetails& thread, Callback<void(int64_t)> onDisplayed,
                     bool isBlocking);
    void ShowChat(PlayerTutorialType type, const ContactThreadDetails& thread, Callback<void(int64_t)> onDisplayed);
    void KeepThread(const ContactThreadDetails& thread);
    void BindChatDismissal(void (FTUEManager::*handler)());
    void CompleteSentrixTutorial();
    void CompletePostProfileTutorial();
    void EndChatTutorial(PlayerTutorialType type, bool& hasEnded);
    void AddScannerCollectCell();
    void AwardScanner();
    void CollectScanner();

    void Action(PlayerTutorialType type, TutorialTelemetryStep step, const std::string& optionalData);

    std::vector<PlayerTutorialType> m_ftueTutorials;
    std::vector<PlayerTutorialType> m_threadTutorialTypes;
    std::vector<PlayerTutorialType> m_skippedTutorials;
    Ref<ChatViewController> m_ftueChatViewTemplate;
    Ref<ChatMissionBubbleCellView> m_collectCellTemplate;

    Ref<IPostFtueCombatCharacterManager> m_postFtueCombatManager;
    Ref<INarrativeManager> m_narrativeManager;
    Ref<UIWindow> m_uiWindow;
    Ref<IPlayerManager> m_playerManager;
    Ref<IGameStateManager> m_gameStateManager;
    Ref<ISceneStateManager> m_sceneStateManager;
    Ref<GameOptions> m_gameOptions;
    Ref<IInventoryService> m_inventoryService;
    Ref<SignalBus> m_signalBus;
    Ref<ITelemetryManager> m_telemetryManager;

    bool m_stringBundlesLoaded = false;
    bool m_requiredFTUEBundlesDownloaded = false;
    bool m_baseAssetBundlesDownloaded = false;
    bool m_gmtIsLoaded = false;
    int32_t m_currentTutorialIndex = 0;
    bool m_isSkippingFtue = false;
    ContactThreadDetailsPtr m_currentTutorialThread;
    Ref<PositionalChatViewController> m_tutorialOverlay;
    Ref<ChatViewController> m_normalChatView;
    Ref<ChatMissionBubbleCellView> m_scannerCollectButton;
    Callback<> m_chatDismissal; ///< The dismiss button's tap while a chat tutorial waits for it.

    Ref<IFTUEMapTutorial> m_mapTutorial;
    Ref<IFTUESceneTutorial> m_combatTutorial;
    Ref<IFTUESceneTutorial> m_kestrinHealTutorial;
    Ref<const Object> m_startedTutorial; ///< The scene tutorial started last.
    Ref<ICombatantsManager> m_combatantsManager;

    int32_t m_clickToContinueCount = 0;
    int32_t m_skipTypingCount = 0;
    bool m_sentrixTutorialEnd = false;
    bool m_postProfileTutorialEnd = false;
};

} // namespace Tavro
