/*
 * Sets up matchmaking, raids and combat against the sandbox server for the raid tests. The free
 * functions install the services, read the home region's raid from the server and build lobby
 * invitations; RaidTest joins them into a connected fixture with a stocked account. Combat
 * messages pile up in CombatUpdateQueue until Play applies them to the session, so tests wait for
 * combat with PlayUntil instead of RunUntil. The client's clock is a copy of the server's and must
 * be set again whenever the server's moves.
 */
#pragma once

#include "account/api/notifications/InboxNotification.h"
#include "combat/api/CombatSignals.h"
#include "combat/api/core/ICombatManager.h"
#include "combat/core/CombatGameMasterTemplates.h"
#include "combat/core/CombatSystemInstaller.h"
#include "combat/session/CombatSessionManager.h"
#include "combat/session/CombatUpdateQueue.h"
#include "core/api/rpc/ServerTime.h"
#include "map/api/space/MapUtility.h"
#include "missions/api/NarrativeSignals.h"
#include "protocol/platform/NotificationClient.h"
#include "protocol/player/ClientPlayer.h"
#include "protocol/social/Notification.h"
#include "raid/RaidSystemInstaller.h"
#include "raid/api/RaidSignals.h"
#include "raid/api/records/MapRaidData.h"
#include "raid/flow/RaidManager.h"
#include "raid/matchmaking/MatchmakingManager.h"
#include "raid/matchmaking/MatchmakingResults.h"
#include "raid/matchmaking/VXMatchmakingService.h"
#include "raid/service/VXRaidService.h"
#include "raid/templates/RaidSettingsTemplate.h"
#include "sandbox/device/DeviceLocation.h"
#include "sandbox/server/features/characters/CharacterLoadouts.h"
#include "sandbox/server/features/map/MapObjects.h"
#include "sandbox/server/features/raid/Raids.h"
#include "signals/GameStateSignals.h"
#include "signals/UISignals.h"
#include "tests/core/rpc/TestGameStates.h"
#include "tests/support/FixedFTUEState.h"
#include "tests/support/MockPlayerManager.h"
#include "tests/support/RPCTest.h"

namespace Tavro {

/// Matchmaking and raids with the combat underneath, to be fought against the sandbox's server.
inline void InstallRaidServices(Container& container)
{
    container.Bind<RaidSettingsTemplate>().WithInterfaces();
    container.Bind<CombatGameMasterTemplates>().WithInterfaces();
    CombatSystemInstaller().InstallBindings(container);
    RaidSystemInstaller().InstallBindings(container);
    container.Bind<VXMatchmakingService>().InterfacesOnly();
    // Bound under its own type as well as its interfaces, because RaidTest resolves
    // MatchmakingManager directly.
    container.Bind<MatchmakingManager>().WithInterfaces().Eager();
}

/// The raid of the phone's home region on that server, as the map has it.
inline MapRaidData HomeRaidOn(Sandbox::Server& server)
{
    const Protos::Map::ClientMapObjectProto region = Sandbox::MapObjects::RegionAt(
        Sandbox::DeviceLocation::Home().Latitude, Sandbox::DeviceLocation::Home().Longitude);
    // Needs a server whose raids are already stocked and a raid in the home region, since the
    // lookup's result is dereferenced at once.
    const auto& info = *server.State<Sandbox::RaidWorld>()->raids.TryGet(region.Id);
    Protos::Map::RaidMapObjectProto raid{.RaidInfo = info};
    return MapRaidData(raid, MapObjectInfo(region.Id, VertexProtoExtensions::ToLatLng(*region.Center)), nullptr);
}

/// An inbox notification that invites into the home raid's lobby 4, 0, 7.
inline InboxNotification Invitation(const std::string& inviter, int64_t createdMs, const MapRaidData& raid,
                                    bool isUnread = true, int64_t raidEndMs = 0)
{
    // The lobby ID is fixed, so a test that follows the invitation can expect 4, 0, 7.
    Protos::Social::RaidLobbyInviteProto invite{.Lobby = Protos::Matchmaking::LobbyProto{.LobbyId = {4, 0, 7}}};
    auto& details = invite.MapObjectDetails.Mutable();
    details.Id = raid.RegionInfo.ID;
    auto& info = details.MutableGameRegion().ClientGameRegion.Mutable().Raid.Mutable().RaidInfo.Mutable();
    info.RaidStartMs = raid.StartTime.ToUnixMilliseconds();
    // A nonzero raidEndMs replaces the closing time, not the end time, which still comes from the
    // raid. Zero keeps the raid's own closing.
    info.RaidClosingMs = raidEndMs != 0 ? raidEndMs : raid.ClosingTime.ToUnixMilliseconds();
    info.RaidEndMs = raid.EndTime.ToUnixMilliseconds();
    // The notification carries the invitation as serialized bytes in a named variable, while the
    // inviter's name travels as plain text.
    const Engine::Bytes bytes = invite.ToBytes();
    Veltrix::Platform::Protos::ClientInbox_Notification proto{
        .Category = "notification_raid_lobby_invite",
        .CreateTimestampMs = createdMs,
        .Variables = {{.Name = "NOTIFICATION_VARIABLE_CODENAME", .Literal = inviter},
                      {.Name = "NOTIFICATION_VARIABLE_RAID_LOBBY_INVITE_PROTO", .ByteValue = bytes}}};
    // Being unread is expressed by a label; a read notification simply lacks it.
    if (isUnread)
        proto.Labels.push_back(Veltrix::Platform::Protos::ClientInbox_Label::UNREAD);
    return InboxNotification(proto);
}

/// Matchmaking, raids and the combat underneath, against the sandbox's server, with the raid of the phone's home
/// region. The playback is played by the test: it applies each queued combat message to the session at once.
class RaidTest : public RPCTest {
protected:
    using Character = Protos::Common::Character;
    static constexpr Character ROBOT = Character::CHARACTER_KESTRIN;
    static constexpr const char* CODENAME = "Ada";

