#pragma once

#include "engine/object/Object.h"
#include "platform/plugin/Quarnix.h"

namespace Tavro {

/// Keeps ServerTime in step with the server.
class ITimeService : public virtual Object {
public:
    /// Builds the request for the server's time without sending it.
    virtual std::shared_ptr<Quarnix::IActionRequest> MakeRequest() = 0;
};

} // namespace Tavro
