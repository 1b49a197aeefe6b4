#pragma once

#include "engine/base/Namespaces.h"
#include "engine/object/Ref.h"
#include "platform/plugin/Quarnix.h"

#include <vector>

namespace Tavro {

struct InboxNotification;

/// The game's social calls, which travel to the social back end inside the proxy action.
class ISocialService : public virtual Object {
public:
    /// The inbox's request, built for a caller to send; its reply is announced as an inbox update.
    virtual std::shared_ptr<Quarnix::IActionRequest> GetNotificationInbox() = 0;
    virtual void MarkMessageRead(const InboxNotification& notification) = 0;
    /// In one request.
    virtual void MarkMessagesRead(const std::vector<InboxNotification>& notifications) = 0;
};

} // namespace Tavro
