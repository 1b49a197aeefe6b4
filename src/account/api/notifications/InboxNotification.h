#pragma once

#include "engine/base/Bytes.h"
#include "engine/base/DateTime.h"
#include "protocol/Protos.h"
#include "protocol/platform/NotificationClientFwd.h"
#include "protocol/platform/NotificationInboxRpcFwd.h"
#include "protocol/social/NotificationFwd.h"

#include <optional>
#include <string>
#include <vector>

namespace Tavro {

/// Marks on an inbox notification, as flags.
enum class NotificationLabel : int32_t { None = 0, Unset = 1, Unread = 2, New = 4, Immediate = 8 };

/// One named value of a notification.
struct NotificationVariable {
    std::string Name;
    std::string Literal;
    std::string LookupTable;
    /// Unset when the name is no member of the variables' enumeration.
    Protos::Social::NotificationVariable Type{};
    Bytes ByteString;
};

/// The relic whose unlock a notification reports, and its unlocker.
struct RelicUnlockNotificationInfo {
    int64_t RelicItemID = 0;
    int64_t RelicUnlockerItemID = 0;
};

/// One notification of the player's inbox. Two are equal when their ids are.
struct InboxNotification {
    explicit InboxNotification(const Veltrix::Platform::Protos::ClientInbox_Notification& proto);

    bool operator==(const InboxNotification& other) const { return NotificationId == other.NotificationId; }

    bool HasLabel(NotificationLabel label) const { return (Label & static_cast<int32_t>(label)) != 0; }
    /// An expiry time has come on the server's clock.
    bool HasExpired() const;
    /// The first variable of that type.
    const NotificationVariable* TryGetVariable(Protos::Social::NotificationVariable type) const;
    /// None without the payload, or when it does not parse.
    std::optional<RelicUnlockNotificationInfo> TryGetRelicUnlockInfo() const;
    /// The companion social application's: categories from 1000 to 1007.
    bool IsTollakNotification() const;

    /// Unset when the category names none.
    Protos::Social::Notification Category{};
    DateTime CreationTime; ///< UTC
    std::optional<DateTime> ExpirationTime;
    int32_t Label = 0; ///< NotificationLabel flags
    std::string NotificationId;
    std::string TitleKey;
    std::vector<NotificationVariable> NotificationVariables;
};

enum class InboxUpdateResult : int32_t { Unset = 0, Success = 1, Failure = 2 };

/// The inbox was refreshed.
struct InboxDidUpdateSignal {
    /// One for each notification of the reply's inbox, in its order.
    static InboxDidUpdateSignal From(const Veltrix::Platform::Protos::GetNotificationInboxOutProto& reply,
                                     InboxUpdateResult result);

    std::vector<InboxNotification> InboxNotifications;
    InboxUpdateResult Result = InboxUpdateResult::Unset;
};

} // namespace Tavro
