/*
 * Answers two social requests from a fixed table: the list gives ids and names, and the details
 * add level, portrait and online state for the ids asked about. Neither handler uses the calling
 * account or keeps state, so a reply depends on the table and the request alone.
 */
#include "protocol/Protos.h"
#include "protocol/platform/PlatformSocial.h"
#include "protocol/platform/SocialAction.h"
#include "protocol/player/Avatar.h"
#include "protocol/social/ClientSocial.h"
#include "sandbox/server/Server.h"

#include <algorithm>

// The friends list of the social back end: every account has the same few friends, each with a level, a portrait and
// an online state, which the details request tells.

namespace Sandbox {

namespace {

namespace Platform = Veltrix::Platform::Protos;
using Veltrix::Social::Protos::SocialAction;
using Portrait = Protos::Player::AvatarPortrait;

struct SandboxFriend {
    const char* playerId;
    const char* codename;
    int32_t level;
    Portrait portrait;
    bool isOnline;
};

// Both handlers read this table, so an entry added here appears in the list and can be asked about
// in detail.
const SandboxFriend FRIENDS[] = {
    {"friend-brisa", "Brisa", 12, Portrait::AVATAR_PORTRAIT_2, true},
    {"friend-xabc", "xAbc", 7, Portrait::AVATAR_PORTRAIT_1, true},
    {"friend-tomek", "Tomek", 21, Portrait::AVATAR_PORTRAIT_3, false},
    {"friend-xyz", "xyz", 3, Portrait::AVATAR_PORTRAIT_DEFAULT, true},
};

/// As many players as the back end describes in one details request.
constexpr size_t MAX_PLAYERS_PER_QUERY = 50;

Platform::PlayerSummaryProto SummaryOf(const SandboxFriend& entry)
{
    using Track = Protos::Player::PlayerProgressionTrackType;
    Protos::Social::PlayerSummaryPublicDataProto publicData;
    // Refers into publicData, so what is set through it is part of the bytes that ToBytes makes
    // below. They must therefore be made last.
    auto& summary = publicData.SocialPublicSummary.Mutable();
    summary.Progression.Mutable().ProgressionTrack.push_back(
        {.TrackType = Track::PLAYER_PROGRESSION_TRACK_DEFAULT, .Level = entry.level});
    summary.PlayerAvatar = Protos::Player::PlayerAvatarProto{.Portrait = entry.portrait};
    // The level is told twice, here and in the progression track within the public data. Both come
    // from the same entry and so agree.
    return {.PlayerId = entry.playerId,
            .Codename = entry.codename,
            .PublicData = publicData.ToBytes(),
            .Level = entry.level};
}

Platform::GetFriendsListOutProto ListFriends(Call&, const Platform::GetFriendsListProto&)
{
    Platform::GetFriendsListOutProto reply{.Result = Platform::GetFriendsListOutProto::Types::Result::SUCCESS};
    for (const SandboxFriend& entry : FRIENDS)
        reply.Friend.push_back({.PlayerId = entry.playerId, .Codename = entry.codename});
    return reply;
}

/// Only friends are described; others asked about are left out.
Platform::GetFriendDetailsOutProto FriendDetails(Call&, const Platform::GetFriendDetailsProto& request)
{
    using Result = Platform::GetFriendDetailsOutProto::Types::Result;
    using Status = Platform::FriendDetailsProto::Types::OnlineStatus;
    // Counts the ids as sent, with repeated and unknown ones: 50 are answered, while 51 are
    // refused as a whole.
    if (request.PlayerId.size() > MAX_PLAYERS_PER_QUERY)
        return {.Result = Result::EXCEEDS_MAX_PLAYERS_PER_QUERY};
    Platform::GetFriendDetailsOutProto reply{.Result = Result::SUCCESS};
    // The reply follows the order of the request, and an id that is asked twice is described
    // twice.
    for (const std::string& playerId : request.PlayerId) {
        // The id asked about is a std::string, so this compares the text and not the table's
        // pointers.
        const auto found = std::ranges::find(FRIENDS, playerId, &SandboxFriend::playerId);
        if (found == std::end(FRIENDS))
            continue;
        reply.Friend.push_back({.Player = SummaryOf(*found),
                                .OnlineStatus = found->isOnline ? Status::STATUS_ONLINE : Status::STATUS_OFFLINE});
    }
    // A request that is empty or names no friend at all still succeeds, with an empty list.
    return reply;
}

// The handlers are local to this file, so this static object is what makes them reachable.
const Server::Feature FRIENDS_LIST([](Server& server) {
    server.On<SocialAction::LIST_FRIENDS>(&ListFriends);
    server.On<SocialAction::LIST_FRIEND_STATUS>(&FriendDetails);
});

} // namespace

} // namespace Sandbox
