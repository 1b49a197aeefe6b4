#pragma once

#include "engine/object/Event.h"

#include <string>

namespace Veltrix::Platform::NativeUtil {

/// One message between the client and an Android class.
struct ProxyMessageInfo {
    std::string MessageMode; ///< The name of a NativeProxy::MessageModes value.
    std::string RequestName;
    int32_t RequestId = 0; ///< In a response, that of the request it answers.
    std::string ContentsJson;

    bool operator==(const ProxyMessageInfo&) const = default;
};

/// A module's transport to its Android class.
class INativeProxyMessagePasser : public virtual Object {
public:
    /// Raised on the main thread.
    virtual Event<const ProxyMessageInfo&>& ReceivedMessageFromNative() = 0;
    virtual void SendMessageToNative(const ProxyMessageInfo& message) = 0;
};

} // namespace Veltrix::Platform::NativeUtil
