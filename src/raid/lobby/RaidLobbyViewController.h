#pragma once

#include "combat/api/CombatSignals.h"
#include "protocol/common/Character.h"
#include "raid/api/records/MapRaidData.h"
#include "raid/api/screens/IRaidScreens.h"
#include "raid/lobby/LobbyViewControllerBase.h"

namespace Tavro {

class AlertModalViewController;
class ICombatManager;
class IRaidSettingsTemplate;
class Lobby;
class LobbyCodeUIView;
class RaidLevelScrollView;
class RaidManager;
class Spinner;
struct StartCombatResult;
struct StartRaidResult;

/// A lobby of a raid: it shows the raid's floors and takes its display settings from the lobby.
class RaidLobbyViewControllerBase : public LobbyViewControllerBase {
public:
    static void Describe(TypeBuilder<RaidLobbyViewControllerBase>& type);

    void Prepare(std::shared_ptr<ILobby> lobby);

protected:
    virtual int32_t CurrentLevelIndex() const = 0;
    virtual std::vector<RaidEnemyData> Enemies() const = 0;
    LobbyUISettings Settings() const override { return m_settings; }
    void OnLobbyUpdated(const std::shared_ptr<ILobby>& lobby) override;
    void ConfigureViews() override;
    virtual LobbyUISettings ComputeSettings(const ILobby* lobby) const = 0;
    /// Shows the confirmation; confirming runs the leave.
    void ConfirmLeave(Callback<> onConfirm);
    void CloseLeaveConfirmation();

    Ref<RaidManager> m_raidManager;
    Ref<IRaidSettingsTemplate> m_raidSettings;
    Ref<Spinner> m_spinner;
    std::string m_exitConfirmTitle = "ID_RAID_LOBBY_TITLE_LEAVE_CONFIRM_MODAL";
    std::string m_exitConfirmDesc = "ID_RAID_LOBBY_DESC_LEAVE_CONFIRM_MODAL";
    std::string m_failedEnterRaidTextID = "ID_RAID_LOBBY_ERROR_RAID_NOT_FOUND";
    bool m_leavingLobby = false;
    Ref<AlertModalViewController> m_exitModal;

private:
    Ref<RaidLevelScrollView> m_raidLevelScrollView;
    LobbyUISettings m_settings;
};

/// The lobby before a raid: the players gather and get ready, the owner of a private lobby may open it, and at the
/// lobby's start time the raid starts.
class RaidLobbyViewController final : public RaidLobbyViewControllerBase, public IRaidLobbyScreen {
public:
    static void Describe(TypeBuilder<RaidLobbyViewController>& type);

    void Prepare(std::shared_ptr<ILobby> lobby, const MapRaidData& raidData) override;
    void BackDismiss() override { OnLeaveLobbyTapped(); }
    void OnLeaveLobbyTapped() override;
    /// Tells the owner the code of the private lobby just made, once this screen has faded in.
    void PresentPrivateLobbyCreated(std::shared_ptr<ILobby> lobby);

protected:
    void ViewDidLoad() override;
    void OnShown() override;
    void ConfigureViews() override;
    std::optional<DateTime> EventStartTime() const override;
    std::optional<DateTime> EventExpirationTime() const override { return m_raidData.ClosingTime; }
    void OnStartEvent() override;
    void OnEventExpired() override;
    void OnCountdownStarted() override;
    void OnEditLoadoutTapped(const LobbyPlayer& player) override;
    void OnPlayerTapped(const LobbyPlayer& player) override;
    int32_t CurrentLevelIndex() const override { return 0; }
    std::vector<RaidEnemyData> Enemies() const override { return m_raidData.RaidEnemies; }
    LobbyUISettings ComputeSettings(const ILobby* lobby) const override;

private:
    void Leave();
    void LeaveAfterExpiry();
    void OnRaidStarted(const StartRaidResult& result);
    /// The local player's robot in the lobby as it stands now, else the one read when the view loaded.
    Protos::Common::Character CurrentPlayerCharacter() const;

    std::string m_raidExpiredTitle = "ID_RAID_LOBBY_EVENT_EXPIRED_TITLE";
    std::string m_raidExpiredDesc = "ID_RAID_LOBBY_EVENT_EXPIRED_DESC";
    std::string m_raidExpiredConfirmButtonText = "ID_OK";
    Ref<Nerin::UIView> m_waitingForPlayersObject;
    MapRaidData m_raidData;
    Protos::Common::Character m_playerCharacter{};
    std::shared_ptr<ILobby> m_createdLobbyToAnnounce;
};

/// The lobby between two floors of a running raid: the players still in it, revived robots regaining health, and at
/// the next floor's start time the next fight.
class InterstitialRaidLobbyViewController final : public RaidLobbyViewControllerBase,
                                                  public ISignalListener<CombatEmoteLogDidUpdateSignal> {
public:
    static void Describe(TypeBuilder<InterstitialRaidLobbyViewController>& type);

    void Prepare(DateTime eventStartTime);
    void BackDismiss() override { OnLeaveRaidTapped(); }
    void OnLeaveRaidTapped();

    using RaidLobbyViewControllerBase::OnSignalFired;
    void OnSignalFired(const CombatEmoteLogDidUpdateSignal& signal) override;

protected:
    std::optional<DateTime> EventStartTime() const override { return m_eventStartTime; }
    void OnStartEvent() override;
    bool ShouldShowPlayer(const LobbyPlayer& player) const override;
    void OnPlayerInfoCellUpdated(LobbyPlayerInfoCell& cell) override;
    void PollLobby() override;
    void SendEmote(Protos::Emote::EmoteType emote, const std::string& receiverCodename) override;
    int32_t CurrentLevelIndex() const override;
    std::vector<RaidEnemyData> Enemies() const override;
    LobbyUISettings ComputeSettings(const ILobby*) const override
    {
        return {.CanSetPublic = false,
                .ShouldShowReadyStatus = false,
                .ShouldPollLobby = true,
                .IsLoadoutEditingAllowed = false};
    }

private:
    void Leave();
    void OnNextFloorStarted(const StartCombatResult& result);

    Ref<ICombatManager> m_combatManager;
    DateTime m_eventStartTime;
};

/// Tells the owner the code of the private lobby just made.
class PrivateLobbyCreatedAlertModal final : public UIViewController {
public:
    static void Describe(TypeBuilder<PrivateLobbyCreatedAlertModal>& type);

    void Prepare(std::shared_ptr<ILobby> lobby) { m_lobby = std::move(lobby); }

protected:
    void ConfigureViews() override;

private:
    Ref<LobbyCodeUIView> m_lobbyCodeView;
    std::shared_ptr<ILobby> m_lobby;
};

/// Opens the raid lobby over the screen that joined it; the raid's start closes the given parent.
Ref<RaidLobbyViewController> PresentRaidLobby(UIViewController& joiner, Ref<Nerin::UIViewController> parent,
                                              std::shared_ptr<ILobby> lobby, const MapRaidData& raidData);

} // namespace Tavro
