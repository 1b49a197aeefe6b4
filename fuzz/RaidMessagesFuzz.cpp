/*
 * Uses the first byte to pick one of five kinds of server message and decodes the rest as that
 * kind. Bytes that do not decode are skipped; those that do are turned into the client's records,
 * whose sizes, ids and presence of parts are compared with the message. A broken expectation
 * aborts through Require. Some records are only built and read, to show that doing so does not
 * crash.
 */
#include "account/api/notifications/InboxNotification.h"
#include "core/api/rpc/ServerTime.h"
#include "map/regions/raids/MapRegionRaidManager.h"
#include "protocol/map/MapObject.h"
#include "protocol/platform/NotificationClient.h"
#include "protocol/social/Notification.h"
#include "raid/api/matchmaking/MatchmakingResultsFwd.h"
#include "raid/api/matchmaking/RaidLobbyInviteInfo.h"
#include "raid/matchmaking/Lobby.h"
#include "raid/matchmaking/MatchmakingResults.h"
#include "raid/service/RaidServiceResults.h"

#include <cstdlib>

using namespace Tavro;

namespace {

void Require(bool holds)
{
    if (!holds)
        std::abort();
}

// Turns a decode failure into an empty result, so that a caller can try the same bytes as another
// message. Only the DecodeError is caught; anything thrown while a record is built from the
// message still fails the run.
template <class Message>
std::optional<Message> Decode(std::span<const uint8_t> bytes)
{
    try {
        return Message::Parse(Bytes(bytes.begin(), bytes.end()));
    } catch (const Protocol::DecodeError&) {
        return std::nullopt;
    }
}

/// A lobby keeps every member and emote of its message, in order, and reads its last emote's id.
void CheckLobby(const Protos::Matchmaking::LobbyProto& proto)
{
    const Lobby lobby(proto);
    Require(lobby.Players().size() == proto.Players.size());
    Require(lobby.SharedEmoteLog().size() == proto.SharedEmoteLog.size());
    // An empty log reads as id 0; otherwise the id is that of the entry at the back, not the
    // largest one.
    Require(lobby.LastEmoteLogEntryID() == (proto.SharedEmoteLog.empty() ? 0 : proto.SharedEmoteLog.back().Id));
    // A start of 0 in the message means that no time is set, and the next check demands that a
    // lobby without a time never says it should start.
    Require(lobby.EventStartTime().has_value() == (proto.EventStartMs != 0));
    Require(!lobby.ShouldStart() || lobby.EventStartTime());
    LobbyPlayer member;
    if (!proto.Players.empty())
        Require(lobby.TryGetPlayer(proto.Players[0].Name, member) && member.Loadout);
    (void)lobby.LobbyID().ToString();
}

/// A region's raid keeps its floors in order, and its state follows from its times at any moment.
void CheckRegion(const Protos::Map::ClientMapObjectProto& proto)
{
    // The raid data is built before looking at what the object holds, so an object without a
    // region, raid or raid info must also give a record, with no enemies.
    const MapRaidData raid = MapRegionRaidManager::GetRaidData(proto);
    const auto* region = proto.GameRegion().Get();
    const auto* info = region && region->Raid ? region->Raid->RaidInfo.Get() : nullptr;
    Require(raid.RaidEnemies.size() == (info ? info->Enemy.size() : 0));
    // The raid's own times are the moments where its state can change, so they are tried as the
    // current time. They come from the message and may be in any order.
    for (const DateTime now : {raid.CreationTime, raid.StartTime, raid.ClosingTime, raid.EndTime})
        Require(raid.State(now) != MapRaidState::None);
}

} // namespace

// The map query's raids, lobbies, lobby and raid replies and raid invitations as the server sends them: whatever
// they hold, their records are built and read, and nothing is read outside what they hold.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const std::span<const uint8_t> bytes(data + 1, size - 1);
    // A first byte of 7 gives 2, the raid replies; the default branch takes the remainder 4.
    switch (data[0] % 5) {
    case 0:
        if (const auto proto = Decode<Protos::Map::ClientMapObjectProto>(bytes))
            CheckRegion(*proto);
        break;
    case 1:
        if (const auto proto = Decode<Protos::Matchmaking::LobbyProto>(bytes))
            CheckLobby(*proto);
        // The same bytes are tried again as a join reply, whether or not they decoded as a lobby.
        // Only the presence of the lobby is compared here.
        if (const auto reply = Decode<Protos::Matchmaking::JoinLobbyOutProto>(bytes))
            Require(JoinLobbyResult(*reply).Lobby.operator bool() == reply->Lobby.operator bool());
        break;
    case 2:
        if (const auto reply = Decode<Protos::Raid::StartRaidOutProto>(bytes)) {
            const StartRaidResult result(*reply);
            // Metadata must come only from a reply that has RaidInfo, since RaidInfo is read here
            // without another test.
            if (result.RaidMetadata)
                Require(result.RaidMetadata->Enemies.size() == reply->RaidInfo->Enemy.size());
        }
        if (const auto reply = Decode<Protos::Raid::GetRaidRewardsOutProto>(bytes))
            Require(GetRaidRewardsResult(*reply).Rewards.has_value());
        break;
    case 3:
        if (const auto proto = Decode<Protos::Social::RaidLobbyInviteProto>(bytes)) {
            // An invitation may be refused, and then there is nothing to compare; one that is made
            // must keep the lobby id.
            const auto invite = RaidLobbyInviteInfo::TryMake(*proto, "Bo", DateTime::UnixEpoch(), std::nullopt);
            if (invite)
                Require(invite->LobbyID.Values == proto->Lobby.OrDefault().LobbyId);
        }
        break;
    default:
        if (const auto proto = Decode<Veltrix::Platform::Protos::ClientInbox_Notification>(bytes)) {
            const InboxNotification notification(*proto);
            (void)notification.HasExpired();
            (void)Tavro::RaidLobbyInviteInfo::FromNotification(notification);
        }
        break;
    }
    return 0;
}
