#pragma once

#include "protocol/platform/NotificationClient.h"
#include "sandbox/server/Account.h"

// The players' notification inboxes, as the social back end keeps them.

namespace Sandbox::Inbox {

/// Puts an unread notification in the player's inbox, where the next inbox request finds it.
void Post(Account& account, Veltrix::Platform::Protos::ClientInbox_Notification notification);
/// A notice left by another player's action, which names that player by codename.
Veltrix::Platform::Protos::ClientInbox_Notification FromAPlayer(std::string id, std::string category,
                                                                std::string codename, int64_t createdMs);
/// Those that the player has not yet seen.
std::vector<std::string> UnreadIds(Account& account);

} // namespace Sandbox::Inbox