    /// `rpcManager`: the RPC manager's own fields, as InstallRPCManager takes them.
    explicit RaidTest(std::string_view rpcManager = DEFAULT_RPC_MANAGER)
    {
        // The RPC layer goes in first, since the raid and combat services installed below talk to
        // the server through it.
        InstallRPC("[]", R"({"RPCRepositoryManager": {}})", rpcManager);
        Container& container = GetContainer();
        container.BindInstance<IGameStateManager>(m_states);
        container.BindInstance<IFTUEState>(m_ftue);
        container.BindInstance<IPlayerManager>(m_player);
        InstallRaidServices(container);
        Declare<NarrativeActionWasTakenSignal, PlayerDidTriggerTutorialModalSignal, LobbyDidUpdateSignal,
                InboxDidUpdateSignal, GameStateDidHardResetSignal>();
        // Recording starts before Connect, so toasts shown while connecting are in the list too.
        m_toasts = &Record<ShowUIToastSignal>();
        // Codename returns a reference, so the mock keeps its own copy of the string for that
        // reference to point to.
        ON_CALL(m_player, Codename()).WillByDefault(testing::ReturnRefOfCopy(std::string(CODENAME)));
        m_account = Connect();
        // The account exists on the server only after Connect, so its name and robots are filled
        // in from here on.
        Sandbox::Account& account = *GetServer().GetAccount(m_account);
        account.Get<Protos::Player::ClientPlayerProto>().Codename = CODENAME;
        Sandbox::StockRobots(GetServer(), account);
        // HomeRaid reads what is stocked here and could not be called earlier.
        Sandbox::Raids::Stock(GetServer());
        const auto templates = Resolve<CombatGameMasterTemplates>();
        // The client's combat templates have to know the robot and the enemies; their IDs are
        // COMBAT_ followed by the character's enum name.
        templates->AddOrUpdateCharacter("COMBAT_CHARACTER_KESTRIN", {.Character = ROBOT});
        for (Character enemy : {Character::CHARACTER_NOCTURI_SOLDIER, Character::CHARACTER_NOCTURI_HACKER,
                                Character::CHARACTER_NOCTURI_TACTICIAN})
            templates->AddOrUpdateCharacter("COMBAT_" + Engine::EnumName(enemy), {.Character = enemy});
        Follow();
        m_matchmaking = Resolve<MatchmakingManager>();
        m_raids = Resolve<RaidManager>();
        m_sessions = Resolve<CombatSessionManager>();
        m_queue = Resolve<CombatUpdateQueue>();
    }

