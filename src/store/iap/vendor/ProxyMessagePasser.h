#pragma once

#include "engine/ports/Java.h"
#include "platform/nativeutil/INativeProxyMessagePasser.h"

#include <deque>
#include <mutex>
#include <thread>

namespace Veltrix::Platform::InAppPurchases::Internal {

/// What the store's Android class calls back, from any of its threads: the messages wait in a locked queue until
/// the main thread flushes them.
class NativeMessageReceiver final {
public:
    static constexpr const char* ANDROID_INTERFACE = "com.veltrixlabs.platform.nativeutil.NativeMessageReceiver";

    NativeMessageReceiver();

    void ReceiveNativeMessage(std::string messageMode, std::string requestName, int32_t requestId, std::string json);
    std::optional<NativeUtil::ProxyMessageInfo> TryDequeue();
    const JavaObject& AndroidObject() const { return m_androidObject; }

private:
    struct MessageQueue {
        std::mutex mutex;
        std::deque<NativeUtil::ProxyMessageInfo> messages;
    };

    static void Enqueue(MessageQueue& queue, NativeUtil::ProxyMessageInfo message);

    std::shared_ptr<MessageQueue> m_nativeMessageQueue = std::make_shared<MessageQueue>();
    JavaObject m_androidObject;
};

/// The purchase module's transport to the managed API of one store's Android class.
class ProxyMessagePasser final : public NativeUtil::INativeProxyMessagePasser {
public:
    explicit ProxyMessagePasser(std::string androidClassName);

    Event<const NativeUtil::ProxyMessageInfo&>& ReceivedMessageFromNative() override { return m_received; }
    void SendMessageToNative(const NativeUtil::ProxyMessageInfo& message) override;

    /// Creates the Android object and hands it the receiver. False when the passer was disposed of.
    bool Start();
    /// Raises each waiting message in arrival order, also those that come during the flush.
    void FlushMessageQueue();
    void Dispose();

    /// Where the Android side's messages arrive; the store side of a test calls it too.
    NativeMessageReceiver& Receiver() { return m_messageReceiver; }

private:
    bool AssertUsable() const;

    std::string m_androidClassName;
    Event<const NativeUtil::ProxyMessageInfo&> m_received;
    NativeMessageReceiver m_messageReceiver;
    JavaObject m_androidImpl;
    std::thread::id m_mainThreadId = std::this_thread::get_id();
    bool m_hasDisposed = false;
};

} // namespace Veltrix::Platform::InAppPurchases::Internal
