/*
 * Runs the screen between tapping a raid on the map and standing in its lobby. Prepare stores the
 * raid, ConfigureViews draws it and starts the daily pass check, and OnUpdate moves the screen
 * from state to state as server time passes. A tap on a join button goes through Join,
 * JoinWithCharacter and JoinAs, each of which may put a screen in between, and ends in JoinLobby
 * and OnJoined or on the code keypad. The pass screen and the robot screen at the end of the code
 * only report back through callbacks; the decisions stay with MapPreRaidViewController.
 */
#include "raid/preraid/MapPreRaidViewController.h"

#include "characters/api/loadout/ICharacterLoadoutManager.h"
#include "core/api/rpc/ServerTime.h"
#include "core/api/util/TimeUtility.h"
#include "core/localization/StringExtensions.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/draw/Image.h"
#include "inventory/api/IInventory.h"
#include "map/api/regions/details/IMapRegionDetailsScreen.h"
#include "map/api/regions/poi/IMapRegionPOI.h"
#include "protocol/item/Item.h"
#include "protocol/matchmaking/MatchmakingRpc.h"
#include "raid/lobby/RaidLobbyViewController.h"
#include "raid/matchmaking/MatchmakingManager.h"
#include "raid/preraid/JoinPrivateLobbyViewController.h"
#include "robots/loadout/CharacterLoadout.h"
#include "signals/SignalBus.h"
#include "signals/UISignals.h"
#include "store/api/IStoreScreens.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"
#include "ui/screens/UIWindow.h"
#include "ui/views/UILocalizedTextView.h"
#include "widgets/items/ItemImageView.h"
#include "widgets/raid/RaidCharacterScrollView.h"
#include "widgets/raid/RaidDifficultyView.h"
#include "widgets/raid/RaidLevelScrollView.h"
#include "widgets/raid/RaidPOIInfoView.h"

