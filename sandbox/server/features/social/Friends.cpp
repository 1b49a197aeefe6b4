/*
 * Keeps each account's friends, friend code and pending invites, and answers the social requests
 * that read or change them. Handlers reach the caller's lists through one accessor, which fills in
 * the scripted friends on first use, and then change the other account's lists to match, so an
 * invite or friendship between two accounts stands on both sides. Scripted players come from
 * constant tables and are looked up before real accounts whenever a name or profile is needed.
 * Profiles for search results, friend details and invite lists go through one builder, so both
 * kinds of player have the same shape. A phone's push token is kept here too, apart from the
 * friend state.
 */
#include "sandbox/server/features/social/Friends.h"

#include "engine/reflect/TypeBuilder.h"
#include "protocol/Protos.h"
#include "protocol/platform/NotificationClient.h"
#include "protocol/platform/PlatformSocial.h"
#include "protocol/platform/SocialAction.h"
#include "protocol/player/Avatar.h"
#include "protocol/player/ClientPlayer.h"
#include "protocol/social/ClientSocial.h"
#include "sandbox/server/features/characters/CharacterLoadouts.h"
#include "sandbox/server/features/characters/Robots.h"
#include "sandbox/server/features/inventory/Inventory.h"

#include <algorithm>
#include <span>

