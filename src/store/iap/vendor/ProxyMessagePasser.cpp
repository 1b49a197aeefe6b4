/*
 * Carries messages between the purchase module and one store's Android object. Incoming messages
 * may arrive on any thread; the receiver puts them in a locked queue, and they are raised as
 * events when the main thread flushes it. Outgoing messages go straight to the Android object,
 * which exists from Start until Dispose.
 */
#include "store/iap/vendor/ProxyMessagePasser.h"

#include "engine/ports/JavaProxy.h"
#include "store/iap/IapLog.h"

namespace Veltrix::Platform::InAppPurchases::Internal {

using NativeUtil::ProxyMessageInfo;
namespace Assert = Debugging::Assert;

namespace {
constexpr const char* DISPOSED = "Attempted to use ProxyMessagePasser after it has been disposed of";
}

NativeMessageReceiver::NativeMessageReceiver()
{
    // The Android side calls on its own threads: the method holds only the queue, never this object.
    m_androidObject =
        JavaProxy(ANDROID_INTERFACE)
            .Method("receiveNativeMessage",
                    Unowned([queue = m_nativeMessageQueue](const std::string& mode, const std::string& name, int32_t id,
                                                           const std::string& json) {
                        const std::scoped_lock lock(queue->mutex);
                        queue->messages.push_back({mode, name, id, json});
                    }))
            .ToObject();
}

// Adds to the same queue as the Android callback, for callers on the C++ side.
void NativeMessageReceiver::ReceiveNativeMessage(std::string messageMode, std::string requestName, int32_t requestId,
                                                 std::string json)
{
    const std::scoped_lock lock(m_nativeMessageQueue->mutex);
    m_nativeMessageQueue->messages.push_back(
        {std::move(messageMode), std::move(requestName), requestId, std::move(json)});
}

// The message is moved out and the lock released on return, so a handler may cause new messages
// without blocking on the queue.
std::optional<ProxyMessageInfo> NativeMessageReceiver::TryDequeue()
{
    const std::scoped_lock lock(m_nativeMessageQueue->mutex);
    if (m_nativeMessageQueue->messages.empty())
        return std::nullopt;
    ProxyMessageInfo message = std::move(m_nativeMessageQueue->messages.front());
    m_nativeMessageQueue->messages.pop_front();
    return message;
}

ProxyMessagePasser::ProxyMessagePasser(std::string androidClassName)
    : m_androidClassName(std::move(androidClassName))
{
}

// Returns the state besides asserting it, so that callers turn back even where the assert lets
// them go on.
bool ProxyMessagePasser::AssertUsable() const
{
    Assert::That(!m_hasDisposed, DISPOSED);
    return !m_hasDisposed;
}

bool ProxyMessagePasser::Start()
{
    if (!AssertUsable())
        return false;
    // The thread that calls Start replaces the constructing one as the main thread, and flushes
    // and sends are checked against it.
    m_mainThreadId = std::this_thread::get_id();
    const JavaObject activity = Java::Activity();
    m_androidImpl = JavaObject::New(m_androidClassName);
    // The receiver's Android object was made in its constructor, so it is ready to take messages
    // as soon as this call begins.
    m_androidImpl.Call("start", m_messageReceiver.AndroidObject(), activity);
    IapLog::Verbose("[ProxyMessagePasser] Started Android ProxyMessagePasser.  Now waiting for message requests.");
    return true;
}

void ProxyMessagePasser::FlushMessageQueue()
{
    if (!AssertUsable())
        return;
    Assert::That(std::this_thread::get_id() == m_mainThreadId, "ProxyMessagePasser flushed off the main thread");
    while (auto message = m_messageReceiver.TryDequeue()) {
        // One message that cannot be read must not hold back those behind it.
        try {
            m_received(*message);
        } catch (const std::exception& error) {
            IapLog::Error("[ProxyMessagePasser] Failed to handle message '{0}' from the store: {1}",
                          message->RequestName, error.what());
        }
    }
}

void ProxyMessagePasser::SendMessageToNative(const ProxyMessageInfo& message)
{
    if (!AssertUsable())
        return;
    Assert::That(std::this_thread::get_id() == m_mainThreadId, "ProxyMessagePasser used off the main thread");
    // Messages sent before Start are dropped, not kept for later, and the sender learns of it only
    // through the log.
    if (!m_androidImpl) {
        IapLog::Error("[ProxyMessagePasser] Dropped message '{0}': the store has not started", message.RequestName);
        return;
    }
    m_androidImpl.Call("receiveMessage", message.MessageMode, message.RequestName, message.RequestId,
                       message.ContentsJson);
}

void ProxyMessagePasser::Dispose()
{
    if (m_hasDisposed) {
        Assert::Fail("Attempted to call ProxyMessagePasser.Dispose multiple times");
        return;
    }
    // Set before the call into Android, so that anything it triggers here already finds the passer
    // disposed of.
    m_hasDisposed = true;
    // There is nothing to dispose of on the Android side if Start was never called.
    if (m_androidImpl)
        m_androidImpl.Call("dispose");
    m_androidImpl = {};
}

} // namespace Veltrix::Platform::InAppPurchases::Internal
