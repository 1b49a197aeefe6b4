/*
 * Runs the two raid lobbies, the one before the first floor and the one between floors, on a
 * shared base that holds the display settings, the spinner and the leave confirmation. In both,
 * OnStartEvent closes the confirmation, shows the spinner and asks the raid manager to start; the
 * reply closes the parent screen, or the lobby itself without one, or reports the failure.
 * m_leavingLobby ties leaving and starting together: once set, start events and late start replies
 * are ignored. PresentRaidLobby opens the first lobby, and PrivateLobbyCreatedAlertModal shows the
 * code of a new private one.
 */
#include "raid/lobby/RaidLobbyViewController.h"

#include "account/api/player/IPlayerManager.h"
#include "account/api/profile/IProfileScreen.h"
#include "characters/api/screens/IBotScreens.h"
#include "combat/api/core/ICombatManager.h"
#include "combat/api/service/CombatServiceResults.h"
#include "core/localization/StringExtensions.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "raid/api/emotes/EmoteLogEntry.h"
#include "raid/api/matchmaking/ILobby.h"
#include "raid/api/templates/IRaidSettingsTemplate.h"
#include "raid/flow/RaidManager.h"
#include "raid/matchmaking/LobbyFriend.h"
#include "raid/matchmaking/MatchmakingManager.h"
#include "raid/records/RaidPlayer.h"
#include "raid/service/RaidServiceResults.h"
#include "raid/widgets/LobbyCodeUIView.h"
#include "robots/loadout/CharacterLoadout.h"
#include "signals/SignalBus.h"
#include "signals/UISignals.h"
#include "social/api/hub/ISocialScreen.h"
#include "ui/kit/UIRootView.h"
#include "ui/modals/AlertModalViewController.h"
#include "ui/screens/UIWindow.h"
#include "ui/views/Spinner.h"
#include "widgets/raid/RaidLevelScrollView.h"

