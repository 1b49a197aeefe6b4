/*
 * Declares the raid's screen on the map and the two screens it may put before a join, one for the
 * pass and one for the robot. The main screen holds the raid data, the state last drawn and the
 * routines for the pass check, its countdown and the join. The other two are given a callback
 * through Prepare and hand control back by calling it, so they know nothing of lobbies.
 */
#pragma once

#include "engine/math/Color.h"
#include "engine/routine/Task.h"
#include "map/api/space/MapObjectInfo.h"
#include "raid/api/matchmaking/MatchmakingResultsFwd.h"
#include "raid/api/records/MapRaidData.h"
#include "raid/api/screens/IRaidScreens.h"
#include "raid/matchmaking/MatchmakingResults.h"
#include "signals/ISignalListener.h"
#include "signals/MapSignals.h"
#include "ui/kit/UIView.h"
#include "widgets/loadout/CharacterLoadoutViewControllerBase.h"
#include "widgets/regions/MapRegionDetailsViewControllerBase.h"

#include <optional>

namespace Engine {
class Image;
}

namespace Tavro {

class ICharacterLoadoutManager;
class IInventory;
class IMapRegionPOI;
class ItemImageView;
class MatchmakingManager;
class RaidCharacterScrollView;
class RaidLevelScrollView;
class RaidPOIInfoView;
class UIButton;
class UILocalizedTextView;

// Chosen by the button tapped and carried unchanged through the pass and robot screens to JoinAs,
// where the private join parts from the other two.
enum class RaidMatchmakingType : int32_t { JoinPublic = 1, CreatePrivate = 2, JoinPrivate = 3 };

/// A raid's region as the player taps its point of interest: the raid's difficulty, floors and enemies, its countdown
/// and the daily pass, and the three ways into a lobby, after a pass check and, for a fainted robot, another robot.
class MapPreRaidViewController final : public MapRegionDetailsViewControllerBase,
                                       public IPreRaidScreen,
                                       public ISignalListener<MapPOIInteractabilityDidChangeSignal> {
public:
    static void Describe(TypeBuilder<MapPreRaidViewController>& type);

    // Declared beside the overload below, which would otherwise hide the base class's Prepare for
    // callers that hold this type.
    void Prepare(const std::string& regionID) override { MapRegionDetailsViewControllerBase::Prepare(regionID); }
    void Prepare(const IMapRegionPOI* poi, const MapRaidData& raidData) override;

    // The three join buttons differ only in the type they pass on; the pass and health checks are
    // the same for all of them.
    void OnStartPublicRaidTapped() { Join(RaidMatchmakingType::JoinPublic); }
    void OnCreatePrivateLobbyTapped() { Join(RaidMatchmakingType::CreatePrivate); }
    void OnJoinWithCodeTapped() { Join(RaidMatchmakingType::JoinPrivate); }
    void OnStandardPOITapped();

    void OnSignalFired(const MapPOIInteractabilityDidChangeSignal& signal) override;

    MapRaidState CurrentState() const { return m_currentState; }
    // False until a check has succeeded and found the pass available, so it also reads false while
    // the first answer is awaited.
    bool IsDailyRaidPassAvailable() const { return m_dailyRaidPassAvailable; }
    /// The raid's screen keeps the map's counters out of its way.
    bool ShouldShowResourceDrawer() const override { return false; }

protected:
    void ViewWillLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override;
    void OnUpdate() override;

private:
    void PresentState(MapRaidState state);
    // Call it after any change to m_currentState or m_isPOIInteractable, the two values it
    // combines.
    void ApplyInteractionHelp();
    void ApplyDailyPassText();
    /// Till the next daily pass, none once it is due.
    int64_t DailyPassCountdownMs() const;
    Routine CheckDailyPass();
    Routine RunDailyPassTimer();
    // An empty reply means that none came in time.
    void OnDailyPassChecked(const ReplyOutcome<CheckDailyPassResult>& reply);
    void Join(RaidMatchmakingType type);
    void JoinWithCharacter(RaidMatchmakingType type);
    void JoinAs(RaidMatchmakingType type, Protos::Common::Character character);
    Routine JoinLobby(RaidMatchmakingType type, Protos::Common::Character character);
    void OnJoined(RaidMatchmakingType type, const JoinLobbyResult& result);
    void SetGroup(const Ref<Nerin::UIView>& group, bool isShown);

    Ref<Engine::Transform> m_difficultyRatingRootRectTransform;
    Ref<UIButton> m_standardPOIButton;
    Ref<UIButton> m_joinPublicRaidButton;
    Ref<UIButton> m_joinPrivateRaidButton;
    Ref<UIButton> m_createPrivateRaidButton;
    Ref<Nerin::UITextView> m_interactionHelpTextView;
    // Hidden as a whole when the raid is over or its region cannot be interacted with.
    Ref<Nerin::UIView> m_buttonAndInfoGroup;
    // Dimmed and closed to taps while the raid is pending, apart from the group above, so that the
    // notice beside the buttons stays clear.
    Ref<Nerin::UIView> m_buttonGroup;
    Ref<Nerin::UIView> m_characterScrollGroup;
    float m_disabledElementOpacity = 0.5f;
    Ref<UILocalizedTextView> m_dailyPassInfoText;
    Ref<Nerin::UIView> m_dailyPassView;
    Ref<UILocalizedTextView> m_infoTextView;
    Ref<Engine::Image> m_infoView;
    Color m_defaultInfoColor = Color::White();
    Color m_alreadyPaidInfoColor = Color::White();
    Ref<RaidCharacterScrollView> m_enemyScrollView;
    // This view and the timer view are optional and tested for null before use; without a timer
    // the pending notice is made with an empty time.
    Ref<RaidLevelScrollView> m_levelScrollView;
    Ref<RaidPOIInfoView> m_timerView;
    Ref<Nerin::UIView> m_raidCompleteView;
    std::string m_alreadyPaidStringID = "ID_RAID_ALREADY_PAID";
    std::string m_pendingStringID = "ID_RAID_STARTING_SOON_FORMAT";
    Ref<IInventory> m_inventory;
    Ref<MatchmakingManager> m_matchmakingManager;
    Ref<ICharacterLoadoutManager> m_loadoutManager;

    // Empty until Prepare is given a point of interest. Its ID also decides which interactability
    // signals are heeded.
    MapObjectInfo m_poiInfo{{}, {}};
    MapRaidData m_raidData;
    // Set by Prepare and then kept up to date by the signal.
    bool m_isPOIInteractable = false;
    // The state last drawn, not a live value: OnUpdate compares the raid's present state with it
    // to see whether to draw again.
    MapRaidState m_currentState = MapRaidState::None;
    bool m_dailyRaidPassAvailable = false;
    // The last check that succeeded. It outlives a later failure, and while it is empty a default
    // DateTime is used for the next pass.
    std::optional<CheckDailyPassResult> m_dailyPassCheckResult;
    RoutineHandle m_dailyPassCheckRoutine;
    RoutineHandle m_dailyPassTimerRoutine;
    // Held so that JoinAs can see a join under way and ignore further taps.
    RoutineHandle m_joinRoutine;
    // Starts at -1, which no countdown can give because the remaining time is never below zero.
    int64_t m_shownDailyPassSeconds = -1;          ///< Of the countdown shown.
    std::optional<std::string> m_shownPendingTime; ///< The timer's text when the pending notice was made.
};

/// Asks the player to spend a raid pass, or the daily one, on the raid.
class UseRaidPassViewController final : public UIViewController {
public:
    static void Describe(TypeBuilder<UseRaidPassViewController>& type);

