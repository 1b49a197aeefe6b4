#pragma once

#include "foundation/tarrow/TaskScheduler.h"

namespace Tavro {

/// Bind a service under this to have it run every so many frames while its context lasts.
class IScheduledTickable : public virtual Tarrow::IScheduledTask {
public:
    /// In frames. Read once, when the context starts.
    virtual uint32_t TickFrequency() const = 0;
};

} // namespace Tavro
