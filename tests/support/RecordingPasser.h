#pragma once

#include "platform/nativeutil/INativeProxyMessagePasser.h"

namespace Veltrix::Platform::NativeUtil {

/// A transport with no Android class behind it: its user reads `sent` and raises `received`.
struct RecordingPasser final : INativeProxyMessagePasser {
    Event<const ProxyMessageInfo&>& ReceivedMessageFromNative() override { return received; }
    void SendMessageToNative(const ProxyMessageInfo& message) override { sent.push_back(message); }

    Event<const ProxyMessageInfo&> received;
    std::vector<ProxyMessageInfo> sent;
};

} // namespace Veltrix::Platform::NativeUtil
