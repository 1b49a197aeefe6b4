#pragma once

#include "engine/object/Object.h"

namespace Veltrix::Platform::CrossGameSocial {

/// A service that sends through its own social proxy handler, and so has its own ban.
class ISocialRpcHandlerWrapper : public virtual Object {
public:
    /// True for good once the proxy has answered that the player is banned from social.
    virtual bool HasReceivedAccessDeniedError() const = 0;
};

} // namespace Veltrix::Platform::CrossGameSocial