namespace Tavro {

using Self = MapPreRaidViewController;
using Protos::Item::ItemType;
using Protos::Matchmaking::DailyPassStatus;

namespace {

/// A daily pass check that failed is asked again after this.
constexpr float DAILY_PASS_RETRY_SECONDS = 5;
/// Said when a join had no answer in time.
constexpr const char* JOIN_NO_REPLY_TEXT = "ID_RAID_LOBBY_JOIN_NO_REPLY";

} // namespace

void MapPreRaidViewController::Describe(TypeBuilder<MapPreRaidViewController>& type)
{
    type.Field<&Self::m_difficultyRatingRootRectTransform>()
        .Field<&Self::m_standardPOIButton>()
        .Field<&Self::m_joinPublicRaidButton>()
        .Field<&Self::m_joinPrivateRaidButton>()
        .Field<&Self::m_createPrivateRaidButton>()
        .Field<&Self::m_interactionHelpTextView>()
        .Field<&Self::m_buttonAndInfoGroup>()
        .Field<&Self::m_buttonGroup>()
        .Field<&Self::m_characterScrollGroup>()
        .Field<&Self::m_disabledElementOpacity>(Optional)
        .Field<&Self::m_dailyPassInfoText>()
        .Field<&Self::m_dailyPassView>()
        .Field<&Self::m_infoTextView>()
        .Field<&Self::m_infoView>(Optional)
        .Field<&Self::m_defaultInfoColor>(Optional)
        .Field<&Self::m_alreadyPaidInfoColor>(Optional)
        .Field<&Self::m_enemyScrollView>()
        .Field<&Self::m_levelScrollView>(Optional)
        .Field<&Self::m_timerView>(Optional)
        .Field<&Self::m_raidCompleteView>()
        .Field<&Self::m_alreadyPaidStringID>(Optional)
        .Field<&Self::m_pendingStringID>(Optional)
        .Inject(&Self::m_inventory)
        .Inject(&Self::m_matchmakingManager)
        .Inject(&Self::m_loadoutManager)
        .Method<&Self::OnStartPublicRaidTapped>()
        .Method<&Self::OnCreatePrivateLobbyTapped>()
        .Method<&Self::OnJoinWithCodeTapped>()
        .Method<&Self::OnStandardPOITapped>();
}

// A null poi leaves the stored info and interactability as they were. On a new screen that means
// an empty info and not interactable, so an open raid shows the help text in place of the buttons.
void MapPreRaidViewController::Prepare(const IMapRegionPOI* poi, const MapRaidData& raidData)
{
    if (poi) {
        m_poiInfo = MapObjectInfo(poi->Info());
        m_isPOIInteractable = poi->IsInteractable();
    }
    m_raidData = raidData;
}

// Each handler added here is removed in ViewWillUnload; a button added to one needs its line in
// the other.
void MapPreRaidViewController::ViewWillLoad()
{
    MapRegionDetailsViewControllerBase::ViewWillLoad();
    m_joinPublicRaidButton->OnTap() += {this, &Self::OnStartPublicRaidTapped};
    m_createPrivateRaidButton->OnTap() += {this, &Self::OnCreatePrivateLobbyTapped};
    m_joinPrivateRaidButton->OnTap() += {this, &Self::OnJoinWithCodeTapped};
    m_standardPOIButton->OnTap() += {this, &Self::OnStandardPOITapped};
}

void MapPreRaidViewController::ViewWillUnload()
{
    MapRegionDetailsViewControllerBase::ViewWillUnload();
    m_joinPublicRaidButton->OnTap() -= {this, &Self::OnStartPublicRaidTapped};
    m_createPrivateRaidButton->OnTap() -= {this, &Self::OnCreatePrivateLobbyTapped};
    m_joinPrivateRaidButton->OnTap() -= {this, &Self::OnJoinWithCodeTapped};
    m_standardPOIButton->OnTap() -= {this, &Self::OnStandardPOITapped};
}

void MapPreRaidViewController::ConfigureViews()
{
    MapRegionDetailsViewControllerBase::ConfigureViews();
    // The number behind the difficulty's enum value is the count of children asked for, so the
    // order and values of that enum matter here.
    ShowFirstChildren(*m_difficultyRatingRootRectTransform, static_cast<int32_t>(m_raidData.RaidDifficulty));
    // Views may be configured more than once; the test keeps a second check loop from starting
    // beside the first.
    if (!m_dailyPassCheckRoutine)
        m_dailyPassCheckRoutine = StartRoutine(CheckDailyPass());
    m_enemyScrollView->Configure(m_raidData.RaidEnemies, 0);
    if (m_levelScrollView)
        m_levelScrollView->Configure(m_raidData, 0);
    if (m_timerView)
        m_timerView->Configure(m_raidData);
    // Called without comparing states, unlike in OnUpdate, so that new raid data is drawn even
    // when the state is the same as before.
    PresentState(m_raidData.State(ServerTime::UTCNow()));
}

// The state is worked out again from server time on each update, so a raid that starts or ends
// while the screen is open changes its buttons without any message from outside.
void MapPreRaidViewController::OnUpdate()
{
    if (const MapRaidState state = m_raidData.State(ServerTime::UTCNow()); state != m_currentState)
        PresentState(state);
    if (m_currentState != MapRaidState::Pending)
        return;
    // The text follows the timer's, which changes once a second: it is made again only then.
    std::string time = m_timerView ? m_timerView->DisplayedTime() : std::string();
    // PresentState empties m_shownPendingTime, and an empty optional differs from every string,
    // even the empty one used when there is no timer view. The notice is therefore written at
    // least once each time the raid becomes pending.
    if (m_shownPendingTime != time) {
        m_infoTextView->SetText(Localized(m_pendingStringID, {time}));
        m_shownPendingTime = std::move(time);
    }
}

void MapPreRaidViewController::SetGroup(const Ref<Nerin::UIView>& group, bool isShown)
{
    group->SetHidden(!isShown);
}

// Draws everything that depends on the raid's state. Active and Pending go on to
// ApplyInteractionHelp, which may still hide the group shown here; Complete and the rest hide the
// group and return.
void MapPreRaidViewController::PresentState(MapRaidState state)
{
    // Stored first, because ApplyInteractionHelp reads m_currentState and not the argument.
    m_currentState = state;
    m_shownPendingTime.reset();
    m_raidCompleteView->SetHidden(state != MapRaidState::Complete);
    // A completed raid keeps its enemy list in view but dimmed.
    m_characterScrollGroup->SetOpacity(state == MapRaidState::Complete ? m_disabledElementOpacity : 1);
    switch (state) {
    case MapRaidState::Complete:
        SetGroup(m_buttonAndInfoGroup, false);
        return;
    case MapRaidState::Active:
        SetGroup(m_buttonAndInfoGroup, true);
        m_buttonGroup->SetBlocksRaycasts(true);
        m_buttonGroup->SetOpacity(1);
        // The info text and the daily pass view share the active state between them: a player who
        // has paid sees the notice, one who has not sees the pass.
        m_infoTextView->SetHidden(!m_raidData.HasPlayerPaid);
        if (m_raidData.HasPlayerPaid)
            m_infoTextView->SetText(m_alreadyPaidStringID);
        if (m_infoView)
            m_infoView->SetColor(m_raidData.HasPlayerPaid ? m_alreadyPaidInfoColor : m_defaultInfoColor);
        m_dailyPassView->SetHidden(m_raidData.HasPlayerPaid);
        break;
    case MapRaidState::Pending:
        SetGroup(m_buttonAndInfoGroup, true);
        // Pending buttons stay visible but dimmed, and let taps through, so nobody can join before
        // the raid starts. The Active case has to undo both settings.
        m_buttonGroup->SetBlocksRaycasts(false);
        m_buttonGroup->SetOpacity(m_disabledElementOpacity);
        // Only made visible here; OnUpdate writes the text, since it holds the running countdown.
        m_infoTextView->SetHidden(false);
        if (m_infoView)
            m_infoView->SetColor(m_defaultInfoColor);
        m_dailyPassView->SetHidden(true);
        break;
    // Covers None, the state before the raid has been worked out, and any value without a case of
    // its own.
    default:
        SetGroup(m_buttonAndInfoGroup, false);
        return;
    }
    ApplyInteractionHelp();
}

// While the raid is open, exactly one of the button group and the help text is shown, depending on
// m_isPOIInteractable. In other states the help is hidden and the group is left as PresentState
// set it.
void MapPreRaidViewController::ApplyInteractionHelp()
{
    const bool isOpen = m_currentState == MapRaidState::Pending || m_currentState == MapRaidState::Active;
    if (isOpen)
        SetGroup(m_buttonAndInfoGroup, m_isPOIInteractable);
    m_interactionHelpTextView->SetHidden(!isOpen || m_isPOIInteractable);
}

void MapPreRaidViewController::OnSignalFired(const MapPOIInteractabilityDidChangeSignal& signal)
{
    // The signal can speak of any region, and only the one of this raid may change the buttons.
    if (signal.RegionID != m_poiInfo.ID)
        return;
    m_isPOIInteractable = signal.IsInteractable;
    ApplyInteractionHelp();
}

// Asks for the daily pass until one is available, then ends. Between two questions it sleeps until
// the next pass is due, and the countdown runs in a routine of its own so that it keeps moving
// during the sleep.
Routine MapPreRaidViewController::CheckDailyPass()
{
    while (true) {
        // Made anew in each round, so a late reply to an earlier question cannot be taken for the
        // answer to this one.
        TaskSource<CheckDailyPassResult> checked;
        m_matchmakingManager->GetRaidPassAvailability(checked.Setter());
        OnDailyPassChecked(co_await checked.Within(RaidReplySeconds));
        if (m_dailyRaidPassAvailable)
            co_return;
        // Started after the first check that finds no pass, and once only, however many rounds
        // follow.
        if (!m_dailyPassTimerRoutine)
            m_dailyPassTimerRoutine = StartRoutine(RunDailyPassTimer());
        const DateTime next = m_dailyPassCheckResult ? m_dailyPassCheckResult->NextPassAvailableTime : DateTime();
        // Turned into seconds with one added, so the question comes just after the pass is due.
        // With 90,000 ms left the wait is 91 s; with 2,000 ms left it would be 3 s and is raised
        // to 5 s.
        const double waitMs = (next - ServerTime::UTCNow()).TotalMilliseconds();
        // A check that failed or never came back, or a next pass already due, is asked again after a pause.
        co_await WaitRealSeconds(std::max(static_cast<float>(waitMs / 1000 + 1), DAILY_PASS_RETRY_SECONDS));
    }
}

// Takes a missing reply and a failed one alike: the pass counts as not available, while
// m_dailyPassCheckResult keeps the last good answer, so the countdown goes on from it.
void MapPreRaidViewController::OnDailyPassChecked(const ReplyOutcome<CheckDailyPassResult>& reply)
{
    m_dailyRaidPassAvailable = false;
    if (reply && reply->DidSucceed()) {
        m_dailyPassCheckResult = *reply;
        m_dailyRaidPassAvailable = reply->PassStatus == DailyPassStatus::DAILY_PASS_STATUS_AVAILABLE;
    }
    // The availability has to be settled before the text is made, since ApplyDailyPassText chooses
    // its wording by it.
    ApplyInteractionHelp();
    ApplyDailyPassText();
}

// Runs frame by frame until a check finds a pass. The last text, saying that the pass is
// available, comes from OnDailyPassChecked and not from here.
Routine MapPreRaidViewController::RunDailyPassTimer()
{
    while (!m_dailyRaidPassAvailable) {
        // The countdown shows whole seconds: its text is made again only when they change.
        if (DailyPassCountdownMs() / 1000 != m_shownDailyPassSeconds)
            ApplyDailyPassText();
        co_await NextFrame();
    }
}

int64_t MapPreRaidViewController::DailyPassCountdownMs() const
{
    const DateTime next = m_dailyPassCheckResult ? m_dailyPassCheckResult->NextPassAvailableTime : DateTime();
    // Clamped at zero: a pass due 1,500 ms ago gives 0 and not -1500, so the countdown never shows
    // a negative time.
    return std::max<int64_t>(0, (next - ServerTime::UTCNow()).WholeMilliseconds());
}

void MapPreRaidViewController::ApplyDailyPassText()
{
    if (m_dailyRaidPassAvailable) {
        m_dailyPassInfoText->SetText(Localized("ID_RAID_DAILY_PASS_AVAILABLE", {std::string()}));
        return;
    }
    const int64_t remainingMs = DailyPassCountdownMs();
    // Kept in whole seconds for the comparison in RunDailyPassTimer. With 61,500 ms left it is 61,
    // and the text is made again when the division gives 60.
    m_shownDailyPassSeconds = remainingMs / 1000;
    m_dailyPassInfoText->SetText(Localized("ID_RAID_DAILY_PASS_COUNTDOWN",
                                           {TimeUtility::CountDownMsToCulturalString(remainingMs, "", false, false)}));
}

// First step of each join: settles how the raid is paid for. A raid already paid for skips the
// pass screen, since asking again would suggest a second payment.
void MapPreRaidViewController::Join(RaidMatchmakingType type)
{
    if (m_raidData.HasPlayerPaid) {
        JoinWithCharacter(type);
        return;
    }
    // Turned away only when both are lacking. With no standard pass but a daily one available, the
    // player still reaches the pass screen.
    if (m_inventory->GetItemAmount(ItemType::ITEM_PASS) <= 0 && !m_dailyRaidPassAvailable) {
        m_window->PresentFrom<IOutOfRaidPassesScreen>(*this);
        return;
    }
    m_window->PresentFrom<UseRaidPassViewController>(
        *this, true, {this, [this, type](UseRaidPassViewController& screen) {
                          // The pass screen leaves its closing to the screen that asked.
                          const Ref<UseRaidPassViewController> pass(&screen);
                          // The availability is read when the pass screen is set up, so a check
                          // that ends while that screen is open does not change what it offers.
                          screen.Prepare(m_dailyRaidPassAvailable, {this, [this, type, pass] {
                                                                        // The pass screen is closed before the next step,
                                                                        // which may present another screen from this one.
                                                                        if (pass)
                                                                            pass->Dismiss();
                                                                        JoinWithCharacter(type);
                                                                    }});
                      }});
}

void MapPreRaidViewController::JoinWithCharacter(RaidMatchmakingType type)
{
    const Protos::Common::Character buddy = m_loadoutManager->BuddyCharacter().Character;
    std::shared_ptr<ICharacterLoadout> loadout;
    // The buddy joins at once unless its loadout is found and has no health left. A loadout that
    // cannot be found does not hold the player up.
    if (!m_loadoutManager->TryGetCharacterLoadout(buddy, loadout) || !loadout || loadout->Health() > 0) {
        JoinAs(type, buddy);
        return;
    }
    m_window->PresentFrom<PreRaidCharacterSetupViewController>(
        *this, true, {this, [this, type, buddy](PreRaidCharacterSetupViewController& setup) {
                          setup.SetParentViewController(this);
                          // The class name is needed: the Prepare that
                          // PreRaidCharacterSetupViewController declares hides the one of its
                          // base. The base gets the fainted buddy as its starting robot, and the
                          // second call sets what happens on confirming.
                          setup.CharacterLoadoutViewControllerBase::Prepare(buddy);
                          const Ref<PreRaidCharacterSetupViewController> screen(&setup);
                          setup.Prepare({this, [this, type, screen](std::optional<Protos::Common::Character> chosen) {
                                             if (!chosen) {
                                                 LogError("Failed joining lobby - Invalid character value");
                                                 return;
                                             }
                                             // The chosen robot goes straight to JoinAs. The type
                                             // captured at the first tap is still the one used, so
                                             // the detour does not change which lobby is joined.
                                             if (screen)
                                                 screen->Dismiss();
                                             JoinAs(type, *chosen);
                                         }});
                      }});
}

// Last fork of the path. A private join still needs its code, so it goes to the keypad with the
// robot, the point of interest and the raid; the other two types need nothing more and are sent
// from here.
void MapPreRaidViewController::JoinAs(RaidMatchmakingType type, Protos::Common::Character character)
{
    if (type == RaidMatchmakingType::JoinPrivate) {
        Present<JoinPrivateLobbyViewController>(true, {this, [this, character](JoinPrivateLobbyViewController& screen) {
                                                           screen.SetParentViewController(this);
                                                           screen.Prepare(character, m_poiInfo, m_raidData);
                                                       }});
        return;
    }
    // One join at a time: a second tap while one is under way would put the player into two lobbies.
    if (!m_joinRoutine)
        m_joinRoutine = StartRoutine(JoinLobby(type, character));
}

// Asks the manager for a lobby and waits at most RaidReplySeconds. Both requests answer into the
// same TaskSource, so the type matters again only in OnJoined.
Routine MapPreRaidViewController::JoinLobby(RaidMatchmakingType type, Protos::Common::Character character)
{
    TaskSource<JoinLobbyResult> joined;
    if (type == RaidMatchmakingType::CreatePrivate)
        m_matchmakingManager->CreatePrivateLobby(character, m_poiInfo, joined.Setter());
    else
        m_matchmakingManager->JoinPublicLobby(character, m_poiInfo, joined.Setter());
    // A reply that comes after this wait, or after the screen went, is nobody's: the manager leaves that lobby.
    const ReplyOutcome<JoinLobbyResult> reply = co_await joined.Within(RaidReplySeconds);
    // No reply is told apart from a refusal: this toast says that no answer came, while OnJoined
    // shows the result's own name.
    if (!reply) {
        m_signalBus->Fire(ShowUIToastSignal{.Message = Localized(JOIN_NO_REPLY_TEXT), .Type = UIToastType::Error});
        co_return;
    }
    OnJoined(type, *reply);
}

void MapPreRaidViewController::OnJoined(RaidMatchmakingType type, const JoinLobbyResult& result)
{
    if (!result.DidSucceed()) {
        // The text is the name of the enum value, not a localized string.
        m_signalBus->Fire(
            ShowUIToastSignal{.Message = std::string(Engine::EnumName(result.Result)), .Type = UIToastType::Error});
        return;
    }
    const Ref<RaidLobbyViewController> lobby =
        PresentRaidLobby(*this, ParentViewController(), result.Lobby, m_raidData);
    // Only the player who created a private lobby gets this extra step. The lobby screen may be
    // null, so it is tested first.
    if (type == RaidMatchmakingType::CreatePrivate && lobby)
        lobby->PresentPrivateLobbyCreated(result.Lobby);
}

void MapPreRaidViewController::OnStandardPOITapped()
{
    // Copied out so that the callback holds its own ID and does not reach back into this screen.
    const std::string regionID = m_poiInfo.ID;
    m_window->PresentFrom<IMapRegionDetailsScreen>(
        *this, true, {this, [regionID](IMapRegionDetailsScreen& screen) { screen.Prepare(regionID); }});
}

// The pass.

void UseRaidPassViewController::Describe(TypeBuilder<UseRaidPassViewController>& type)
{
    using Pass = UseRaidPassViewController;
    type.Field<&Pass::m_continueButton>()
        .Field<&Pass::m_raidPassImageViews>(Optional)
        .Field<&Pass::m_titleTextView>()
        .Field<&Pass::m_dailyPassHelperTextView>()
        .Field<&Pass::m_useDailyPassText>(Optional)
        .Field<&Pass::m_useStandardPassText>(Optional)
        .Field<&Pass::m_raidPassInventoryContainer>()
        .Field<&Pass::m_raidPassCountTextView>()
        .Field<&Pass::m_dailyRaidPassItemID>(Optional)
        .Inject(&Pass::m_inventory)
        .Method<&Pass::OnContinueTapped>();
}

// Has to come before ConfigureViews, which reads the flag, and before a tap on the button, which
// runs the callback.
void UseRaidPassViewController::Prepare(bool isDailyRaidPassAvailable, Callback<> onContinue)
{
    m_isDailyRaidPassAvailable = isDailyRaidPassAvailable;
    m_onContinue = std::move(onContinue);
}

void UseRaidPassViewController::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    m_continueButton->OnTap() += {this, &UseRaidPassViewController::OnContinueTapped};
}