    /// The client's clock takes the server's.
    void Follow() { ServerTime::SetUTCNow(GetServer().Now()); }
    // Moves both clocks together. Advancing the server alone would leave the client judging raid
    // times by the old hour.
    void Advance(double seconds)
    {
        GetServer().AdvanceClock(Duration::FromSeconds(seconds));
        Follow();
    }

    /// The raid of the home region, as the map has it.
    MapRaidData HomeRaid() { return HomeRaidOn(GetServer()); }

    /// Sends through the callback-taking operation and runs until its answer.
    template <class Result, class Operation>
    Result Await(Operation operation)
    {
        std::optional<Result> answer;
        operation(LobbyCallback<Result>(Unowned([&](const Result& result) { answer = result; })));
        EXPECT_TRUE(RunUntil([&] { return answer.has_value(); }));
        return *answer;
    }

    JoinLobbyResult JoinPublic()
    {
        const MapRaidData raid = HomeRaid();
        return Await<JoinLobbyResult>(
            [&](auto callback) { m_matchmaking->JoinPublicLobby(ROBOT, raid.RegionInfo, std::move(callback)); });
    }

    /// What the playback does with each queued message, at once.
    void Play()
    {
        // Ends when the queue hands out an empty message, so everything queued at that moment has
        // been applied.
        while (const CombatUpdateQueue::Message message = m_queue->TryDequeue()) {
            m_sessions->SetLogs(*message);
            m_sessions->SetPlayerStates(message);
            // The state comes last, so when SessionState() changes, the logs and players of the
            // same message are already in place.
            m_sessions->SetState(*message);
        }
    }

    bool PlayUntil(const std::function<bool()>& condition, double seconds = 60)
    {
        return RunUntil(
            [&] {
                // Drains the queue before every check; with no playback running, the condition
                // could otherwise wait for a state that is never applied.
                Play();
                return condition();
            },
            seconds);
    }

    using State = Protos::CombatV2::CombatV2Proto_CombatState;
    // UNSET stands for having no session, which lets tests ask at any time without touching a
    // missing one.
    State SessionState() const { return m_sessions->IsInSession() ? m_sessions->Session()->State() : State::UNSET; }

    /// The card in hand when it can be paid, else a recharge; on to the player's next turn or the end.
    void Fight()
    {
        // The limit of 80 turns stops a fight that never finishes, so returning does not by itself
        // prove that the combat ended. Outside PICK_MOVE the loop does nothing.
        for (int turn = 0; turn < 80 && SessionState() == State::PICK_MOVE; ++turn) {
            // A copy of the player as the turn begins, so the choice below does not shift while
            // messages are applied.
            const CombatPlayer player = *m_sessions->Session()->GetNonNPCPlayer(0);
            const auto& hand = player.Character.Deck.CurrentCard;
            // Energy equal to the cost is enough: with 3 energy a card costing 3 is played and one
            // costing 4 leads to a recharge, as does an empty hand.
            if (hand && player.Character.Stats.Energy >= hand->EnergyCost())
                Resolve<ICombatManager>()->UseCard({});
            else
                Resolve<ICombatManager>()->Recharge({});
            // First wait for the move to leave PICK_MOVE; without this the next wait would be met
            // at once by the turn just played.
            ASSERT_TRUE(PlayUntil([&] { return SessionState() != State::PICK_MOVE; }));
            ASSERT_TRUE(
                PlayUntil([&] { return SessionState() == State::PICK_MOVE || SessionState() == State::END_COMBAT; }));
        }
    }

    TestGameStates m_states;
    FixedFTUEState m_ftue;
    // NiceMock keeps calls without an expectation quiet, as these tests care about the codename
    // and not about how often the manager is asked.
    testing::NiceMock<MockPlayerManager> m_player;
    std::string m_account;
    Ref<MatchmakingManager> m_matchmaking;
    Ref<RaidManager> m_raids;
    Ref<CombatSessionManager> m_sessions;
    Ref<CombatUpdateQueue> m_queue;
    // Null until the constructor starts recording; tests clear the list to count the toasts of a
    // single step.
    std::vector<ShowUIToastSignal>* m_toasts = nullptr;
};

} // namespace Tavro
