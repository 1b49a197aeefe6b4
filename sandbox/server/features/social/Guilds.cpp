/*
 * Answers the guild requests: create, get, edit, leave, invite and accept. A guild's data lives
 * once in a registry shared by the server, while a player's account holds just the guild's id, so
 * a handler resolves that id to a pointer into the registry and edits the guild there. Both sides
 * must change together: joining adds a roster entry and sets the id, leaving undoes both. An
 * invitation is stored in the guild and also posted to the invitee's inbox, and accepting goes by
 * the guild's copy. The feature at the end registers the handlers and the portrait templates.
 */
#include "engine/base/Enum.h"
#include "engine/reflect/TypeBuilder.h"
#include "protocol/Protos.h"
#include "protocol/common/CorvaneInventory.h"
#include "protocol/core/Rpc.h"
#include "protocol/guild/GuildRpc.h"
#include "protocol/platform/NotificationClient.h"
#include "protocol/player/Avatar.h"
#include "protocol/player/ClientPlayer.h"
#include "protocol/settings/ClientGameMasterTemplates.h"
#include "protocol/social/Notification.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/core/TemplateCatalog.h"
#include "sandbox/server/features/inventory/Inventory.h"
#include "sandbox/server/features/platform/Chat.h"
#include "sandbox/server/features/social/Friends.h"
#include "sandbox/server/features/socialmodule/Inbox.h"

#include <algorithm>

// The guilds: each is kept once for the server, each player belongs to at most one, and an invitation reaches the
// invited player's inbox, from which it is accepted. Only a guild's prime may change it.

namespace Sandbox {

namespace {

namespace Guild = Protos::Guild;
using Protos::Common::ClientGuildProto;
using Protos::Common::GuildRole;
using Method = Protos::Method;
using Portrait = Guild::GuildPortrait;

/// As the guild settings template says.
constexpr size_t NAME_LIMIT = 24;
constexpr size_t DESCRIPTION_LIMIT = 140;
// Counts members and pending invitations together, see InvitePlayer.
constexpr size_t MEMBER_LIMIT = 30;

/// Every guild, by id: `server.Shared()->Get<GuildRegistry>()`.
struct GuildRegistry {
    static void Describe(TypeBuilder<GuildRegistry>& type)
    {
        type.Field<&GuildRegistry::guilds>().Field<&GuildRegistry::nextId>();
    }

    OrderedMap<std::string, ClientGuildProto> guilds;
    // Goes up with each new guild and is not lowered when one is erased, so an old invitation
    // can't lead into a newer guild: once "guild-1" is gone, the next is still "guild-2".
    int64_t nextId = 1;
};

/// A player's guild: `account.Get<GuildMembership>()`.
struct GuildMembership {
    static void Describe(TypeBuilder<GuildMembership>& type) { type.Field<&GuildMembership::guildId>(); }

