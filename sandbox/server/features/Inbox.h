#pragma once

#include "protocol/platform/NotificationClient.h"
#include "sandbox/server/Account.h"

// The players' notification inboxes, as the social back end keeps them.

namespace Sandbox::Inbox {

/// Puts an unread notification in the player's inbox, where the next inbox request finds it.
void Post(Account& account, Veltrix::Platform::Protos::ClientInbox_Notification notification);
/// Those that the player has not yet seen.
std::vector<std::string> UnreadIds(Account& account);

} // namespace Sandbox::Inbox