namespace Sandbox {

// The fields are listed by hand, so a new member of the state is not described to the type builder
// until it is added here.
void FriendshipState::Describe(TypeBuilder<FriendshipState>& type)
{
    type.Field<&FriendshipState::isSeeded>()
        .Field<&FriendshipState::friendCode>()
        .Field<&FriendshipState::friends>()
        .Field<&FriendshipState::incoming>()
        .Field<&FriendshipState::outgoing>();
}

namespace {

namespace Platform = Veltrix::Platform::Protos;
using Veltrix::Social::Protos::SocialAction;
using Portrait = Protos::Player::AvatarPortrait;
using Character = Protos::Common::Character;

/// What a player's profile tells of its lifetime.
struct LifetimeCounts {
    // The scripted tables fill these six by position, and all have the same type, so swapping two
    // would still compile. Brisa's {34, 21, 12, 58, 9, 17} reads as 34 companions, 21 claims of 12
    // different regions, 58 fights won, 9 lost and 17 gifts.
    int32_t companionsCollected;
    int32_t regionsClaimed;
    int32_t uniqueRegionsClaimed;
    int32_t fightsWon;
    int32_t fightsLost;
    int32_t giftsSent;
};

/// The robot that a player walks with, and its level on the robot's own track.
struct Buddy {
    Character character;
    // Becomes the level of the robot's progression track in the summary, separate from the
    // player's own level.
    int32_t level;
};

// One fixed player who has no stored state: its name, level, portrait and counts are always those
// of its table row.
struct ScriptedFriend {
    const char* playerId;
    const char* codename;
    int32_t level;
    Portrait portrait;
    // Read only for friend details; a player without a table row is reported online instead.
    bool isOnline;
    Buddy buddy;
    LifetimeCounts counts;
};

// clang-format off
const ScriptedFriend SCRIPTED_FRIENDS[] = {
    {"friend-brisa", "Brisa", 12, Portrait::AVATAR_PORTRAIT_2, true, {Character::CHARACTER_BRENNIC, 9}, {34, 21, 12, 58, 9, 17}},
    {"friend-xabc", "xAbc", 7, Portrait::AVATAR_PORTRAIT_1, true, {Character::CHARACTER_IRISA, 5}, {12, 6, 4, 19, 7, 3}},
    {"friend-tomek", "Tomek", 21, Portrait::AVATAR_PORTRAIT_3, false, {Character::CHARACTER_SKARRA, 14}, {81, 64, 30, 142, 23, 40}},
    {"friend-xyz", "xyz", 3, Portrait::AVATAR_PORTRAIT_DEFAULT, true, {Character::CHARACTER_KESTRIN, 2}, {2, 1, 1, 4, 2, 0}},
};
/// Scripted players whom no account befriends from the start; a scenario makes them friends of one.
const ScriptedFriend SCRIPTED_STRANGERS[] = {
    {SCRIPTED_STRANGER_ADA, "Ada", 9, Portrait::AVATAR_PORTRAIT_2, true, {Character::CHARACTER_IRISA, 6}, {20, 11, 8, 33, 5, 9}},
};
// clang-format on

/// As many players as the back end describes in one details request.
constexpr size_t MAX_PLAYERS_PER_QUERY = 50;
// A code is always this long, leading zeros included, so it must be handled as text and never as a
// number.
constexpr size_t FRIEND_CODE_DIGITS = 12;
/// A new account's level, for the summaries of real players.
constexpr int32_t ACCOUNT_LEVEL = 1;

// Returns the table row for an id, or null for a player who is not scripted. The pointer leads
// into a constant table, so it stays valid for the whole run.
const ScriptedFriend* FindScripted(const std::string& playerId)
{
    // The two tables differ in length and so in type; viewing both as spans lets one loop search
    // them.
    for (const std::span<const ScriptedFriend> scripted :
         {std::span<const ScriptedFriend>(SCRIPTED_FRIENDS), std::span<const ScriptedFriend>(SCRIPTED_STRANGERS)}) {
        // The ids are C strings, but the value sought is a std::string, so the comparison is by
        // text and not by pointer.
        const auto found = std::ranges::find(scripted, playerId, &ScriptedFriend::playerId);
        if (found != scripted.end())
            return &*found;
    }
    return nullptr;
}

// Gives an account's friend state, with the scripted friends added the first time. Code that reads
// or changes the lists goes through here; the friend code searches read the state directly, as
// they need no seeded friends.
FriendshipState& StateOf(Account& account)
{
    FriendshipState& state = account.Get<FriendshipState>();
    // A flag rather than a test for an empty list: a player who removes every scripted friend
    // would otherwise get them all back on the next request.
    if (!state.isSeeded) {
        state.isSeeded = true;
        for (const ScriptedFriend& scripted : SCRIPTED_FRIENDS)
            state.friends.push_back(scripted.playerId);
    }
    return state;
}

bool Contains(const std::vector<std::string>& ids, const std::string& id)
{
    return std::ranges::find(ids, id) != ids.end();
}

// Removes every copy of the id and tells whether there was one. The handlers use it as test and
// change in one step: false means that there was no such invite or friend, and nothing has
// changed.
bool Erase(std::vector<std::string>& ids, const std::string& id)
{
    return std::erase(ids, id) > 0;
}

// Guards the account lookups below, since friend lists also hold scripted ids and requests can
// name any id at all.
bool IsAccount(Server& server, const std::string& playerId)
{
    return Contains(server.AccountIds(), playerId);
}

// Gives "Player" for an account that has not chosen a codename. The fallback is only for display
// and is not stored, so a search by codename does not find such an account under it.
std::string AccountCodename(Account& account)
{
    const std::string& codename = account.Get<Protos::Player::ClientPlayerProto>().Codename;
    return codename.empty() ? "Player" : codename;
}

// Gives a copy of the robot that stands for the character, or none when no robot does; callers
// then treat the player as having no buddy.
std::optional<Robot> RobotOf(Character character)
{
    for (const Robot& robot : Robots())
        if (robot.character == character)
            return robot;
    return std::nullopt;
}

// Builds the profile for scripted and real players alike. The details are packed as bytes inside
// the outer summary, while id, codename and level stand outside them. A missing buddy or missing
// counts leave their parts unset instead of filled with zeros.
Platform::PlayerSummaryProto Summary(const std::string& playerId, const std::string& codename, int32_t level,
                                     Portrait portrait, const std::optional<Buddy>& buddy,
                                     const std::optional<LifetimeCounts>& counts)
{
    using Track = Protos::Player::PlayerProgressionTrackType;
    Protos::Social::PlayerSummaryPublicDataProto publicData;
    auto& summary = publicData.SocialPublicSummary.Mutable();
    auto& tracks = summary.Progression.Mutable().ProgressionTrack;
    // The player's level is sent twice, here as the default track and again in the outer summary,
    // and both must come from the same value.
    tracks.push_back({.TrackType = Track::PLAYER_PROGRESSION_TRACK_DEFAULT, .Level = level});
    // The buddy needs both a value and a known robot. If either is missing, neither its track nor
    // its loadout is written, so the two always appear together.
    if (const std::optional<Robot> robot = buddy ? RobotOf(buddy->character) : std::nullopt) {
        tracks.push_back({.TrackType = robot->track, .Level = buddy->level});
        auto& loadouts = summary.CharacterLoadouts.Mutable();
        loadouts.BuddyCharacterExists = true;
        loadouts.BuddyCharacterLoadout.Mutable().Character = robot->character;
    }
    if (counts) {
        auto& stats = summary.Stats.Mutable();
        stats.TinkrelStats.Mutable().TotalCollected = counts->companionsCollected;
        stats.ExplorationStats.Mutable().TotalTimesClaimed = counts->regionsClaimed;
        stats.ExplorationStats.Mutable().TotalUniqueRegionsClaimed = counts->uniqueRegionsClaimed;
        stats.CombatStats.Mutable() = {.Wins = counts->fightsWon, .Losses = counts->fightsLost};
        stats.SocialStats.Mutable().GiftsSent = counts->giftsSent;
    }
    summary.PlayerAvatar = Protos::Player::PlayerAvatarProto{.Portrait = portrait};
    return {.PlayerId = playerId, .Codename = codename, .PublicData = publicData.ToBytes(), .Level = level};
}

/// The buddy of one of the server's accounts, at its level; none while the account has no robot.
std::optional<Buddy> BuddyOfAccount(Server& server, const std::string& playerId)
{
    if (!IsAccount(server, playerId))
        return std::nullopt;
    const Locked<Account> account = server.GetAccount(playerId);
    const auto& buddy = account->Get<CharacterLoadoutsState>().buddy;
    const std::optional<Robot> robot = buddy.Exists ? RobotOf(buddy.Character) : std::nullopt;
    if (!robot)
        return std::nullopt;
    // The robot's level lives in the inventory under its track number, not in the loadout. A
    // missing track, or one at level 0, counts as level 1, so a buddy is never shown below 1.
    const auto* track = account->Get<InventoryState>().progression.TryGet(int32_t(robot->track));
    return Buddy{robot->character, std::max(track ? track->Level : 0, 1)};
}

/// The portrait one of the server's accounts has chosen; the default one for a player the server does not keep.
Portrait PortraitOfAccount(Server& server, const std::string& playerId)
{
    if (!IsAccount(server, playerId))
        return Portrait::AVATAR_PORTRAIT_DEFAULT;
    return ChosenAvatar(server.GetAccount(playerId)->Get<InventoryState>()).Portrait;
}

/// The lifetime counts of one of the server's accounts; none for a player the server does not keep.
std::optional<LifetimeCounts> CountsOfAccount(Server& server, const std::string& playerId)
{
    if (!IsAccount(server, playerId))
        return std::nullopt;
    const Locked<Account> account = server.GetAccount(playerId);
    const Protos::Common::PlayerStatsProto stats = PlayerInventory(server, *account).Stats();
    // Groups of statistics that are not set are read as their defaults, so an account that has not
    // yet fought or explored gets zeros rather than no counts.
    const auto exploration = stats.ExplorationStats.OrDefault();
    const auto fights = stats.CombatStats.OrDefault();
    return LifetimeCounts{.companionsCollected = stats.TinkrelStats.OrDefault().TotalCollected,
                          .regionsClaimed = exploration.TotalTimesClaimed,
                          .uniqueRegionsClaimed = exploration.TotalUniqueRegionsClaimed,
                          .fightsWon = fights.Wins,
                          .fightsLost = fights.Losses,
                          .giftsSent = stats.SocialStats.OrDefault().GiftsSent};
}

// Scripted rows win over accounts. For an id that is neither, the summary still comes back, with
// an empty codename, the default portrait, and no buddy or counts.
Platform::PlayerSummaryProto SummaryOf(Server& server, const std::string& playerId)
{
    if (const ScriptedFriend* scripted = FindScripted(playerId))
        return Summary(playerId, scripted->codename, scripted->level, scripted->portrait, scripted->buddy,
                       scripted->counts);
    // A real account shows the portrait its player chose, as it does in the player's own profile.
    return Summary(playerId, CodenameOfPlayer(server, playerId), ACCOUNT_LEVEL, PortraitOfAccount(server, playerId),
                   BuddyOfAccount(server, playerId), CountsOfAccount(server, playerId));
}

/// Twelve digits that no other account holds, drawn from the account's id and how many codes it had.
std::string NewFriendCode(Server& server, const std::string& accountId, const std::string& previous)
{
    // Each attempt number changes the hashed text, so a code that is refused leads to another one
    // on the next round. The loop ends only with a free code.
    for (uint64_t attempt = 0;; ++attempt) {
        // The previous code is part of the text, so a forced renewal starts from a different hash
        // than the code it replaces.
        uint64_t hash = std::hash<std::string>{}(accountId + "#" + previous + "#" + std::to_string(attempt));
        std::string code;
        // Digits are taken from the low end, so a hash of 1234 would give "432100000000". Higher
        // digits than the twelfth are dropped.
        for (size_t i = 0; i < FRIEND_CODE_DIGITS; ++i, hash /= 10)
            code.push_back(static_cast<char>('0' + hash % 10));
        // A renewal must really change the code. For a first code the previous one is empty and
        // cannot match twelve digits.
        if (code == previous)
            continue;
        bool isTaken = false;
        // Codes must be unique, as a search returns the first account that holds one. The
        // account's own code is skipped, having been compared above.
        for (const std::string& id : server.AccountIds())
            if (id != accountId && server.GetAccount(id)->Get<FriendshipState>().friendCode == code)
                isTaken = true;
        if (!isTaken)
            return code;
    }
}

// The code is made when first asked for and then kept, so repeated requests give the same one.
// Forcing a new one overwrites it, and the old code no longer finds the player.
Platform::GetFriendCodeOutProto FriendCode(Call& call, const Platform::GetFriendCodeProto& request)
{
    FriendshipState& state = StateOf(call.account);
    if (state.friendCode.empty() || request.ForceGenerateCode)
        state.friendCode = NewFriendCode(call.server, call.account.Id(), state.friendCode);
    return {.Result = Platform::GetFriendCodeOutProto::Types::Result::SUCCESS, .FriendCode = state.friendCode};
}

/// The account whose code it is, or empty.
std::string OwnerOfCode(Server& server, const std::string& code)
{
    // Accounts that have never asked for a code hold an empty one, so without this test an empty
    // search would match the first of them.
    if (code.empty())
        return {};
    for (const std::string& id : server.AccountIds())
        if (server.GetAccount(id)->Get<FriendshipState>().friendCode == code)
            return id;
    return {};
}

Platform::SearchPlayerOutProto SearchPlayer(Call& call, const Platform::SearchPlayerProto& request)
{
    using Result = Platform::SearchPlayerOutProto::Types::Result;
    const std::string owner = OwnerOfCode(call.server, request.FriendCode);
    if (owner.empty())
        return {.Result = Result::ERROR_PLAYER_NOT_FOUND};
    return {.Result = Result::SUCCESS, .Player = SummaryOf(call.server, owner)};
}

// The order of the checks decides which error the player sees. A player id takes precedence, and
// the friend code is looked up only when no id is given.
Platform::SendFriendInviteOutProto SendInvite(Call& call, const Platform::SendFriendInviteProto& request)
{
    using Result = Platform::SendFriendInviteOutProto::Types::Result;
    const std::string target =
        request.PlayerId.empty() ? OwnerOfCode(call.server, request.FriendCode) : request.PlayerId;
    if (target == call.account.Id())
        return {.Result = Result::ERROR_CANNOT_SEND_INVITES_TO_YOURSELF};
    FriendshipState& mine = StateOf(call.account);
    // Comes before the account test, so that inviting a scripted friend is answered as already a
    // friend and not as a player who does not exist.
    if (Contains(mine.friends, target))
        return {.Result = Result::ERROR_ALREADY_A_FRIEND};
    // An unknown friend code also ends here, since its lookup gives an empty target.
    if (target.empty() || !IsAccount(call.server, target))
        return {.Result = Result::ERROR_PLAYER_DOES_NOT_EXIST_DELETED};
    if (Contains(mine.outgoing, target))
        return {.Result = Result::ERROR_INVITE_ALREADY_SENT};
    // Refusing this keeps two players from having invites to each other at once; the one already
    // received has to be accepted or declined.
    if (Contains(mine.incoming, target))
        return {.Result = Result::ERROR_INVITE_ALREADY_RECEIVED};
    // An invite is stored twice, as outgoing here and incoming with the target. Accepting,
    // declining and cancelling rely on finding both entries.
    mine.outgoing.push_back(target);
    StateOf(*call.server.GetAccount(target)).incoming.push_back(call.account.Id());
    return {.Result = Result::SUCCESS};
}

Platform::AcceptFriendInviteOutProto AcceptInvite(Call& call, const Platform::AcceptFriendInviteProto& request)
{
    using Result = Platform::AcceptFriendInviteOutProto::Types::Result;
    FriendshipState& mine = StateOf(call.account);
    // The erase runs first, so an invite from a sender who is no account leaves the list even
    // though the answer is an error.
    if (!Erase(mine.incoming, request.PlayerId) || !IsAccount(call.server, request.PlayerId))
        return {.Result = Result::ERROR_INVITE_DOES_NOT_EXIST};
    FriendshipState& theirs = StateOf(*call.server.GetAccount(request.PlayerId));
    // With the incoming entry already gone, this clears the sender's half before both become
    // friends, so no pending invite remains between them.
    Erase(theirs.outgoing, call.account.Id());
    mine.friends.push_back(request.PlayerId);
    theirs.friends.push_back(call.account.Id());
    return {.Result = Result::SUCCESS, .Friend = SummaryOf(call.server, request.PlayerId)};
}

// The mirror image of cancelling: the receiver drops its incoming entry and the sender its
// outgoing one, and neither list of friends changes.
Platform::DeclineFriendInviteOutProto DeclineInvite(Call& call, const Platform::DeclineFriendInviteProto& request)
{
    using Result = Platform::DeclineFriendInviteOutProto::Types::Result;
    if (!Erase(StateOf(call.account).incoming, request.PlayerId))
        return {.Result = Result::ERROR_INVITE_DOES_NOT_EXIST};
    if (IsAccount(call.server, request.PlayerId))
        Erase(StateOf(*call.server.GetAccount(request.PlayerId)).outgoing, call.account.Id());
    return {.Result = Result::SUCCESS};
}

Platform::CancelFriendInviteOutProto CancelInvite(Call& call, const Platform::CancelFriendInviteProto& request)
{
    using Result = Platform::CancelFriendInviteOutProto::Types::Result;
    if (!Erase(StateOf(call.account).outgoing, request.PlayerId))
        return {.Result = Result::ERROR_INVITE_DOES_NOT_EXIST};
    if (IsAccount(call.server, request.PlayerId))
        Erase(StateOf(*call.server.GetAccount(request.PlayerId)).incoming, call.account.Id());
    return {.Result = Result::SUCCESS};
}

Platform::RemoveFriendOutProto RemoveFriend(Call& call, const Platform::RemoveFriendProto& request)
{
    using Result = Platform::RemoveFriendOutProto::Types::Result;
    if (!Erase(StateOf(call.account).friends, request.PlayerId))
        return {.Result = Result::ERROR_PLAYER_NOT_A_FRIEND};
    // Friendship between accounts ends on both sides. A scripted friend has no list of its own, so
    // only the caller's changes.
    if (IsAccount(call.server, request.PlayerId))
        Erase(StateOf(*call.server.GetAccount(request.PlayerId)).friends, call.account.Id());
    return {.Result = Result::SUCCESS};
}

Platform::GetFriendsListOutProto ListFriends(Call& call, const Platform::GetFriendsListProto&)
{
    Platform::GetFriendsListOutProto reply{.Result = Platform::GetFriendsListOutProto::Types::Result::SUCCESS};
    for (const std::string& id : StateOf(call.account).friends)
        reply.Friend.push_back({.PlayerId = id, .Codename = CodenameOfPlayer(call.server, id)});
    return reply;
}

/// Only friends are described; others asked about are left out. Real players are online.
Platform::GetFriendDetailsOutProto FriendDetails(Call& call, const Platform::GetFriendDetailsProto& request)
{
    using Result = Platform::GetFriendDetailsOutProto::Types::Result;
    using Status = Platform::FriendDetailsProto::Types::OnlineStatus;
    // A request for 51 players is refused as a whole, while 50 pass. The count is of ids asked
    // for, before those who are not friends are left out.
    if (request.PlayerId.size() > MAX_PLAYERS_PER_QUERY)
        return {.Result = Result::EXCEEDS_MAX_PLAYERS_PER_QUERY};
    Platform::GetFriendDetailsOutProto reply{.Result = Result::SUCCESS};
    const std::vector<std::string>& friends = StateOf(call.account).friends;
    for (const std::string& playerId : request.PlayerId) {
        if (!Contains(friends, playerId))
            continue;
        const ScriptedFriend* scripted = FindScripted(playerId);
        const bool isOnline = !scripted || scripted->isOnline;
        reply.Friend.push_back({.Player = SummaryOf(call.server, playerId),
                                .OnlineStatus = isOnline ? Status::STATUS_ONLINE : Status::STATUS_OFFLINE});
    }
    return reply;
}

// Lists only what is still pending: an invite leaves the list once it is accepted, declined or
// cancelled, so no other status is needed.
Platform::GetIncomingFriendInvitesOutProto ListIncoming(Call& call, const Platform::GetIncomingFriendInvitesProto&)
{
    using Pending = Platform::IncomingFriendInviteProto::Types::Status;
    Platform::GetIncomingFriendInvitesOutProto reply{
        .Result = Platform::GetIncomingFriendInvitesOutProto::Types::Result::SUCCESS};
    for (const std::string& id : StateOf(call.account).incoming)
        reply.Invites.push_back(
            {.Invite = Platform::IncomingFriendInviteProto{.Status = Pending::PENDING, .PlayerId = id},
             .Player = SummaryOf(call.server, id)});
    return reply;
}

Platform::GetOutgoingFriendInvitesOutProto ListOutgoing(Call& call, const Platform::GetOutgoingFriendInvitesProto&)
{
    using Pending = Platform::OutgoingFriendInviteProto::Types::Status;
    Platform::GetOutgoingFriendInvitesOutProto reply{
        .Result = Platform::GetOutgoingFriendInvitesOutProto::Types::Result::SUCCESS};
    for (const std::string& id : StateOf(call.account).outgoing)
        reply.Invites.push_back(
            {.Invite = Platform::OutgoingFriendInviteProto{.Status = Pending::PENDING, .PlayerId = id},
             .Player = SummaryOf(call.server, id)});
    return reply;
}

/// The phone's push token, kept as `account.Get<PushRegistration>()`.
struct PushRegistration {
    // Describes the token to the type builder in the same way as the friend state.
    static void Describe(TypeBuilder<PushRegistration>& type) { type.Field<&PushRegistration::token>(); }

