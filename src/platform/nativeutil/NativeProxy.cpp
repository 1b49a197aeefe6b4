#include "platform/nativeutil/NativeProxy.h"

#include "platform/nativeutil/NativeUtilLog.h"

namespace Veltrix::Platform::NativeUtil {

namespace Assert = Debugging::Assert;
namespace Log = Debugging::Log;

NativeProxy::NativeProxy(Ref<INativeProxyMessagePasser> messagePasser)
    : m_messagePasser(std::move(messagePasser))
{
    m_messagePasser->ReceivedMessageFromNative() += {this, &NativeProxy::OnReceivedMessageFromNative};
}

void NativeProxy::UnregisterManagedRequestHandler(const std::string& requestName)
{
    AssertOnMainThread();
    Assert::That(m_managedRequestHandlers.erase(requestName) == 1);
}

void NativeProxy::Dispose()
{
    Assert::That(!std::exchange(m_isDisposed, true));
    const auto requests = std::exchange(m_requestsInProgress, {});
    if (!requests.empty())
        Log::Warn("[NativeProxy] Force cancelling {0} requests in progress", requests.size());
    for (const auto& [id, request] : requests)
        request.promise.CompleteFailed(Promises::PromiseCancelledException());
}

void NativeProxy::SendOneWay(const std::string& requestName, std::string contents)
{
    AssertUsable();
    m_messagePasser->SendMessageToNative(
        {EnumName(MessageModes::OneWayRequest), requestName, ++m_nativeRequestCount, std::move(contents)});
}

void NativeProxy::SendTwoWay(const std::string& requestName, std::string contents, OpenRequest request)
{
    AssertUsable();
    const int32_t id = ++m_nativeRequestCount;
    m_requestsInProgress.emplace(id, std::move(request));
    m_messagePasser->SendMessageToNative({EnumName(MessageModes::TwoWayRequest), requestName, id, std::move(contents)});
}

void NativeProxy::Respond(const std::string& requestName, int32_t requestId, std::string contents)
{
    AssertOnMainThread();
    m_messagePasser->SendMessageToNative(
        {EnumName(MessageModes::Response), requestName, requestId, std::move(contents)});
}

void NativeProxy::Register(const std::string& requestName, ManagedRequestHandler handler)
{
    AssertUsable();
    if (!m_managedRequestHandlers.emplace(requestName, std::move(handler)).second)
        throw ArgumentError("A handler for the request '{}' is already registered", requestName);
}

void NativeProxy::OnReceivedMessageFromNative(const ProxyMessageInfo& message)
{
    if (m_isDisposed)
        return Log::Warn(
            "[NativeProxy] Received native message after NativeProxy has been disposed of.  Ignoring message.");
    const auto mode = ParseEnumOrNumber<MessageModes>(message.MessageMode);
    if (!mode)
        return Assert::Fail("Received invalid value for message mode '{0}'.  Ignoring message", message.MessageMode);
    if (!IsDefined(*mode))
        return Assert::Fail("Invalid message mode '{0}'", *mode);

    AssertOnMainThread();
    if (mode == MessageModes::Response)
        OnResponse(message);
    else
        OnManagedRequest(message, *mode);
}

// The contents of a message may be contacts or purchases, so the log names only the request and its id.

void NativeProxy::OnResponse(const ProxyMessageInfo& message)
{
    const auto entry = m_requestsInProgress.extract(message.RequestId);
    if (!entry) {
        return NativeUtilLog::Warn(
            "Could not find native response handler for request!  Request name: '{0}'.  Request id: {1}",
            message.RequestName, message.RequestId);
    }
    Callback<> complete;
    try {
        complete = entry.mapped().decode(message.ContentsJson);
    } catch (const FormatError&) {
        entry.mapped().promise.CompleteFailed(std::current_exception()); // No other answer will come.
        throw;
    }
    complete();
}

void NativeProxy::OnManagedRequest(const ProxyMessageInfo& message, MessageModes mode)
{
    const auto found = m_managedRequestHandlers.find(message.RequestName);
    if (found == m_managedRequestHandlers.end()) {
        return NativeUtilLog::Warn(
            "Could not find managed request handler for request!  Request name: '{0}'.  Request id: {1}",
            message.RequestName, message.RequestId);
    }
    // Only two-way handlers can be registered.
    Assert::That(mode == MessageModes::TwoWayRequest,
                 "Received one way managed request from native side but only two way managed request handler found");
    found->second(message.RequestId, message.ContentsJson);
}

void NativeProxy::AssertOnMainThread() const
{
    Assert::That(std::this_thread::get_id() == m_mainThreadId);
}

void NativeProxy::AssertUsable() const
{
    AssertOnMainThread();
    Assert::That(!m_isDisposed);
}

} // namespace Veltrix::Platform::NativeUtil