    std::string guildId; ///< Empty without a guild.
};

GuildRegistry& Registry(Call& call)
{
    return call.server.Shared()->Get<GuildRegistry>(); // A handler holds the server's lock throughout.
}

const std::string& CodenameOf(Account& account)
{
    return account.Get<Protos::Player::ClientPlayerProto>().Codename;
}

// Null without a guild, and also when the stored id names a guild the registry no longer has. The
// pointer leads into the registry, so a change through it is already stored and needs no writing
// back.
ClientGuildProto* GuildOf(Call& call)
{
    const std::string& id = call.account.Get<GuildMembership>().guildId;
    return id.empty() ? nullptr : Registry(call).guilds.TryGet(id);
}

/// The portrait the player shows, as the inventory carries it.
Protos::Player::PlayerAvatarProto AvatarOf(Account& account)
{
    return ChosenAvatar(account.Get<InventoryState>());
}

// Describes the caller, not an arbitrary player: codename, level and portrait are copied as they
// are at the moment of joining.
Protos::Common::ClientGuildMemberProto MemberOf(Call& call, GuildRole role)
{
    const auto* track = call.account.Get<InventoryState>().progression.TryGet(
        int32_t(Protos::Player::PlayerProgressionTrackType::PLAYER_PROGRESSION_TRACK_DEFAULT));
    // Without a progression track the player counts as level 1.
    return {.MemberId = call.account.Id(),
            .JoinTimeMs = call.server.Now().ToUnixMilliseconds(),
            .PlayerCodename = CodenameOf(call.account),
            .PlayerLevel = track ? track->Level : 1,
            .PlayerAvatar = AvatarOf(call.account),
            .Role = role};
}

/// The status of a name and description, as either request words it.
template <class Status>
std::optional<Status> RefusalOf(const std::string& name, const std::string& description, Portrait portrait)
{
    // The order of the checks decides which error a request with several faults gets. The function
    // is a template because the create and the edit reply each have their own Status enum with
    // these same error names.
    if (portrait == Portrait::GUILD_PORTRAIT_UNSET)
        return Status::ERROR_GUILD_PORTRAIT_UNSET;
    // The size is in bytes: 24 pass, 25 are refused.
    if (name.size() > NAME_LIMIT)
        return Status::ERROR_GUILD_NAME_TOO_LONG;
    if (description.size() > DESCRIPTION_LIMIT)
        return Status::ERROR_GUILD_DESCRIPTION_TOO_LONG;
    // Refuses control characters. The parameter is unsigned so that bytes from 0x80 up, as in
    // UTF-8 letters, compare as large values; as signed chars they would be negative and fall
    // below the space.
    const bool isPlain = std::ranges::all_of(name, [](unsigned char c) { return c >= ' ' && c != 0x7f; });
    if (!isPlain)
        return Status::ERROR_INVALID_GUILD_NAME;
    return std::nullopt;
}

Guild::CreateGuildOutProto CreateGuild(Call& call, const Guild::CreateGuildProto& request)
{
    using Status = Guild::CreateGuildOutProto::Types::Status;
    if (GuildOf(call))
        return {.Status = Status::ERROR_PLAYER_IN_GUILD};
    if (const auto refusal = RefusalOf<Status>(request.GuildName, request.GuildDescription, request.GuildPortrait))
        return {.Status = *refusal};
    // Reached after all refusals, so a refused request uses up no id.
    GuildRegistry& registry = Registry(call);
    const std::string id = "guild-" + std::to_string(registry.nextId++);
    ClientGuildProto guild{.Id = id,
                           .Name = request.GuildName,
                           .Description = request.GuildDescription,
                           .Avatar = Guild::GuildAvatarProto{.Portrait = request.GuildPortrait},
                           .CreationTimeMs = call.server.Now().ToUnixMilliseconds(),
                           .ChatGroupId = "guild-chat-" + id,
                           .Roster = {MemberOf(call, GuildRole::GUILD_ROLE_PRIME)}};
    // The registry gets a copy; the local guild still serves the chat group and the reply below.
    registry.guilds[id] = guild;
    EnsureChatGroup(*call.server.State<ChatRooms>(), guild.ChatGroupId); // the guild screen's chat tab opens it
    // Without this the creator would be on the roster, yet GuildOf would find no guild for them.
    call.account.Get<GuildMembership>().guildId = id;
    return {.Status = Status::SUCCESS, .Guild = guild};
}

Guild::GetGuildOutProto GetGuild(Call& call, const Guild::GetGuildProto&)
{
    using Status = Guild::GetGuildOutProto::Types::Status;
    const ClientGuildProto* guild = GuildOf(call);
    if (!guild)
        return {.Status = Status::ERROR_PLAYER_NOT_IN_GUILD};
    return {.Status = Status::SUCCESS, .Guild = *guild};
}

/// Renaming is refused, as the guild's name is its chat group's too; description and picture may change.
Guild::SetGuildDataOutProto SetGuildData(Call& call, const Guild::SetGuildDataProto& request)
{
    using Status = Guild::SetGuildDataOutProto::Types::Status;
    ClientGuildProto* guild = GuildOf(call);
    if (!guild)
        return {.Status = Status::ERROR_PLAYER_NOT_IN_GUILD};
    // The role is read from the roster entry, as the membership in the account holds no role. The
    // end check below must come before the role is read.
    const auto self =
        std::ranges::find(guild->Roster, call.account.Id(), &Protos::Common::ClientGuildMemberProto::MemberId);
    if (self == guild->Roster.end() || self->Role != GuildRole::GUILD_ROLE_PRIME)
        return {.Status = Status::ERROR_PLAYER_MISSING_PERMISSIONS};
    if (const auto refusal = RefusalOf<Status>(request.GuildName, request.GuildDescription, request.GuildPortrait))
        return {.Status = *refusal};
    // This comes after RefusalOf, so a name that is too long is reported as such and not as a
    // rename. A client that changes the description must send the current name along.
    if (request.GuildName != guild->Name)
        return {.Status = Status::ERROR_INVALID_GUILD_NAME};
    guild->Description = request.GuildDescription;
    guild->Avatar = Guild::GuildAvatarProto{.Portrait = request.GuildPortrait};
    return {.Status = Status::SUCCESS, .Guild = *guild};
}

Guild::LeaveGuildOutProto LeaveGuild(Call& call, const Guild::LeaveGuildProto&)
{
    using Status = Guild::LeaveGuildOutProto::Types::Status;
    ClientGuildProto* guild = GuildOf(call);
    if (!guild)
        return {.Status = Status::ERROR_PLAYER_NOT_IN_GUILD};
    // The leaver goes first, so that the search for a prime below sees just those who stay.
    std::erase_if(guild->Roster, [&](const auto& member) { return member.MemberId == call.account.Id(); });
    const bool hasPrime = std::ranges::any_of(
        guild->Roster, [](const auto& member) { return member.Role == GuildRole::GUILD_ROLE_PRIME; });
    // Members are appended as they join, so the front is the longest-standing one left. From prime
    // A, then B and C, A's leaving makes B the prime; if C leaves instead, A keeps the role and
    // nothing else changes.
    if (!hasPrime && !guild->Roster.empty())
        guild->Roster.front().Role = GuildRole::GUILD_ROLE_PRIME;
    // The last member takes the guild along, and its open invitations with it: accepting one then
    // gives ERROR_GUILD_NOT_FOUND. The pointer must not be used after this.
    if (guild->Roster.empty())
        Registry(call).guilds.erase(guild->Id);
    call.account.Get<GuildMembership>().guildId.clear();
    return {.Status = Status::SUCCESS};
}

Guild::InvitePlayerToGuildOutProto InvitePlayer(Call& call, const Guild::InvitePlayerToGuildProto& request)
{
    using Status = Guild::InvitePlayerToGuildOutProto::Types::Status;
    ClientGuildProto* guild = GuildOf(call);
    if (!guild)
        return {.Status = Status::ERROR_PLAYER_NOT_IN_GUILD};
    // Pending invitations hold a place, so that all of them can be accepted: 27 members and 3
    // invitations make 30, and a further request is refused, even one that repeats an invitation.
    if (guild->Roster.size() + guild->Invites.size() >= MEMBER_LIMIT)
        return {.Status = Status::ERROR_GUILD_FULL};
    const auto invitee = AccountNamed(call.server, request.Codename, call.account.Id());
    if (!invitee)
        return {.Status = Status::ERROR_PLAYER_TO_INVITE_NOT_FOUND};
    auto account = call.server.GetAccount(*invitee);
    // Reads the invitee's own membership, since GuildOf looks at the caller.
    if (!account->Get<GuildMembership>().guildId.empty())
        return {.Status = Status::ERROR_PLAYER_NOT_INVITABLE};
    const int64_t now = call.server.Now().ToUnixMilliseconds();
    // One entry per codename, however often the player is invited. The notification below is
    // posted each time.
    if (std::ranges::find(guild->Invites, request.Codename,
                          &Protos::Common::ClientGuildMemberInviteProto::PlayerCodename)
        == guild->Invites.end())
        guild->Invites.push_back({.InviteSendTime = now,
                                  .PlayerCodename = request.Codename,
                                  .PlayerLevel = 1,
                                  .PlayerAvatar = AvatarOf(*account)});
    using Variable = Protos::Social::NotificationVariable;
    // Built after the entry was added, so the guild in the notification already lists this
    // invitation.
    const Protos::Social::GuildInviteProto invite{.GuildId = guild->Id, .Guild = *guild};
    // The time in the id tells a repeated invitation from the earlier one. The invitation itself
    // travels as serialized bytes in a variable, beside the guild's name as plain text.
    Inbox::Post(*account,
                {.NotificationId = "guild-invite-" + guild->Id + "-" + std::to_string(now),
                 .Category = "NOTIFICATION_GUILD_INVITE",
                 .CreateTimestampMs = now,
                 .Variables = {{.Name = EnumName(Variable::NOTIFICATION_VARIABLE_GUILD_NAME), .Literal = guild->Name},
                               {.Name = EnumName(Variable::NOTIFICATION_VARIABLE_GUILD_INVITE_PROTO),
                                .ByteValue = invite.ToBytes()}}});
    return {.Status = Status::SUCCESS};
}

Guild::AcceptGuildInviteOutProto AcceptInvite(Call& call, const Guild::AcceptGuildInviteProto& request)
{
    using Status = Guild::AcceptGuildInviteOutProto::Types::Status;
    if (GuildOf(call))
        return {.Status = Status::ERROR_PLAYER_ALREADY_IN_GUILD};
    ClientGuildProto* guild = Registry(call).guilds.TryGet(request.GuildId);
    if (!guild)
        return {.Status = Status::ERROR_GUILD_NOT_FOUND};
    const std::string& codename = CodenameOf(call.account);
    // The entry in the guild decides, not the notification: the codename must equal the invited
    // one exactly, and an entry already used up counts as expired.
    const auto invite =
        std::ranges::find(guild->Invites, codename, &Protos::Common::ClientGuildMemberInviteProto::PlayerCodename);
    if (invite == guild->Invites.end())
        return {.Status = Status::ERROR_GUILD_INVITE_EXPIRED};
    // The entry is traded for a roster place, so the total stays the same and no check against
    // MEMBER_LIMIT is needed here: 12 members and 3 invitations become 13 and 2.
    guild->Invites.erase(invite);
    guild->Roster.push_back(MemberOf(call, GuildRole::GUILD_ROLE_MEMBER));
    call.account.Get<GuildMembership>().guildId = guild->Id;
    return {.Status = Status::SUCCESS, .Guild = *guild};
}

const Server::Feature GUILDS([](Server& server) {
    const auto catalog = server.State<TemplateCatalog>();
    using Template = TemplateCatalog::Template;
    // Both ends are included, and the enum's values must run without gaps between them. Value 3
    // gets the icon "GuildPortrait3"; its text keys are the enum name with "ID_" before it, and
    // "_DESC" after it for the description.
    for (int32_t value = int32_t(Portrait::GUILD_PORTRAIT_DEFAULT); value <= int32_t(Portrait::GUILD_PORTRAIT_9);
         ++value) {
        const std::string name = EnumName(Portrait(value));
        catalog->Set(name, &Template::SetClientGuildPortraitTemplate,
                     {.Portrait = Portrait(value),
                      .IconAssetName = "GuildPortrait" + std::to_string(value),
                      .Name = "ID_" + name,
                      .Description = "ID_" + name + "_DESC"});
    }
    server.On<Method::CREATE_GUILD>(&CreateGuild);
    server.On<Method::GET_GUILD>(&GetGuild);
    server.On<Method::SET_GUILD_DATA>(&SetGuildData);
    server.On<Method::LEAVE_GUILD>(&LeaveGuild);
    server.On<Method::INVITE_PLAYER_TO_GUILD>(&InvitePlayer);
    server.On<Method::ACCEPT_GUILD_INVITE>(&AcceptInvite);
});

} // namespace

} // namespace Sandbox
