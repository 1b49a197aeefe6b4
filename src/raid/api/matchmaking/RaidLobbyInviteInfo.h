#pragma once

#include "engine/base/DateTime.h"
#include "protocol/social/NotificationFwd.h"
#include "raid/api/matchmaking/ILobby.h"
#include "raid/api/records/MapRaidData.h"

#include <optional>
#include <string>

namespace Tavro {

/// A friend's invitation into a raid lobby, as the inbox brought it.
struct InboxNotification;

struct RaidLobbyInviteInfo {
    /// Throws InvalidOperationError when the invitation's map object carries no game region. Without an expiry time
    /// the invitation expires now.
    RaidLobbyInviteInfo(const Protos::Social::RaidLobbyInviteProto& proto, std::string inviterCodename,
                        DateTime creationTime, std::optional<DateTime> expirationTime);
    /// None when the invitation's map object carries no game region.
    /// The invitation that a notification carries, if it carries a whole one.
    static std::optional<RaidLobbyInviteInfo> FromNotification(const InboxNotification& notification);
    static std::optional<RaidLobbyInviteInfo> TryMake(const Protos::Social::RaidLobbyInviteProto& proto,
                                                      std::string inviterCodename, DateTime creationTime,
                                                      std::optional<DateTime> expirationTime);

    std::string InviterCodename;
    DateTime InviteCreationTime;
    DateTime InviteExpiryTime;
    struct LobbyID LobbyID;
    MapRaidData RaidData; ///< The raid at the invitation's map object.
};

} // namespace Tavro