void UseRaidPassViewController::ViewWillUnload()
{
    UIViewController::ViewWillUnload();
    m_continueButton->OnTap() -= {this, &UseRaidPassViewController::OnContinueTapped};
}

// Draws one of two versions of the screen by a single flag: the daily pass with its helper text,
// or the standard pass with the number the player owns.
void UseRaidPassViewController::ConfigureViews()
{
    for (const Ref<ItemImageView>& image : m_raidPassImageViews) {
        if (!image)
            continue;
        // The daily pass picture is found by an item ID string, the standard one by its item type.
        if (m_isDailyRaidPassAvailable)
            image->SetImage(m_dailyRaidPassItemID);
        else
            image->SetImage(ItemType::ITEM_PASS);
    }
    m_dailyPassHelperTextView->SetHidden(!m_isDailyRaidPassAvailable);
    m_titleTextView->SetText(m_isDailyRaidPassAvailable ? m_useDailyPassText : m_useStandardPassText);
    // The count belongs to the standard pass, so it is left unset when its container is about to
    // be hidden.
    if (!m_isDailyRaidPassAvailable)
        m_raidPassCountTextView->SetText(std::to_string(m_inventory->GetItemAmount(ItemType::ITEM_PASS)));
    m_raidPassInventoryContainer->SetHidden(m_isDailyRaidPassAvailable);
}

void PreRaidCharacterSetupViewController::Describe(TypeBuilder<PreRaidCharacterSetupViewController>& type)
{
    type.NoMembers();
}

// The base class confirms first, then the robot goes to the callback. Without a robot the callback
// is not run, and so neither the dismissal nor the join that JoinWithCharacter put into it takes
// place.
void PreRaidCharacterSetupViewController::OnConfirmLoadout()
{
    CharacterLoadoutViewControllerBase::OnConfirmLoadout();
    if (!Character) {
        LogError("Failed joining lobby - Invalid character value `{0}`", std::string());
        return;
    }
    m_onCharacterConfirmedAction(Character);
}

} // namespace Tavro
