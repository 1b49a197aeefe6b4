/*
 * Runs raids from the lobby to the rewards: players gather in a lobby, start the raid with a pass,
 * beat its floors in order and collect the loot once. RaidWorld holds what the calls share: the
 * raids by region id, the lobbies by their joined id, and each account's standing by raid id. No
 * timer drives a lobby; its ready flags and its start are brought up to date by Advance, when a
 * reply is built or a raid is started. The functions of Raids give the map and the fights their
 * view of the same state. Stock has to run before a raid can be found, and Apply and FloorOf see
 * to that.
 */
#include "sandbox/server/features/raid/Raids.h"

#include "engine/base/Enum.h"
#include "protocol/core/Rpc.h"
#include "protocol/emote/EmoteRpc.h"
#include "protocol/map/MapObjectDetails.h"
#include "protocol/matchmaking/MatchmakingRpc.h"
#include "protocol/platform/NotificationClient.h"
#include "protocol/player/Avatar.h"
#include "protocol/player/ClientPlayer.h"
#include "protocol/raid/RaidRpc.h"
#include "protocol/social/Notification.h"
#include "sandbox/device/DeviceLocation.h"
#include "sandbox/server/features/characters/CharacterLoadouts.h"
#include "sandbox/server/features/core/TemplateCatalog.h"
#include "sandbox/server/features/inventory/Inventory.h"
#include "sandbox/server/features/map/MapObjects.h"
#include "sandbox/server/features/social/Friends.h"
#include "sandbox/server/features/socialmodule/Inbox.h"

#include <algorithm>
#include <cmath>

