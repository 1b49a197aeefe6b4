#include "engine/base/Bytes.h"
#include "engine/base/Error.h"
#include "protocol/guild/GuildRpc.h"
#include "protocol/platform/PlatformSocial.h"
#include "protocol/social/Gift.h"
#include "protocol/social/GiftRpc.h"
#include "social/api/friends/Friend.h"
#include "social/api/gifting/GiftBox.h"
#include "social/api/guilds/GuildData.h"
#include "social/friends/FriendInvite.h"

#include <cstdlib>

using namespace Veltrix::Platform::Protos;

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

/// Every listed friend becomes a record of the same player, and details for that player reach only its record.
void ReadFriends(Engine::ByteView list, Engine::ByteView details)
{
    const auto reply = GetFriendsListOutProto::Parse(list);
    std::vector<Tavro::Friend> friends;
    for (const auto& entry : reply.Friend) {
        friends.emplace_back(entry);
        Check(friends.back().PlayerId() == entry.PlayerId && friends.back().Codename() == entry.Codename);
    }
    for (const auto& entry : GetFriendDetailsOutProto::Parse(details).Friend)
        for (Tavro::Friend& record : friends)
            record.UpdateFriendDetails(entry);
}

/// Gift data changes only the friend it names, who then holds at most the one box sent by that friend.
void ReadGiftData(Engine::ByteView payload)
{
    const auto reply = Corvane::SharedProtos::Social::GetFriendGiftDataOutProto::Parse(payload);
    for (const auto& data : reply.FriendGiftData) {
        Tavro::Friend record("Friend", data.FriendId);
        record.UpdateGiftData(data);
        Check(record.CanSendGift() == data.CanSendGift);
        Check(record.GiftBoxes().size() == (data.GiftBoxFromFriend ? 1u : 0u));
        Tavro::Friend other("Other", data.FriendId + "-other");
        other.UpdateGiftData(data);
        Check(other.GiftBoxes().empty() && !other.CanSendGift());
    }
}

/// An invite names its player and its direction.
void ReadInvites(Engine::ByteView incoming, Engine::ByteView outgoing)
{
    for (const auto& entry : GetIncomingFriendInvitesOutProto::Parse(incoming).Invites)
        Check(Tavro::FriendInvite(entry).IsIncoming());
    for (const auto& entry : GetOutgoingFriendInvitesOutProto::Parse(outgoing).Invites)
        Check(!Tavro::FriendInvite(entry).IsIncoming());
}

/// A guild keeps one member record per roster entry and one invite record per pending invitation, whatever the times.
void ReadGuild(Engine::ByteView payload)
{
    const auto reply = Corvane::SharedProtos::Guild::GetGuildOutProto::Parse(payload);
    if (!reply.Guild)
        return;
    const Tavro::GuildData guild(*reply.Guild);
    Check(guild.GuildMemberData && guild.GuildMemberData->size() == reply.Guild->Roster.size());
    Check(guild.GuildMemberInvitesData.size() == reply.Guild->Invites.size());
    Check(guild.ID == reply.Guild->Id && guild.ChatGroupID == reply.Guild->ChatGroupId);
}

/// Splits the rest in two at the position that its first byte names.
std::pair<Engine::ByteView, Engine::ByteView> Halves(Engine::ByteView rest)
{
    if (rest.empty())
        return {rest, rest};
    const size_t cut = std::min<size_t>(rest[0], rest.size() - 1);
    return {rest.subspan(1, cut), rest.subspan(1 + cut)};
}

} // namespace

// The social replies as the client turns them into its records: a friends list with the friends' details, their gift
// data, the invites both ways, or a guild; the first byte picks which. Bad input is refused with a FormatError.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const Engine::ByteView rest{data + 1, size - 1};
    try {
        switch (data[0] % 4) {
        case 0: {
            const auto [list, details] = Halves(rest);
            ReadFriends(list, details);
            break;
        }
        case 1:
            ReadGiftData(rest);
            break;
        case 2: {
            const auto [incoming, outgoing] = Halves(rest);
            ReadInvites(incoming, outgoing);
            break;
        }
        default:
            ReadGuild(rest);
            break;
        }
    } catch (const Engine::FormatError&) {
    }
    return 0;
}
