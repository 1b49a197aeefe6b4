#pragma once

#include "account/api/messages/IQueuedMessageManager.h"

#include <string>

namespace Tavro {

struct Toast;

/// The banner at the top of the map, as the features queue their toasts in it.
class INotificationBanner : public virtual Object {
public:
    /// Shows the toast when its turn in the messages' queue comes; one whose id already waits is dropped.
    virtual void QueueToast(Toast toast, MessagePriorityType priority) = 0;
    virtual void RemoveToastIfQueued(const std::string& id) = 0;
    /// The strings and the base or tutorial bundles are in.
    virtual bool IsReadyToQueue() const = 0;
};

} // namespace Tavro