namespace Sandbox {
namespace {

namespace Matchmaking = Protos::Matchmaking;
namespace Raid = Protos::Raid;
namespace CombatV2 = Protos::CombatV2;
using Character = Protos::Common::Character;
using Method = Protos::Method;

// Must not be 0, because StandingOf takes a RaidId of 0 for a standing that is not set up yet.
constexpr int64_t RAID_ID = 9001;
constexpr int64_t MINUTE_MS = 60'000;
/// What the raid's end gives: the player's XP and Quorite.
constexpr int32_t RAID_WIN_XP = 600;
constexpr int32_t RAID_WIN_QUORITE = 120;
constexpr int32_t RAID_LOSS_XP = 100;
/// The raid settings' template, which the base templates add.
constexpr const char* RAID_SETTINGS_TEMPLATE = "RAID_SETTINGS";

/// The floors: two Nocturi, then a boss stronger than both.
struct FloorSpec {
    Character character;
    Raid::RaidEnemyType type;
};
// The order here is the order of the fights: Stock copies the floors one by one, and
// DefeatedEnemyCount is the index of the next one.
const FloorSpec FLOORS[] = {
    {Character::CHARACTER_NOCTURI_SOLDIER, Raid::RaidEnemyType::RAID_ENEMY_TYPE_REGULAR},
    {Character::CHARACTER_NOCTURI_HACKER, Raid::RaidEnemyType::RAID_ENEMY_TYPE_REGULAR},
    {Character::CHARACTER_NOCTURI_TACTICIAN, Raid::RaidEnemyType::RAID_ENEMY_TYPE_BOSS},
};

/// The scripted players who fill a public lobby.
const RaidTeammate TEAMMATES[] = {
    {"Wren", Character::CHARACTER_SKARRA, 600, 4, 7, 3},
    {"Osk", Character::CHARACTER_BRENNIC, 520, 9, 5, 2},
};

int64_t NowMs(Call& call)
{
    return call.server.Now().ToUnixMilliseconds();
}

// A lobby lists its players and its owner by this name, not by account id, so Join, Leave and the
// other handlers must all take it from here.
std::string CodenameOf(Call& call)
{
    const std::string& codename = call.account.Get<Protos::Player::ClientPlayerProto>().Codename;
    return codename.empty() ? "Player" : codename;
}

// Joins the numbers without a separator: {0, 4, 2} becomes "042". The key is unambiguous as long
// as each element is a single digit, which is how Join makes the ids.
std::string KeyOf(const std::vector<int32_t>& lobbyId)
{
    return fmt::format("{}", fmt::join(lobbyId, ""));
}

SandboxLobby* FindLobby(RaidWorld& world, const std::vector<int32_t>& lobbyId)
{
    return world.lobbies.TryGet(KeyOf(lobbyId));
}

// Membership goes by account id. The lobby's Players go by name and also list the scripted
// team-mates, who have no account and so are no members in this sense.
bool IsMember(const SandboxLobby& lobby, const std::string& accountId)
{
    return std::ranges::find(lobby.accounts, accountId) != lobby.accounts.end();
}

// A character without a stored loadout gets a bare one that names only the character. Join and
// SetCharacter refuse such a character beforehand, so a lobby entry made by them has the stored
// loadout.
Protos::characterloadout::CharacterLoadoutProto LoadoutOf(Call& call, Character character)
{
    const auto* loadout = call.account.Get<CharacterLoadoutsState>().loadouts.TryGet(int32_t(character));
    return loadout ? *loadout : Protos::characterloadout::CharacterLoadoutProto{.Character = character};
}

/// A member as the others see it: its robot, and its levels when the server knows them.
Matchmaking::PlayerLobbyProfileProto
Profile(const std::string& name, Protos::characterloadout::CharacterLoadoutProto loadout, int32_t level = 0,
        int32_t robotLevel = 0,
        Protos::Player::AvatarPortrait portrait = Protos::Player::AvatarPortrait::AVATAR_PORTRAIT_DEFAULT)
{
    using Track = Protos::Player::PlayerProgressionTrackType;
    Matchmaking::PlayerLobbyProfileProto profile{.Name = name, .CharacterLoadout = loadout};
    auto& summary = profile.PlayerSummary.Mutable();
    summary.PlayerAvatar.Mutable().Portrait = portrait;
    auto& loadouts = summary.CharacterLoadouts.Mutable();
    loadouts.BuddyCharacterExists = true;
    loadouts.BuddyCharacterLoadout.Mutable().Character = loadout.Character;
    // Level 0, the default, stands for unknown: the progression is then left out, instead of
    // showing tracks at level 0.
    if (level > 0) {
        auto& tracks = summary.Progression.Mutable().ProgressionTrack;
        tracks.push_back({.TrackType = Track::PLAYER_PROGRESSION_TRACK_DEFAULT, .Level = level});
        // The robot's track is found by name, the prefix followed by the character's enum name.
        // Where no enumerator matches, only the player's own track is added.
        if (const auto robotTrack = ParseEnum<Track>("PLAYER_PROGRESSION_TRACK_" + EnumName(loadout.Character)))
            tracks.push_back({.TrackType = *robotTrack, .Level = robotLevel});
    }
    return profile;
}

/// The joining player as the others see it, with the levels that the player's own tracks have reached.
Matchmaking::PlayerLobbyProfileProto ProfileOf(Call& call, const std::string& name,
                                               Protos::characterloadout::CharacterLoadoutProto loadout)
{
    using Track = Protos::Player::PlayerProgressionTrackType;
    const auto& tracks = PlayerInventory(call).State().progression;
    // A missing track counts as level 1, and so does a record below 1. The result is thus never 0,
    // which Profile would take for unknown.
    const auto levelOf = [&](std::optional<Track> track) {
        const auto* record = track ? tracks.TryGet(int32_t(*track)) : nullptr;
        return record ? std::max(record->Level, 1) : 1;
    };
    const auto robotTrack = ParseEnum<Track>("PLAYER_PROGRESSION_TRACK_" + EnumName(loadout.Character));
    // The others see the portrait the player chose, as the player's own profile shows it.
    return Profile(name, loadout, levelOf(Track::PLAYER_PROGRESSION_TRACK_DEFAULT), levelOf(robotTrack),
                   ChosenAvatar(PlayerInventory(call).State()).Portrait);
}

// Gives null for a name that is not in the lobby. The pointer leads into the Players vector, so it
// must not be kept across adding or removing a player.
Matchmaking::PlayerLobbyProfileProto* MemberOf(SandboxLobby& lobby, const std::string& name)
{
    auto& players = lobby.lobby.Players;
    const auto found = std::ranges::find(players, name, &Matchmaking::PlayerLobbyProfileProto::Name);
    return found == players.end() ? nullptr : &*found;
}

/// Lets the team-mates get ready by the clock, and sets the start once the lobby's rule says so.
void Advance(SandboxLobby& lobby, int64_t now)
{
    auto& proto = lobby.lobby;
    // A team-mate with 3 readySeconds is ready from 3000 ms after CreationMs. The |= only ever
    // switches the flag on, and a team-mate missing from Players is passed over.
    for (const RaidTeammate& teammate : lobby.teammates)
        if (auto* member = MemberOf(lobby, teammate.codename))
            member->IsReady |= now >= proto.CreationMs + teammate.readySeconds * 1000;
    // Once set, the start stays. Without this return, each poll of a private lobby whose players
    // are all ready would push the start further back.
    if (proto.EventStartMs != 0)
        return;
    // A public lobby starts when its joining time ends, whoever is ready. Its start is therefore
    // set by the first Advance, while the lobby is still waiting, so a start other than 0 does not
    // mean that the raid has begun.
    if (!proto.IsPrivate) {
        proto.EventStartMs = proto.PlayerJoinEndMs;
        return;
    }
    // all_of is also true for an empty list, hence the second condition below: a lobby without
    // players must not start.
    const bool allReady = std::ranges::all_of(proto.Players, &Matchmaking::PlayerLobbyProfileProto::IsReady);
    if (allReady && !proto.Players.empty())
        proto.EventStartMs = now + RaidWorld::PRIVATE_START_MS;
}

/// The lobby as a reply carries it: the emotes after the client's cursor only.
Matchmaking::LobbyProto Reply(SandboxLobby& lobby, int64_t now, int64_t lastEmoteId)
{
    Advance(lobby, now);
    // Advance has run by now, so the copy shows the current ready flags and start. Only the copy's
    // log is trimmed; the lobby keeps the whole log for members whose cursor is older.
    Matchmaking::LobbyProto reply = lobby.lobby;
    std::erase_if(reply.SharedEmoteLog, [&](const auto& entry) { return entry.Id <= lastEmoteId; });
    return reply;
}

// Serves a new public lobby and also a private one that SetPublic opens, which may already hold
// several players. That is why both the name and the free places are checked for each team-mate.
void AddTeammates(SandboxLobby& lobby)
{
    for (const RaidTeammate& teammate : TEAMMATES) {
        if (MemberOf(lobby, teammate.codename) || int32_t(lobby.lobby.Players.size()) >= lobby.lobby.MaxPlayers)
            continue;
        // The script is kept beside the player entry, because Advance needs its readySeconds and
        // TeamOf returns it whole.
        lobby.teammates.push_back(teammate);
        Protos::characterloadout::CharacterLoadoutProto loadout{.Character = teammate.character,
                                                                .Health = float(teammate.health)};
        lobby.lobby.Players.push_back(Profile(teammate.codename, loadout, teammate.level, teammate.robotLevel));
    }
}

// Raids are keyed by the id of the region they stand in, which requests call MapObjectId and
// lobbies PoiId. Gives null for a region without a raid.
const Raid::ClientRaidInfoProto* RaidAt(RaidWorld& world, const std::string& regionId)
{
    return world.raids.TryGet(regionId);
}

// Lobbies

Matchmaking::JoinLobbyOutProto Join(Call& call, const Matchmaking::JoinLobbyProto& request)
{
    using Status = Matchmaking::JoinLobbyOutProto_Result;
    using Params = Matchmaking::JoinLobbyProto::AdditionalParamsTypeOneofCase;
    // Checks the raid's times and the robot first, then finds or makes a lobby, and only then
    // lists the player. A refused request therefore leaves no half-made lobby behind.
    auto world = call.server.State<RaidWorld>();
    const Raid::ClientRaidInfoProto* raid = RaidAt(*world, request.MapObjectId);
    const int64_t now = NowMs(call);
    if (!raid)
        return {.Result = Status::ERROR_EVENT_DOES_NOT_EXIST};
    // The joining time leaves out its first millisecond and includes its last: a request at
    // exactly RaidStartMs is refused, one at exactly RaidClosingMs is accepted.
    if (now <= raid->RaidStartMs)
        return {.Result = Status::ERROR_EVENT_NOT_STARTED};
    if (now > raid->RaidClosingMs)
        return {.Result = Status::ERROR_EVENT_CLOSING};
    if (!call.account.Get<CharacterLoadoutsState>().loadouts.TryGet(int32_t(request.Character)))
        return {.Result = Status::ERROR_INVALID_CHARACTER};
    SandboxLobby* lobby = nullptr;
    switch (request.AdditionalParamsTypeCase()) {
    case Params::None:
    case Params::AnyPublicLobbyParams:
        // A lobby fits if it is public, belongs to this raid, is still open and has a free place;
        // of several, the last one visited is taken. If none fits, the pointer stays null and a
        // new lobby is made below.
        for (auto& [key, open] : world->lobbies)
            if (!open.lobby.IsPrivate && open.lobby.PoiId == request.MapObjectId && now < open.lobby.PlayerJoinEndMs
                && int32_t(open.lobby.Players.size()) < open.lobby.MaxPlayers)
                lobby = &open;
        break;
    case Params::ExistingLobbyParams:
    case Params::RemoteLobbyParams: {
        // The two case labels guarantee that one of the two parameters is present, so the second
        // is read without a check.
        const auto& id = request.ExistingLobbyParams() ? request.ExistingLobbyParams()->LobbyId
                                                       : request.RemoteLobbyParams()->LobbyId;
        lobby = FindLobby(*world, id);
        // An id that belongs to a lobby of another raid is treated as not found. So is a lobby
        // whose start is set, which for a private one happens once everyone in it is ready.
        if (!lobby || lobby->lobby.PoiId != request.MapObjectId || lobby->lobby.EventStartMs != 0)
            return {.Result = Status::ERROR_EXISTING_LOBBY_NOT_FOUND};
        break;
    }
    // A private lobby is made new for each such request, so there is nothing to look for and the
    // pointer stays null.
    case Params::PrivateLobbyParams:
        break;
    default:
        return {.Result = Status::ERROR_INVALID_ADDITIONAL_PARAMS_TYPE};
    }
    if (!lobby) {
        const int32_t number = world->nextLobbyNumber++;
        // One digit for each element, as KeyOf needs it: number 307 becomes {3, 0, 7}.
        const std::vector<int32_t> id{number / 100 % 10, number / 10 % 10, number % 10};
        SandboxLobby& made = world->lobbies[KeyOf(id)];
        // The end of joining is filled in for a private lobby as well, although its start does not
        // depend on it; SetPublic sets a fresh one when it opens the lobby.
        made.lobby = {.LobbyId = id,
                      .PoiId = request.MapObjectId,
                      .PlayerJoinEndMs = now + RaidWorld::PUBLIC_JOIN_MS,
                      .OwnerCodename = CodenameOf(call),
                      .MaxPlayers = RaidWorld::MAX_PLAYERS,
                      .IsPrivate = static_cast<bool>(request.PrivateLobbyParams()),
                      .CreationMs = now};
        // A private lobby stays without scripted players unless its owner opens it with SetPublic.
        if (!made.lobby.IsPrivate)
            AddTeammates(made);
        lobby = &made;
    }
    const std::string codename = CodenameOf(call);
    // A player who is already listed only changes robot, so repeating the request adds no second
    // entry. A new player goes to the front of the list, ahead of the team-mates.
    if (auto* member = MemberOf(*lobby, codename))
        member->CharacterLoadout = LoadoutOf(call, request.Character);
    else
        lobby->lobby.Players.insert(lobby->lobby.Players.begin(),
                                    ProfileOf(call, codename, LoadoutOf(call, request.Character)));
    // The accounts and the Players have to stay in step: SetCharacter and SetReady check the
    // account, then use the player's entry without testing it for null.
    if (!IsMember(*lobby, call.account.Id()))
        lobby->accounts.push_back(call.account.Id());
    // Joining settles the invitation. Otherwise the lobby would show the same player both as
    // present and as still invited.
    std::erase(lobby->lobby.RemotePlayerInvites, codename);
    return {.Result = Status::SUCCESS, .Lobby = Reply(*lobby, now, 0)};
}

/// The lobby that the player is in, or the reason why there is none.
template <class Status>
SandboxLobby* MemberLobby(RaidWorld& world, Call& call, const std::vector<int32_t>& lobbyId, Status& refusal)
{
    // The refusal is written only when null is returned. Each reply has a result enum of its own,
    // so this is a template that asks of the enum only an ERROR_LOBBY_NOT_FOUND.
    SandboxLobby* lobby = FindLobby(world, lobbyId);
    if (!lobby) {
        refusal = Status::ERROR_LOBBY_NOT_FOUND;
        return nullptr;
    }
    // An outsider gets the same answer as for a lobby that does not exist; SetReady tells the two
    // cases apart itself.
    if (!IsMember(*lobby, call.account.Id())) {
        refusal = Status::ERROR_LOBBY_NOT_FOUND;
        return nullptr;
    }
    return lobby;
}

Matchmaking::GetLobbyOutProto Get(Call& call, const Matchmaking::GetLobbyProto& request)
{
    using Status = Matchmaking::GetLobbyOutProto_Result;
    auto world = call.server.State<RaidWorld>();
    Status refusal{};
    SandboxLobby* lobby = MemberLobby(*world, call, request.LobbyId, refusal);
    if (!lobby)
        return {.Result = refusal};
    // The client sends the highest emote id it has seen: after 5, the reply holds the emotes from
    // 6 on.
    return {.Result = Status::SUCCESS, .Lobby = Reply(*lobby, NowMs(call), request.LastSharedEmoteLogEntryId)};
}

Matchmaking::LeaveLobbyOutProto Leave(Call& call, const Matchmaking::LeaveLobbyProto& request)
{
    using Status = Matchmaking::LeaveLobbyOutProto_Result;
    auto world = call.server.State<RaidWorld>();
    SandboxLobby* lobby = FindLobby(*world, request.LobbyId);
    if (!lobby || lobby->lobby.PoiId != request.MapObjectId)
        return {.Result = Status::ERROR_MAP_OBJECT_INVALID_ID};
    // The player is taken out of both lists, by account id here and by codename below. Leaving a
    // second time finds nothing to remove and still succeeds, as long as the lobby stands.
    std::erase(lobby->accounts, call.account.Id());
    std::erase_if(lobby->lobby.Players, [&](const auto& player) { return player.Name == CodenameOf(call); });
    // The team-mates have no account, so the lobby goes with its last real player even though
    // Players still lists them. The lobby pointer is dangling after the erase.
    if (lobby->accounts.empty())
        world->lobbies.erase(KeyOf(request.LobbyId));
    return {.Result = Status::SUCCESS};
}

Matchmaking::SetLobbyCharacterOutProto SetCharacter(Call& call, const Matchmaking::SetLobbyCharacterProto& request)
{
    using Status = Matchmaking::SetLobbyCharacterOutProto_Result;
    auto world = call.server.State<RaidWorld>();
    Status refusal{};
    SandboxLobby* lobby = MemberLobby(*world, call, request.LobbyId, refusal);
    if (!lobby)
        return {.Result = refusal};
    // A start that is merely set does not refuse the change, since a public lobby has one while it
    // is waiting. The robot can be changed until that moment arrives.
    if (lobby->lobby.EventStartMs != 0 && NowMs(call) >= lobby->lobby.EventStartMs)
        return {.Result = Status::ERROR_EVENT_STARTED};
    if (!call.account.Get<CharacterLoadoutsState>().loadouts.TryGet(int32_t(request.Character)))
        return {.Result = Status::ERROR_INVALID_CHARACTER};
    MemberOf(*lobby, CodenameOf(call))->CharacterLoadout = LoadoutOf(call, request.Character);
    return {.Result = Status::SUCCESS, .Lobby = Reply(*lobby, NowMs(call), request.LastSharedEmoteLogEntryId)};
}

Matchmaking::SetLobbyPublicOutProto SetPublic(Call& call, const Matchmaking::SetLobbyPublicProto& request)
{
    using Status = Matchmaking::SetLobbyPublicOutProto_Result;
    auto world = call.server.State<RaidWorld>();
    Status refusal{};
    SandboxLobby* lobby = MemberLobby(*world, call, request.LobbyId, refusal);
    if (!lobby)
        return {.Result = refusal};
    // The owner is the player whose request made the lobby, compared by codename.
    if (lobby->lobby.OwnerCodename != CodenameOf(call))
        return {.Result = Status::ERROR_NOT_LOBBY_OWNER};
    if (lobby->lobby.EventStartMs != 0)
        return {.Result = Status::ERROR_EVENT_STARTED};
    // This has to be cleared before the reply is built: Advance then takes the lobby for a public
    // one and sets its start to the new end of joining.
    lobby->lobby.IsPrivate = false;
    lobby->lobby.PlayerJoinEndMs = NowMs(call) + RaidWorld::PUBLIC_JOIN_MS;
    // The team-mates get ready by the time since creation. Had the lobby been waiting privately
    // for a minute, the old time would make those with a shorter wait ready at once.
    lobby->lobby.CreationMs = NowMs(call);
    AddTeammates(*lobby);
    return {.Result = Status::SUCCESS, .Lobby = Reply(*lobby, NowMs(call), request.LastSharedEmoteLogEntryId)};
}

Matchmaking::SetLobbyPlayerReadyOutProto SetReady(Call& call, const Matchmaking::SetLobbyPlayerReadyProto& request)
{
    using Status = Matchmaking::SetLobbyPlayerReadyOutProto_Result;
    auto world = call.server.State<RaidWorld>();
    Status refusal{};
    SandboxLobby* lobby = MemberLobby(*world, call, request.LobbyId, refusal);
    // MemberLobby gives the same refusal for a missing lobby and for an outsider. Looking the
    // lobby up again shows which it was, as this reply has a result for each.
    if (!lobby)
        return {.Result = refusal == Status::ERROR_LOBBY_NOT_FOUND && FindLobby(*world, request.LobbyId)
                              ? Status::ERROR_NOT_PART_OF_LOBBY
                              : refusal};
    // Readiness decides the start of private lobbies only; public ones go by the clock.
    if (!lobby->lobby.IsPrivate)
        return {.Result = Status::ERROR_NOT_PRIVATE_LOBBY};
    if (lobby->lobby.EventStartMs != 0)
        return {.Result = Status::ERROR_EVENT_STARTED};
    // If this was the last player to get ready, the Advance within Reply sets the start
    // PRIVATE_START_MS from now, and this very reply already shows it.
    MemberOf(*lobby, CodenameOf(call))->IsReady = true;
    return {.Result = Status::SUCCESS, .Lobby = Reply(*lobby, NowMs(call), request.LastSharedEmoteLogEntryId)};
}

/// The cell region that the sandbox's raids stand in.
Protos::Map::ClientMapObjectProto HomeRegion()
{
    // Stock files the raid under this region's id and SendInviteNotice compares a lobby's region
    // with it, so both have to get the region from here.
    return MapObjects::RegionAt(DeviceLocation::Home().Latitude, DeviceLocation::Home().Longitude);
}

/// Puts the invitation into the invitee's inbox, naming the inviter, the lobby and the raid's place, until the raid
/// closes. A codename of no account (such as a scripted friend's) gets none.
void SendInviteNotice(Call& call, RaidWorld& world, const SandboxLobby& lobby, const std::string& codename)
{
    using Variable = Protos::Social::NotificationVariable;
    const std::optional<std::string> invitee = AccountNamed(call.server, codename, call.account.Id());
    const Raid::ClientRaidInfoProto* raid = RaidAt(world, lobby.lobby.PoiId);
    Protos::Map::ClientMapObjectProto region = HomeRegion();
    // The notice needs an account, a standing raid and the lobby's region, and only the home
    // region can be rebuilt here. If one is missing, nothing is sent and nothing reported: the
    // invitation still succeeds, and the codename stays in the lobby's list of invites.
    if (!invitee || !raid || region.Id != lobby.lobby.PoiId)
        return;
    // The raid must be filled in before the region is copied into the details below; a later
    // change would not reach the copy.
    region.MutableGameRegion().Raid.Mutable().RaidInfo = *raid;
    Protos::Map::ClientMapObjectDetailsProto details{.Id = region.Id, .Center = region.Center};
    details.SetGameRegion({.ClientGameRegion = region.GameRegion().OrDefault()});
    const Protos::Social::RaidLobbyInviteProto invite{.MapObjectDetails = std::move(details), .Lobby = lobby.lobby};
    const int64_t now = NowMs(call);
    // The time is part of the notice's id, so a second invitation of the same player to the same
    // lobby gets an id of its own. The lobby travels as bytes and shows its state at the time of
    // inviting, not later changes.
    Inbox::Post(
        *call.server.GetAccount(*invitee),
        {.NotificationId = fmt::format("raid-invite-{}-{}-{}", KeyOf(lobby.lobby.LobbyId), codename, now),
         .Category = EnumName(Protos::Social::Notification::NOTIFICATION_RAID_LOBBY_INVITE),
         .CreateTimestampMs = now,
         .Variables = {{.Name = EnumName(Variable::NOTIFICATION_VARIABLE_CODENAME), .Literal = CodenameOf(call)},
                       {.Name = EnumName(Variable::NOTIFICATION_VARIABLE_RAID_LOBBY_INVITE_PROTO),
                        .ByteValue = invite.ToBytes()}},
         .ExpireTimeMs = raid->RaidClosingMs});
}

Matchmaking::InvitePlayerToLobbyOutProto Invite(Call& call, const Matchmaking::InvitePlayerToLobbyProto& request)
{
    using Status = Matchmaking::InvitePlayerToLobbyOutProto_Result;
    auto world = call.server.State<RaidWorld>();
    SandboxLobby* lobby = FindLobby(*world, request.LobbyId);
    if (!lobby)
        return {.Result = Status::ERROR_LOBBY_NOT_FOUND};
    if (!IsMember(*lobby, call.account.Id()))
        return {.Result = Status::ERROR_NOT_PART_OF_LOBBY};
    if (lobby->lobby.EventStartMs != 0 && NowMs(call) >= lobby->lobby.EventStartMs)
        return {.Result = Status::ERROR_EVENT_STARTED};
    if (request.Codename.empty())
        return {.Result = Status::ERROR_PLAYER_TO_INVITE_NOT_FOUND};
    // Invitations reserve no place. Only players who are in the lobby count, so more can be
    // invited than will fit, and Join settles who gets in.
    if (int32_t(lobby->lobby.Players.size()) >= lobby->lobby.MaxPlayers)
        return {.Result = Status::ERROR_LOBBY_FULL};
    auto& invites = lobby->lobby.RemotePlayerInvites;
    // The codename is listed once, but the notice below goes out on each request, so inviting
    // again reminds the player.
    if (std::ranges::find(invites, request.Codename) == invites.end())
        invites.push_back(request.Codename);
    SendInviteNotice(call, *world, *lobby, request.Codename);
    return {.Result = Status::SUCCESS, .Lobby = Reply(*lobby, NowMs(call), request.LastSharedEmoteLogEntryId)};
}

Matchmaking::CheckDailyPassOutProto CheckDailyPass(Call& call, const Matchmaking::CheckDailyPassProto& request)
{
    using Status = Matchmaking::CheckDailyPassOutProto_Result;
    using PassStatus = Matchmaking::DailyPassStatus;
    if (request.PassType != Matchmaking::DailyPassType::DAILY_PASS_TYPE_RAID)
        return {.Result = Status::ERROR_INVALID_PASS_TYPE};
    auto world = call.server.State<RaidWorld>();
    const int64_t* usedUntil = world->dailyPassUsedUntil.TryGet(call.account.Id());
    const int64_t now = NowMs(call);
    // This only looks at the pass; Pay is what uses it. The comparison matches the one in Pay, so
    // the pass is free again at exactly the stored time. PassAvailableMs is that time, or now if
    // the pass is free already.
    if (usedUntil && now < *usedUntil)
        return {.Result = Status::SUCCESS,
                .PassStatus = PassStatus::DAILY_PASS_STATUS_UNAVAILABLE,
                .PassAvailableMs = *usedUntil};
    return {.Result = Status::SUCCESS, .PassStatus = PassStatus::DAILY_PASS_STATUS_AVAILABLE, .PassAvailableMs = now};
}

Protos::Emote::SendLobbyEmoteOutProto SendEmote(Call& call, const Protos::Emote::SendLobbyEmoteProto& request)
{
    using Status = Protos::Emote::SendLobbyEmoteOutProto_Status;
    auto world = call.server.State<RaidWorld>();
    SandboxLobby* lobby = FindLobby(*world, request.LobbyId);
    if (!lobby)
        return {.Status = Status::ERROR_LOBBY_NOT_FOUND};
    if (!IsMember(*lobby, call.account.Id()))
        return {.Status = Status::ERROR_NOT_PART_OF_LOBBY};
    // All lobbies share one counter, so the ids in one lobby rise but can have gaps, such as 4 and
    // then 7. The client's cursor depends only on their rising.
    lobby->lobby.SharedEmoteLog.push_back({.SenderCodename = CodenameOf(call),
                                           .Id = world->nextEmoteId++,
                                           .Emote = request.Emote,
                                           .ReceiverCodename = request.ReceiverCodename});
    return {.Status = Status::SUCCESS, .Lobby = Reply(*lobby, NowMs(call), request.LastSharedEmoteLogEntryId)};
}

/// The emotes that the pickers offer, with their pictures.
void AddEmoteTemplates(TemplateCatalog& catalog)
{
    using Emote = Protos::Emote::EmoteType;
    const std::pair<Emote, const char*> EMOTES[] = {
        {Emote::EMOTE_TYPE_GOOD, "Good"},
        {Emote::EMOTE_TYPE_BAD, "Bad"},
        {Emote::EMOTE_TYPE_EXCLAMATION, "Exclamation"},
        {Emote::EMOTE_TYPE_CONFUSED, "Confused"},
        {Emote::EMOTE_TYPE_ANGRY, "Angry"},
        {Emote::EMOTE_TYPE_READY_UP, "ReadyUp"},
        {Emote::EMOTE_TYPE_CONGRATULATE, "Congratulate"},
        {Emote::EMOTE_TYPE_WAVE, "Wave"},
    };
    // The key comes from the enum's name and the prefab from the picture's: "Wave" gives the
    // prefab "EmoteWave" in the bundle "ui/raids".
    for (const auto& [emote, picture] : EMOTES)
        catalog.Set("EMOTE_" + EnumName(emote), &TemplateCatalog::Template::SetClientEmoteAssetTemplate,
                    {.Enabled = true,
                     .Emote = emote,
                     .AssetBundleName = "ui/raids",
                     .PrefabName = std::string("Emote") + picture});
}

// Raids

RaidStanding& StandingOf(RaidWorld& world, Call& call, const Raid::ClientRaidInfoProto& raid)
{
    // Indexing creates the standing on first use, even when the player has only seen the raid on
    // the map. A RaidId of 0 marks it as new and gives it the full number of auto-revives; later
    // calls leave it alone, so that spent ones do not come back.
    RaidStanding& standing = world.standings[call.account.Id()][raid.RaidId];
    if (standing.metadata.RaidId == 0)
        standing.metadata = {.RaidId = raid.RaidId, .AutoRevivesRemaining = RaidWorld::AUTO_REVIVES};
    return standing;
}

/// Spends the daily pass, or else a raid pass from the bag.
bool Pay(RaidWorld& world, Call& call)
{
    const int64_t now = NowMs(call);
    const int64_t* usedUntil = world.dailyPassUsedUntil.TryGet(call.account.Id());
    // The daily pass goes first, so the bag is touched only while that pass is used up.
    if (!usedUntil || now >= *usedUntil) {
        // The 24 hours count from the moment of use, not from midnight: a pass used at 18:00 is
        // free again at 18:00 the next day.
        world.dailyPassUsedUntil[call.account.Id()] = now + 24 * 60 * MINUTE_MS;
        return true;
    }
    PlayerInventory inventory(call);
    // The raid pass that the shop sells and the pre-raid screen counts.
    return inventory.TakeItems(Protos::Item::ItemType::ITEM_PASS, 1);
}

Raid::StartRaidOutProto Start(Call& call, const Raid::StartRaidProto& request)
{
    using Status = Raid::StartRaidOutProto_Result;
    auto world = call.server.State<RaidWorld>();
    const Raid::ClientRaidInfoProto* raid = RaidAt(*world, request.MapObjectId);
    if (!raid)
        return {.Result = Status::ERROR_MAP_OBJECT_INVALID_ID};
    const int64_t now = NowMs(call);
    // A raid ends after it closes, so the later limit is tested first. The other way round, a raid
    // that is over would be reported as merely closing.
    if (now > raid->RaidEndMs)
        return {.Result = Status::ERROR_RAID_EXPIRED};
    if (now > raid->RaidClosingMs)
        return {.Result = Status::ERROR_RAID_CLOSING};
    SandboxLobby* lobby = FindLobby(*world, request.LobbyId);
    if (!lobby || !IsMember(*lobby, call.account.Id()))
        return {.Result = Status::ERROR_INVALID_LOBBY_ID};
    if (lobby->lobby.PoiId != request.MapObjectId)
        return {.Result = Status::ERROR_LOBBY_TIED_TO_DIFFERENT_MAP_OBJECT_ID};
    // The lobby may not have been polled for a while, so its start is worked out now. For a
    // private lobby that gets its start only here, that time lies PRIVATE_START_MS ahead, and the
    // request is refused as too early.
    Advance(*lobby, now);
    if (lobby->lobby.EventStartMs == 0 || now < lobby->lobby.EventStartMs)
        return {.Result = Status::ERROR_LOBBY_STILL_WAITING_FOR_PLAYERS};
    if (request.CombatCharacterTemplateId.empty())
        return {.Result = Status::ERROR_INVALID_COMBAT_CHARACTER_TEMPLATE_ID};
    RaidStanding& standing = StandingOf(*world, call, *raid);
    if (standing.metadata.CollectedRewards)
        return {.Result = Status::ERROR_PLAYER_ALREADY_COLLECTED_REWARDS};
    bool passUsed = false;
    // Paying comes after all the other checks, so a refused start costs no pass. The Paid flag
    // keeps a second start of the same raid from costing another one.
    if (!standing.metadata.Paid) {
        if (!Pay(*world, call))
            return {.Result = Status::ERROR_PASS_REQUIRED};
        standing.metadata.Paid = true;
        passUsed = true;
    }
    // Starting again, as after a lost connection, goes on where the raid stands.
    standing.hasStarted = true;
    // FloorOf later reads the robot from the standing, and TeamOf the lobby. Starting again with
    // another robot or lobby therefore takes effect from the next look-up on.
    standing.characterTemplate = request.CombatCharacterTemplateId;
    standing.metadata.PoiId = request.MapObjectId;
    standing.metadata.LobbyId = request.LobbyId;
    standing.metadata.RaidState = Raid::RaidState::RAID_STATE_START_COMBAT;
    return {.Result = Status::SUCCESS, .RaidInfo = *raid, .RaidMetadata = standing.metadata, .PassUsed = passUsed};
}

Raid::GetRaidDetailsOutProto Details(Call& call, const Raid::GetRaidDetailsProto& request)
{
    using Status = Raid::GetRaidDetailsOutProto_Result;
    auto world = call.server.State<RaidWorld>();
    const Raid::ClientRaidInfoProto* raid = RaidAt(*world, request.MapObjectId);
    if (!raid)
        return {.Result = Status::ERROR_MAP_OBJECT_INVALID_ID};
    // The region alone finds the raid; comparing the id as well turns away a request that means
    // another raid in the same region.
    if (raid->RaidId != request.RaidId)
        return {.Result = Status::ERROR_INVALID_RAID_ID};
    return {.Result = Status::SUCCESS, .RaidInfo = *raid, .RaidMetadata = StandingOf(*world, call, *raid).metadata};
}

Raid::GetRaidRewardsOutProto Rewards(Call& call, const Raid::GetRaidRewardsProto& request)
{
    using Status = Raid::GetRaidRewardsOutProto_Result;
    auto world = call.server.State<RaidWorld>();
    const Raid::ClientRaidInfoProto* raid = RaidAt(*world, request.MapObjectId);
    if (!raid)
        return {.Result = Status::ERROR_MAP_OBJECT_INVALID_ID};
    if (raid->RaidId != request.RaidId)
        return {.Result = Status::ERROR_INVALID_RAID_ID};
    RaidStanding& standing = StandingOf(*world, call, *raid);
    // Starting is enough to ask for rewards. A player who asks before the last floor is beaten
    // ends the raid as a loss.
    if (!standing.hasStarted)
        return {.Result = Status::ERROR_INVALID_RAID_STATE};
    // A repeated request succeeds without loot, so a client that missed the first reply gets no
    // error and the loot is granted just once.
    if (standing.metadata.CollectedRewards)
        return {.Result = Status::SUCCESS, .AlreadyReceivedRewards = true};
    // This closes the raid for the player: from now on Start refuses it with
    // ERROR_PLAYER_ALREADY_COLLECTED_REWARDS.
    standing.metadata.CollectedRewards = true;
    standing.metadata.RaidState = Raid::RaidState::RAID_STATE_END_RAID;
    // With the three floors, 3 defeated enemies are a win, worth 600 XP and 120 Quorite. With 2 or
    // fewer it is a loss, worth 100 XP and no Quorite.
    const bool won = standing.metadata.DefeatedEnemyCount >= int32_t(raid->Enemy.size());
    Protos::Common::LootProto loot;
    loot.LootItem.emplace_back(Protos::Common::LootItemProto{.Count = won ? RAID_WIN_XP : RAID_LOSS_XP})
        .SetXpTrack(Protos::Player::PlayerProgressionTrackType::PLAYER_PROGRESSION_TRACK_DEFAULT);
    if (won)
        loot.LootItem.emplace_back(Protos::Common::LootItemProto{.Count = RAID_WIN_QUORITE})
            .SetQuorite(Protos::Common::QuoriteType::QUORITE_PURE);
    PlayerInventory inventory(call);
    // The reply carries what Grant returns and not the list built above, so the client sees the
    // loot as the inventory booked it.
    Raid::RaidRewardsProto rewards{.Result = won ? Raid::RaidRewardsProto_RaidResult::WIN
                                                 : Raid::RaidRewardsProto_RaidResult::LOSE,
                                   .Loot = inventory.Grant(loot)};
    return {.Result = Status::SUCCESS, .Rewards = rewards};
}

const Server::Feature RAIDS([](Server& server) {
    AddEmoteTemplates(*server.State<TemplateCatalog>());
    server.On<Method::JOIN_LOBBY>(&Join);
    server.On<Method::GET_LOBBY>(&Get);
    server.On<Method::LEAVE_LOBBY>(&Leave);
    server.On<Method::SET_LOBBY_CHARACTER>(&SetCharacter);
    server.On<Method::SET_LOBBY_PUBLIC>(&SetPublic);
    server.On<Method::SET_LOBBY_PLAYER_READY>(&SetReady);
    server.On<Method::INVITE_PLAYER_TO_LOBBY>(&Invite);
    server.On<Method::CHECK_DAILY_PASS>(&CheckDailyPass);
    server.On<Method::SEND_LOBBY_EMOTE>(&SendEmote);
    server.On<Method::START_RAID>(&Start);
    server.On<Method::GET_RAID_DETAILS>(&Details);
    server.On<Method::GET_RAID_REWARDS>(&Rewards);
});

} // namespace

void Raids::Stock(Server& server)
{
    auto world = server.State<RaidWorld>();
    // Apply and FloorOf call this each time, and only the first call does anything. The raid's
    // times are therefore relative to that first call, not to the start of the server.
    if (world->isStocked)
        return;
    world->isStocked = true;
    const int64_t now = server.Now().ToUnixMilliseconds();
    const Protos::Map::ClientMapObjectProto home = HomeRegion();
    // The raid is made as if already under way. It began 10 minutes ago, so Join accepts players
    // at once; it closes in 110 minutes and ends an hour after that.
    Raid::ClientRaidInfoProto raid{
        .RaidId = RAID_ID,
        .RaidStartMs = now - 10 * MINUTE_MS,
        .RaidClosingMs = now + 110 * MINUTE_MS,
        .RaidEndMs = now + 170 * MINUTE_MS,
        .RaidDisplayInfo = Raid::RaidDisplayInfoProto{.RaidDifficulty = Raid::RaidDifficulty::RAID_DIFFICULTY_3},
        .RaidCreationMs = now - 60 * MINUTE_MS,
        .RaidTemplateId = Raid::RaidTemplateId::RAID_1};
    // The enemy ids are the raid's id times ten plus the floor, counted from 1: 90011, 90012 and
    // 90013. FloorOf compares them with the id that the fight names.
    for (size_t index = 0; index < std::size(FLOORS); ++index)
        raid.Enemy.push_back({.RaidEnemyId = RAID_ID * 10 + int64_t(index) + 1,
                              .Character = FLOORS[index].character,
                              .EnemyType = FLOORS[index].type,
                              .CombatCharacterTemplateId = "COMBAT_" + EnumName(FLOORS[index].character)});
    world->raids[home.Id] = raid;
}

void Raids::Apply(Call& call, Protos::Map::ClientMapObjectProto& region)
{
    Stock(call.server);
    auto world = call.server.State<RaidWorld>();
    const Raid::ClientRaidInfoProto* raid = RaidAt(*world, region.Id);
    // A region without a raid, or a map object that is no game region, is left as it came.
    if (!raid || !region.GameRegion())
        return;
    const RaidStanding& standing = StandingOf(*world, call, *raid);
    auto& onMap = region.MutableGameRegion().Raid.Mutable();
    onMap.RaidInfo = *raid;
    onMap.PlayerMetadata =
        Protos::Map::ClientRaidMapObjectPlayerMetadataProto{.HasPaid = standing.metadata.Paid,
                                                            .HasCollectedRewards = standing.metadata.CollectedRewards,
                                                            .CanGetRaidDetails = standing.hasStarted};
    // The scripted team-mates of the raid's public lobbies wait in its region from the lobby's opening to its start.
    const int64_t now = NowMs(call);
    int64_t& social = region.MutableGameRegion().LastOtherPlayerSocialActivityMs;
    for (const auto& [key, lobby] : world->lobbies) {
        const auto& proto = lobby.lobby;
        // Only lobbies that are or have become public have team-mates, so a private one leaves no
        // trace on the map. A creation time still ahead of the clock is passed over.
        if (lobby.teammates.empty() || proto.PoiId != region.Id || proto.CreationMs > now)
            continue;
        // Until Advance has set the start, the end of joining stands in for it, which is the value
        // Advance will choose for a public lobby.
        const int64_t start = proto.EventStartMs != 0 ? proto.EventStartMs : proto.PlayerJoinEndMs;
        // The time moves with the clock while the lobby waits and then stops at its start: a lobby
        // that started at 12:05 still gives 12:05 at 12:30. The maximum keeps a later time from
        // the region itself or from another lobby.
        social = std::max(social, std::min(now, start));
    }
}

Raids::Floor Raids::FloorOf(Call& call, const CombatV2::JoinNpcCombatV2Proto_RaidParamsProto& params)
{
    using Status = CombatV2::JoinNpcCombatV2OutProto_Result;
    Stock(call.server);
    auto world = call.server.State<RaidWorld>();
    Floor floor;
    for (auto& [regionId, raid] : world->raids) {
        if (raid.RaidId != params.RaidId)
            continue;
        const RaidStanding& standing = StandingOf(*world, call, raid);
        const size_t next = size_t(standing.metadata.DefeatedEnemyCount);
        // The floors are fought strictly in order: after one win only enemy 90012 is accepted. A
        // floor already beaten, one further on and a raid already won all get the same refusal.
        // The size has to be tested before the index is used.
        if (!standing.hasStarted || next >= raid.Enemy.size() || raid.Enemy[next].RaidEnemyId != params.RaidEnemyId) {
            floor.refusal = Status::ERROR_INVALID_RAID_ENEMY_ID;
            return floor;
        }
        floor.enemy = raid.Enemy[next];
        floor.playerTemplate = standing.characterTemplate;
        return floor;
    }
    // Reached only if no raid has the id. The caller has to look at the refusal first, since the
    // enemy and the robot are filled in only on success.
    floor.refusal = Status::ERROR_INVALID_RAID_ID;
    return floor;
}

// To be called once for each fight that ended: each win reported here moves the raid on by one
// floor, whichever enemy the parameters name.
void Raids::OnFloorEnded(Call& call, const CombatV2::JoinNpcCombatV2Proto_RaidParamsProto& params,
                         CombatV2::CombatV2Proto_CombatResult result, CombatV2::CombatRewardsV2Proto& rewards)
{
    auto world = call.server.State<RaidWorld>();
    for (auto& [regionId, raid] : world->raids) {
        if (raid.RaidId != params.RaidId)
            continue;
        RaidStanding& standing = StandingOf(*world, call, raid);
        standing.metadata.RaidState = Raid::RaidState::RAID_STATE_END_COMBAT;
        // A fight that was not won leaves the count alone, so FloorOf offers the same enemy again.
        if (result != CombatV2::CombatV2Proto_CombatResult::COMBAT_RESULT_WIN)
            return;
        // After the increment the count is the index of the next floor: 1 after the first win,
        // which is the second enemy. After the boss it equals the number of floors, and the
        // rewards name no further enemy.
        const size_t next = size_t(++standing.metadata.DefeatedEnemyCount);
        if (next >= raid.Enemy.size())
            return;
        rewards.NextRaidEnemyId = raid.Enemy[next].RaidEnemyId;
        rewards.NextRaidCombatStartMs = NowMs(call) + RaidWorld::NEXT_FLOOR_MS;
    }
}

// Gives 0 for a codename that is not one of the scripted team-mates, such as a real player's.
int32_t Raids::TeammateHealth(std::string_view codename)
{
    const auto found = std::ranges::find(TEAMMATES, codename, &RaidTeammate::codename);
    return found == std::end(TEAMMATES) ? 0 : found->health;
}

std::vector<RaidTeammate> Raids::TeamOf(Call& call, const CombatV2::JoinNpcCombatV2Proto_RaidParamsProto& params)
{
    auto world = call.server.State<RaidWorld>();
    for (auto& [regionId, raid] : world->raids) {
        if (raid.RaidId != params.RaidId)
            continue;
        // This is the lobby named in the player's last start. Before a start there is none, and
        // Leave may have erased it since; the team is then empty. The caller gets a copy, which
        // stays valid when the lobby goes.
        const SandboxLobby* lobby = FindLobby(*world, StandingOf(*world, call, raid).metadata.LobbyId);
        return lobby ? lobby->teammates : std::vector<RaidTeammate>{};
    }
    return {};
}

std::vector<std::string> Raids::TeammatesOf(Call& call, const CombatV2::JoinNpcCombatV2Proto_RaidParamsProto& params)
{
    std::vector<std::string> codenames;
    for (const RaidTeammate& teammate : TeamOf(call, params))
        codenames.push_back(teammate.codename);
    return codenames;
}

// For a player who has not started yet, StandingOf makes the standing, so the answer is the full
// number. The 0 stands for an unknown raid as well as for none left.
int32_t Raids::AutoRevivesOf(Call& call, const CombatV2::JoinNpcCombatV2Proto_RaidParamsProto& params)
{
    auto world = call.server.State<RaidWorld>();
    for (auto& [regionId, raid] : world->raids)
        if (raid.RaidId == params.RaidId)
            return StandingOf(*world, call, raid).metadata.AutoRevivesRemaining;
    return 0;
}

std::optional<int32_t> Raids::TakeAutoRevive(Call& call, const CombatV2::JoinNpcCombatV2Proto_RaidParamsProto& params,
                                             int32_t maximumHealth)
{
    const std::optional<TemplateCatalog::Template> settings =
        call.server.State<TemplateCatalog>()->TryGet(RAID_SETTINGS_TEMPLATE);
    // Without the template, or if it holds no raid settings, the share is 0. The health then comes
    // out as 0 too, which switches auto-revives off.
    const float share = settings && settings->ClientRaidSettingsTemplate()
                            ? settings->ClientRaidSettingsTemplate()->AutoRevivePercentage
                            : 0;
    auto world = call.server.State<RaidWorld>();
    for (auto& [regionId, raid] : world->raids) {
        if (raid.RaidId != params.RaidId)
            continue;
        RaidStanding& standing = StandingOf(*world, call, raid);
        // The share is used as a fraction, not as a number out of 100: 0.5 of 605 gives 302,
        // rounded down.
        const auto health = int32_t(std::floor(float(maximumHealth) * share));
        // With no enemy defeated the player is still on the first floor, where there is no
        // auto-revive. A health below 1 is refused as well, since the player would come back with
        // none.
        if (!standing.hasStarted || standing.metadata.DefeatedEnemyCount == 0
            || standing.metadata.AutoRevivesRemaining < 1 || health < 1)
            return std::nullopt;
        // Counted down only when every condition holds, so a refused request costs nothing. The
        // health is just returned; applying it is up to the caller.
        --standing.metadata.AutoRevivesRemaining;
        return health;
    }
    return std::nullopt;
}

} // namespace Sandbox
