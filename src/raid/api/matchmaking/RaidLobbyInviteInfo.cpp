/*
 * Turns the server's raid lobby invitation into a record of who invited, into which lobby and to
 * which raid. FromNotification decodes the message from an inbox notification and hands it to
 * TryMake, which checks for a game region before it calls the constructor. The constructor makes
 * the same check by GameRegionOf but throws, so callers who can't vouch for the message go through
 * TryMake.
 */
#include "raid/api/matchmaking/RaidLobbyInviteInfo.h"

#include "account/api/notifications/InboxNotification.h"
#include "engine/base/Error.h"
#include "engine/runtime/Time.h"
#include "map/api/space/MapUtility.h"
#include "protocol/map/MapObjectDetails.h"
#include "protocol/runtime/AnyMessage.h"
#include "protocol/social/Notification.h"

namespace Tavro {
namespace {

// Both levels must be present, the game region and the client's part of it. The result is a
// reference and not a copy, so it must not be kept beyond the message.
const Protos::Map::ClientGameRegionMapObjectProto& GameRegionOf(const Protos::Social::RaidLobbyInviteProto& proto)
{
    const auto* region = proto.MapObjectDetails.OrDefault().GameRegion().Get();
    if (!region || !region->ClientGameRegion)
        throw InvalidOperationError("The raid lobby invitation's map object has no game region");
    return *region->ClientGameRegion;
}

} // namespace

RaidLobbyInviteInfo::RaidLobbyInviteInfo(const Protos::Social::RaidLobbyInviteProto& proto, std::string inviterCodename,
                                         DateTime creationTime, std::optional<DateTime> expirationTime)
    : InviterCodename(std::move(inviterCodename))
    , InviteCreationTime(creationTime)
    , InviteExpiryTime(expirationTime.value_or(Time::UtcNow()))
    , LobbyID{proto.Lobby.OrDefault().LobbyId}
{
    // Comes first because it throws when the region is absent; the map object's details read below
    // are then known to exist.
    const Protos::Map::ClientGameRegionMapObjectProto& region = GameRegionOf(proto);
    const auto& details = proto.MapObjectDetails.OrDefault();
    const MapObjectInfo mapObject(details.Id, VertexProtoExtensions::ToLatLng(details.Center.Get()));
    // The local story may be null, which MapRaidData takes as a raid without one.
    RaidData = MapRaidData(region.Raid.OrDefault(), mapObject, region.LocalStory.Get());
}

std::optional<RaidLobbyInviteInfo> RaidLobbyInviteInfo::TryMake(const Protos::Social::RaidLobbyInviteProto& proto,
                                                                std::string inviterCodename, DateTime creationTime,
                                                                std::optional<DateTime> expirationTime)
{
    // The same test as in GameRegionOf, made beforehand so that a missing region gives an empty
    // result instead of an exception.
    const auto* region = proto.MapObjectDetails.OrDefault().GameRegion().Get();
    if (!region || !region->ClientGameRegion)
        return std::nullopt;
    return RaidLobbyInviteInfo(proto, std::move(inviterCodename), creationTime, expirationTime);
}

std::optional<RaidLobbyInviteInfo> RaidLobbyInviteInfo::FromNotification(const InboxNotification& notification)
{
    using Variable = Protos::Social::NotificationVariable;
    const NotificationVariable* invitation =
        notification.TryGetVariable(Variable::NOTIFICATION_VARIABLE_RAID_LOBBY_INVITE_PROTO);
    const NotificationVariable* codename = notification.TryGetVariable(Variable::NOTIFICATION_VARIABLE_CODENAME);
    if (!invitation || !codename)
        return std::nullopt;
    // Only a decoding failure is turned into no invitation; other exceptions pass to the caller.
    try {
        const auto proto = Protos::Social::RaidLobbyInviteProto::Parse(invitation->ByteString);
        return TryMake(proto, codename->Literal, notification.CreationTime, notification.ExpirationTime);
    } catch (const Protocol::DecodeError&) {
        return std::nullopt;
    }
}

} // namespace Tavro