    std::string token;
};

/// The social back end keeps one token for each player; the same again changes nothing.
Platform::PushNotificationRegistryOutProto RegisterPush(Call& call,
                                                        const Platform::PushNotificationRegistryProto& request)
{
    using Result = Platform::PushNotificationRegistryOutProto::Types::Result;
    const std::string& token = request.GcmToken.OrDefault().RegistrationId;
    // A reference into the account's own state, so the assignment below is what stores the new
    // token.
    std::string& kept = call.account.Get<PushRegistration>().token;
    // An absent or empty token is refused before the comparison, so it neither clears the kept
    // token nor counts as unchanged.
    if (token.empty())
        return {.Result = Result::UNSET};
    if (token == kept)
        return {.Result = Result::NO_CHANGE};
    kept = token;
    return {.Result = Result::SUCCESS};
}

// Constructing this constant hands over the function that ties each social action to its handler.
// A new handler has to be added to this list to answer its action.
const Server::Feature FRIENDS([](Server& server) {
    server.On<SocialAction::REGISTER_PUSH_NOTIFICATION>(&RegisterPush);
    server.On<SocialAction::CREATE_INVITE_CODE>(&FriendCode);
    server.On<SocialAction::SEARCH_PLAYER>(&SearchPlayer);
    server.On<SocialAction::SEND_FRIEND_INVITE>(&SendInvite);
    server.On<SocialAction::ACCEPT_FRIEND_INVITE>(&AcceptInvite);
    server.On<SocialAction::DECLINE_FRIEND_INVITE>(&DeclineInvite);
    server.On<SocialAction::CANCEL_FRIEND_INVITE>(&CancelInvite);
    server.On<SocialAction::REMOVE_FRIEND>(&RemoveFriend);
    server.On<SocialAction::LIST_FRIENDS>(&ListFriends);
    server.On<SocialAction::LIST_FRIEND_STATUS>(&FriendDetails);
    server.On<SocialAction::LIST_INCOMING_FRIEND_INVITES>(&ListIncoming);
    server.On<SocialAction::LIST_OUTGOING_FRIEND_INVITES>(&ListOutgoing);
});

} // namespace

// Returns a copy, scripted friends included, so callers may keep or change the list without
// touching the account.
std::vector<std::string> FriendIdsOf(Server&, Account& account)
{
    return StateOf(account).friends;
}

// Only ids from the scripted tables are added, and only once; any other id is ignored. Going
// through the seeding accessor first means that the usual scripted friends are there as well.
void BefriendScriptedStranger(Account& account, const std::string& playerId)
{
    FriendshipState& state = StateOf(account);
    if (FindScripted(playerId) && !Contains(state.friends, playerId))
        state.friends.push_back(playerId);
}

// Looks only at this account's list, in which scripted friends count like real ones.
bool AreFriends(Server& server, Account& account, const std::string& playerId)
{
    return Contains(FriendIdsOf(server, account), playerId);
}

// Gives an empty text for a player who is neither scripted nor an account, which differs from the
// "Player" shown for an account without a codename.
std::string CodenameOfPlayer(Server& server, const std::string& playerId)
{
    if (const ScriptedFriend* scripted = FindScripted(playerId))
        return scripted->codename;
    if (!IsAccount(server, playerId))
        return {};
    return AccountCodename(*server.GetAccount(playerId));
}

// Finds the first account with exactly this codename, case included. Scripted players are not
// searched, and the excepted id is passed over, so an account's own name need not count as a
// match.
std::optional<std::string> AccountNamed(Server& server, const std::string& codename, const std::string& except)
{
    // Accounts without a codename store an empty one, which an empty search would otherwise match.
    if (codename.empty())
        return std::nullopt;
    for (const std::string& id : server.AccountIds()) {
        if (id != except && server.GetAccount(id)->Get<Protos::Player::ClientPlayerProto>().Codename == codename)
            return id;
    }
    return std::nullopt;
}

} // namespace Sandbox
