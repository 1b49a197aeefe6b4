#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/OrderedMap.h"
#include "protocol/Protos.h"
#include "protocol/platform/NotificationClientFwd.h"
#include "protocol/social/NotificationFwd.h"

#include <optional>
#include <string>
#include <vector>

namespace Tavro {

struct RaidLobbyInviteInfo;

/// Marks on an inbox notification, as flags.
enum class NotificationLabel : int32_t { None = 0, Unset = 1, Unread = 2, New = 4, Immediate = 8 };

/// One notification of the player's inbox.
struct InboxNotification {
    explicit InboxNotification(const Veltrix::Platform::Protos::ClientInbox_Notification& proto);

    bool HasLabel(NotificationLabel label) const { return (Label & static_cast<int32_t>(label)) != 0; }
    /// An expiry time has come on the server's clock.
    bool HasExpired() const;
    /// The raid lobby invitation that the notification carries; none without its two variables, or when the
    /// invitation does not parse or names no game region.
    std::optional<RaidLobbyInviteInfo> TryGetRaidLobbyInviteInfo() const;

    /// Unset when the category names none.
    Protos::Social::Notification Category{};
    DateTime CreationTime; ///< UTC
    std::optional<DateTime> ExpirationTime;
    int32_t Label = 0; ///< NotificationLabel flags
    std::string NotificationId;
    std::string TitleKey;
    /// By variable name: the encoded value, or else the literal.
    OrderedMap<std::string, std::string> NotificationVariables;
};

/// The inbox was refreshed.
struct InboxDidUpdateSignal {
    std::vector<InboxNotification> InboxNotifications;
};

} // namespace Tavro