    void Prepare(bool isDailyRaidPassAvailable, Callback<> onContinue);
    // Leaves the screen open; the callback set in Prepare closes it and goes on with the join.
    void OnContinueTapped() { m_onContinue(); }

protected:
    void ViewWillLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override;

private:
    Ref<UIButton> m_continueButton;
    std::vector<Ref<ItemImageView>> m_raidPassImageViews;
    Ref<UILocalizedTextView> m_titleTextView;
    Ref<Nerin::UIView> m_dailyPassHelperTextView;
    std::string m_useDailyPassText = "ID_TITLE_USE_DAILY_RAID_PASS";
    std::string m_useStandardPassText = "ID_TITLE_USE_RAID_PASS";
    Ref<Nerin::UIView> m_raidPassInventoryContainer;
    Ref<Nerin::UITextView> m_raidPassCountTextView;
    std::string m_dailyRaidPassItemID = "ID_ITEM_NAME_DAILY_PASS";
    Ref<IInventory> m_inventory;
    // Copied in by Prepare, so the screen keeps to one kind of pass while it is open.
    bool m_isDailyRaidPassAvailable = false;
    Callback<> m_onContinue;
};

/// Picks another robot for the raid when the buddy has fainted.
class PreRaidCharacterSetupViewController final : public CharacterLoadoutViewControllerBase,
                                                  public IPreRaidCharacterSetupScreen {
public:
    static void Describe(TypeBuilder<PreRaidCharacterSetupViewController>& type);

    // Hides the base class's Prepare, which callers need as well and must name with its class.
    void Prepare(Callback<void(std::optional<Protos::Common::Character>)> onCharacterConfirmed) override
    {
        m_onCharacterConfirmedAction = std::move(onCharacterConfirmed);
    }

protected:
    void OnConfirmLoadout() override;

private:
    // Run by OnConfirmLoadout once a robot is chosen; set it through Prepare before the player can
    // confirm.
    Callback<void(std::optional<Protos::Common::Character>)> m_onCharacterConfirmedAction;
};

} // namespace Tavro