namespace Tavro {

namespace {

void ShowFailedToast(SignalBus& signalBus, const std::string& textID)
{
    signalBus.Fire(ShowUIToastSignal{.Message = Localized(textID), .Type = UIToastType::Error});
}

} // namespace

// The raids' base.

void RaidLobbyViewControllerBase::Describe(TypeBuilder<RaidLobbyViewControllerBase>& type)
{
    using Self = RaidLobbyViewControllerBase;
    // ConfigureViews checks the optional level view for null, while m_spinner is required and used
    // unchecked. The optional text IDs have defaults in the class.
    type.Field<&Self::m_raidLevelScrollView>(Optional)
        .Field<&Self::m_spinner>()
        .Field<&Self::m_exitConfirmTitle>(Optional)
        .Field<&Self::m_exitConfirmDesc>(Optional)
        .Field<&Self::m_failedEnterRaidTextID>(Optional)
        .Inject(&Self::m_raidManager)
        .Inject(&Self::m_raidSettings);
}

void RaidLobbyViewControllerBase::Prepare(std::shared_ptr<ILobby> lobby)
{
    // Must come before the base's Prepare: the move there empties lobby, so ComputeSettings would
    // see null and a private lobby would get the settings of a public one.
    m_settings = ComputeSettings(lobby.get());
    LobbyViewControllerBase::Prepare(std::move(lobby));
}

void RaidLobbyViewControllerBase::OnLobbyUpdated(const std::shared_ptr<ILobby>& lobby)
{
    LobbyViewControllerBase::OnLobbyUpdated(lobby);
    // Privacy and ownership may change with an update: once the owner opens a private lobby,
    // CanSetPublic and ShouldShowReadyStatus turn false.
    m_settings = ComputeSettings(lobby.get());
}

void RaidLobbyViewControllerBase::ConfigureViews()
{
    LobbyViewControllerBase::ConfigureViews();
    if (m_raidLevelScrollView)
        m_raidLevelScrollView->Configure(Enemies(), CurrentLevelIndex());
}

void RaidLobbyViewControllerBase::ConfirmLeave(Callback<> onConfirm)
{
    // Kept so that a raid starting meanwhile can take the question off the screen through
    // CloseLeaveConfirmation.
    m_exitModal = m_window->Present<AlertModalViewController>(
        true, AlertModalViewController::With({.Title = Localized(m_exitConfirmTitle),
                                              .Description = Localized(m_exitConfirmDesc),
                                              .IsDangerous = true,
                                              .Callback = std::move(onConfirm)}));
}

void RaidLobbyViewControllerBase::CloseLeaveConfirmation()
{
    if (m_exitModal)
        m_exitModal->Dismiss();
    // Dropped either way, so a second call finds nothing to dismiss.
    m_exitModal = nullptr;
}

// Before the raid.

void RaidLobbyViewController::Describe(TypeBuilder<RaidLobbyViewController>& type)
{
    using Self = RaidLobbyViewController;
    type.Field<&Self::m_raidExpiredTitle>(Optional)
        .Field<&Self::m_raidExpiredDesc>(Optional)
        .Field<&Self::m_raidExpiredConfirmButtonText>(Optional)
        .Field<&Self::m_waitingForPlayersObject>(Optional);
}

void RaidLobbyViewController::Prepare(std::shared_ptr<ILobby> lobby, const MapRaidData& raidData)
{
    m_raidData = raidData;
    RaidLobbyViewControllerBase::Prepare(std::move(lobby));
}

LobbyUISettings RaidLobbyViewController::ComputeSettings(const ILobby* lobby) const
{
    // A null lobby gives false for both. In a private lobby owned by someone else the ready status
    // shows but CanSetPublic stays false; in a public lobby both settings are false, even for its
    // owner.
    const bool isPrivate = lobby && lobby->IsPrivate();
    const bool isOwner = lobby && lobby->OwnerCodename() == m_playerManager->Codename();
    return {.CanSetPublic = isPrivate && isOwner,
            .ShouldShowReadyStatus = isPrivate,
            .ShouldPollLobby = true,
            .IsLoadoutEditingAllowed = true};
}

// Keeps the local player's robot as the fallback for CurrentPlayerCharacter, used when the lobby
// no longer gives one at the start.
void RaidLobbyViewController::ViewDidLoad()
{
    RaidLobbyViewControllerBase::ViewDidLoad();
    LobbyPlayer player;
    if (Lobby() && Lobby()->TryGetPlayer(m_playerManager->Codename(), player) && player.Loadout)
        m_playerCharacter = player.Loadout->Character();
}

void RaidLobbyViewController::PresentPrivateLobbyCreated(std::shared_ptr<ILobby> lobby)
{
    // A screen still fading in presents nothing, so the notice waits for the end of the fade.
    m_createdLobbyToAnnounce = std::move(lobby);
    if (!IsFading())
        OnShown();
}

void RaidLobbyViewController::OnShown()
{
    RaidLobbyViewControllerBase::OnShown();
    if (!m_createdLobbyToAnnounce)
        return;
    // Emptied before presenting, so the notice appears once and not at each later OnShown. The
    // lambda holds its own reference to the lobby until the notice is prepared.
    const std::shared_ptr<ILobby> lobby = std::exchange(m_createdLobbyToAnnounce, nullptr);
    Present<PrivateLobbyCreatedAlertModal>(
        true, {this, [lobby](PrivateLobbyCreatedAlertModal& notice) { notice.Prepare(lobby); }});
}

void RaidLobbyViewController::ConfigureViews()
{
    RaidLobbyViewControllerBase::ConfigureViews();
    // Visible in private lobbies only, and hidden when there is no lobby; OnCountdownStarted hides
    // it once the countdown runs.
    if (m_waitingForPlayersObject)
        m_waitingForPlayersObject->SetHidden(!(Lobby() && Lobby()->IsPrivate()));
}

void RaidLobbyViewController::OnCountdownStarted()
{
    if (m_waitingForPlayersObject)
        m_waitingForPlayersObject->SetHidden(true);
}

std::optional<DateTime> RaidLobbyViewController::EventStartTime() const
{
    return Lobby() ? Lobby()->EventStartTime() : std::nullopt;
}

void RaidLobbyViewController::OnLeaveLobbyTapped()
{
    ConfirmLeave({this, &RaidLobbyViewController::Leave});
}

void RaidLobbyViewController::Leave()
{
    // Set before anything else, so a start event or a start reply that arrives from here on is
    // ignored. The screen closes without waiting for the server's answer.
    m_leavingLobby = true;
    m_matchmakingManager->LeaveLobby({});
    Dismiss();
}

Protos::Common::Character RaidLobbyViewController::CurrentPlayerCharacter() const
{
    // A robot changed in the roster reaches the server through the lobby, so the lobby's own is the one to bring.
    LobbyPlayer player;
    if (Lobby() && Lobby()->TryGetPlayer(m_playerManager->Codename(), player) && player.Loadout)
        return player.Loadout->Character();
    return m_playerCharacter;
}

// Does nothing without a lobby, or once the player is leaving. Otherwise an open leave question
// closes first, so it can't be confirmed while the raid starts, and the spinner covers the wait
// for OnRaidStarted.
void RaidLobbyViewController::OnStartEvent()
{
    if (!Lobby()) {
        LogError("Failed starting raid, lobby is null");
        return;
    }
    if (m_leavingLobby)
        return;
    CloseLeaveConfirmation();
    m_spinner->Show();
    m_raidManager->StartRaid(Lobby(), m_raidData, CurrentPlayerCharacter(),
                             {this, &RaidLobbyViewController::OnRaidStarted});
}

void RaidLobbyViewController::OnRaidStarted(const StartRaidResult& result)
{
    using Result = StartRaidResult::ResultType;
    if (m_leavingLobby)
        return;
    if (result.DidSucceed()) {
        m_spinner->Hide();
        const Ref<Nerin::UIViewController> parent = ParentViewController();
        Nerin::UIViewController& closing = parent ? *parent : *this;
        // A social hub opened from a notice stands beside the lobby's screens and would otherwise stay over the fight.
        const Ref<ISocialScreen> hub = m_window && m_window->RootView()
                                           ? m_window->RootView()->GetComponentInChildren<ISocialScreen>()
                                           : Ref<ISocialScreen>();
        if (hub)
            hub->DismissSocialScreen();
        // When the screen to close lies inside that hub, dismissing the hub is enough; it is
        // dismissed here only if it stands elsewhere or no hub is open.
        if (!hub || closing.GetComponentInParent<ISocialScreen>(true) != hub)
            closing.Dismiss();
        return;
    }
    // These three results get the expiry notice, which ends in leaving the lobby; any other
    // failure shows a toast and keeps the player in the lobby.
    if (result.Result == Result::ERROR_RAID_DOES_NOT_EXIST || result.Result == Result::ERROR_RAID_CLOSING
        || result.Result == Result::ERROR_RAID_EXPIRED) {
        OnEventExpired();
        return;
    }
    ShowFailedToast(*m_signalBus, m_failedEnterRaidTextID);
    m_spinner->Hide();
}

void RaidLobbyViewController::OnEventExpired()
{
    m_window->Present<AlertModalViewController>(
        true, AlertModalViewController::With({.Title = Localized(m_raidExpiredTitle),
                                              .Description = Localized(m_raidExpiredDesc),
                                              .HideCancelButton = true,
                                              .Callback = {this, &RaidLobbyViewController::LeaveAfterExpiry},
                                              .ConfirmButtonText = Localized(m_raidExpiredConfirmButtonText)}));
}

void RaidLobbyViewController::LeaveAfterExpiry()
{
    m_leavingLobby = true;
    m_matchmakingManager->LeaveLobby({});
    DismissRecursively();
}

void RaidLobbyViewController::OnPlayerTapped(const LobbyPlayer& player)
{
    // The profile screen is prepared with a friend, so the member is wrapped as one; the captured
    // shared pointer keeps it alive until then.
    const auto member = std::make_shared<LobbyFriend>(player);
    Present<IProfileScreen>(true, {this, [member](IProfileScreen& profile) {
                                       profile.Prepare(member, PlayerSocialFriendStatus::None, true);
                                   }});
}

void RaidLobbyViewController::OnEditLoadoutTapped(const LobbyPlayer& player)
{
    // A function rather than a time, so the opened screens can follow a start that is set, moved
    // or dropped after the tap.
    const LobbyStartTimeFunc startTime{this, [this] { return EventStartTime(); }};
    m_window->PresentFrom<IBotRosterScreen>(
        *this, true, {this, [startTime](IBotRosterScreen& roster) { roster.Prepare(startTime); }});
    // Without a loadout the roster alone opens; with one, that robot's loadout screen is presented
    // after it.
    if (!player.Loadout)
        return;
    const Protos::Common::Character character = player.Loadout->Character();
    m_window->PresentFrom<IBotLoadoutScreen>(*this, true, {this, [character, startTime](IBotLoadoutScreen& loadout) {
                                                               loadout.Prepare(character, startTime);
                                                           }});
}

// Between floors.

void InterstitialRaidLobbyViewController::Describe(TypeBuilder<InterstitialRaidLobbyViewController>& type)
{
    type.Inject(&InterstitialRaidLobbyViewController::m_combatManager)
        .Method<&InterstitialRaidLobbyViewController::OnLeaveRaidTapped>();
}

// Takes the lobby from the matchmaking manager instead of the caller, and stores the start time
// first so that EventStartTime can answer during the base's Prepare.
void InterstitialRaidLobbyViewController::Prepare(DateTime eventStartTime)
{
    m_eventStartTime = eventStartTime;
    RaidLobbyViewControllerBase::Prepare(m_matchmakingManager->CurrentLobby());
}

// Members unknown to the raid, or known but no longer present, are left out, so the lobby can hold
// more players than are shown.
bool InterstitialRaidLobbyViewController::ShouldShowPlayer(const LobbyPlayer& player) const
{
    const IRaidPlayer* raidPlayer = m_raidManager->TryGetRaidPlayer(player.Name);
    return raidPlayer && raidPlayer->IsPresent();
}

void InterstitialRaidLobbyViewController::OnPlayerInfoCellUpdated(LobbyPlayerInfoCell& cell)
{
    const IRaidPlayer* raidPlayer = m_raidManager->TryGetRaidPlayer(cell.Player().Name);
    if (raidPlayer && raidPlayer->WillReviveNextMatch())
        cell.SetPlayerRevived(m_raidSettings->AutoReviveHealthPercentage());
}

void InterstitialRaidLobbyViewController::PollLobby()
{
    m_combatManager->GetCombat({});
    // The fight's reply refreshes the lobby through its own signals; the next poll follows the interval.
    RestartPollTimer();
}

// Emotes between floors go through the combat manager, and OnSignalFired shows those that the
// fight's log reports.
void InterstitialRaidLobbyViewController::SendEmote(Protos::Emote::EmoteType emote, const std::string& receiverCodename)
{
    m_combatManager->SendEmote(emote, receiverCodename, {});
}

int32_t InterstitialRaidLobbyViewController::CurrentLevelIndex() const
{
    // The floor ahead, one past the raid's current enemy: index 0 gives 1, which is the second
    // entry of Enemies.
    return m_raidManager->CurrentEnemyIndex() + 1;
}

std::vector<RaidEnemyData> InterstitialRaidLobbyViewController::Enemies() const
{
    const auto& metadata = m_raidManager->RaidMetadata();
    return metadata ? metadata->Enemies : std::vector<RaidEnemyData>{};
}

void InterstitialRaidLobbyViewController::OnSignalFired(const CombatEmoteLogDidUpdateSignal& signal)
{
    for (const EmoteLogEntry& entry : signal.EmoteLog)
        ShowEmote(entry);
}

void InterstitialRaidLobbyViewController::OnStartEvent()
{
    if (!Lobby() || m_leavingLobby)
        return;
    CloseLeaveConfirmation();
    m_spinner->Show();
    m_raidManager->StartNextFloor({this, &InterstitialRaidLobbyViewController::OnNextFloorStarted});
}

void InterstitialRaidLobbyViewController::OnNextFloorStarted(const StartCombatResult& result)
{
    if (m_leavingLobby)
        return;
    if (result.DidSucceed()) {
        if (const Ref<Nerin::UIViewController> parent = ParentViewController())
            parent->Dismiss();
        else
            Dismiss();
        return;
    }
    ShowFailedToast(*m_signalBus, m_failedEnterRaidTextID);
    m_spinner->Hide();
}

void InterstitialRaidLobbyViewController::OnLeaveRaidTapped()
{
    ConfirmLeave({this, &InterstitialRaidLobbyViewController::Leave});
}

// Ends the raid and then runs the base lobby's own leave, named with its class so that no override
// is called. The flag set first keeps a next floor from starting meanwhile.
void InterstitialRaidLobbyViewController::Leave()
{
    m_leavingLobby = true;
    m_raidManager->EndRaid({});
    LobbyViewControllerBase::OnLeaveLobbyTapped();
}

// The new private lobby's code.

void PrivateLobbyCreatedAlertModal::Describe(TypeBuilder<PrivateLobbyCreatedAlertModal>& type)
{
    type.Field<&PrivateLobbyCreatedAlertModal::m_lobbyCodeView>();
}

void PrivateLobbyCreatedAlertModal::ConfigureViews()
{
    if (m_lobby)
        m_lobbyCodeView->Configure(m_lobby->LobbyID());
}

// Ways in.

Ref<RaidLobbyViewController> PresentRaidLobby(UIViewController& joiner, Ref<Nerin::UIViewController> parent,
                                              std::shared_ptr<ILobby> lobby, const MapRaidData& raidData)
{
    // Over the joining screen. The raid's start closes the lobby's parent, and with it all that stands over it, or the
    // lobby alone when it has none.
    return joiner.Present<RaidLobbyViewController>(
        true, {&joiner, [parent, lobby, raidData](RaidLobbyViewController& screen) {
                   // Set while the screen is being prepared, since OnRaidStarted closes whatever
                   // ParentViewController returns. The lambda captures copies, so it doesn't
                   // depend on the caller's raidData living on.
                   screen.SetParentViewController(parent);
                   screen.Prepare(lobby, raidData);
               }});
}

} // namespace Tavro
