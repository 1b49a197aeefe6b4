/*
 * Connects the module to its Android class through one lazily built bridge, which pairs a message
 * passer with the proxy that listens to it. A request goes out at once on the main thread. An
 * answer is queued by the receiver on whatever thread Android uses, and Update later raises it on
 * the main thread, where the proxy's handlers complete the waiting future. Two-way operations
 * share SendTwoWay, which picks one field out of the response record.
 */
#include "platform/social/core/AndroidCgsManager.h"

#include "engine/base/ProcessWide.h"
#include "engine/ports/JavaProxy.h"
#include "foundation/logging/Log.h"
#include "platform/nativeutil/NativeProxy.h"

namespace Veltrix::Platform::CrossGameSocial::Android {

using namespace Promises;
using NativeUtil::NativeProxy;
using NativeUtil::ProxyMessageInfo;
namespace Assert = Debugging::Assert;
namespace Log = Debugging::Log;

namespace Internal {

void ProxyMessagePasser::Start()
{
    // Replaces the thread recorded at construction; sending and flushing are both checked against
    // the thread that called Start.
    m_mainThreadId = std::this_thread::get_id();
    const JavaObject activity = Java::Activity();
    m_managedApi = JavaObject::New(m_managedApiClass);
    // The receiver holds only the queue: the Android side calls it on threads of its own.
    const JavaObject receiver =
        JavaProxy(RECEIVER_INTERFACE)
            .Method("receiveNativeMessage",
                    Unowned([queue = m_nativeMessageQueue](const std::string& mode, const std::string& name, int32_t id,
                                                           const std::string& json) {
                        // Nothing is raised from here. The envelope is only stored under the lock,
                        // which keeps the listeners off Android's threads.
                        const std::scoped_lock lock(queue->mutex);
                        queue->messages.push_back({mode, name, id, json});
                    }))
            .ToObject();
    m_managedApi.Call("start", receiver, activity);
    Log::Verbose("Started Android ProxyMessagePasser.  Now waiting for message requests.");
}

void ProxyMessagePasser::SendMessageToNative(const ProxyMessageInfo& info)
{
    Assert::That(std::this_thread::get_id() == m_mainThreadId, "ProxyMessagePasser used off the main thread");
    m_managedApi.Call("receiveMessage", info.MessageMode, info.RequestName, info.RequestId, info.ContentsJson);
}

std::optional<ProxyMessageInfo> ProxyMessagePasser::TryDequeue()
{
    // The lock covers the removal of a single envelope and is released before the listeners run,
    // so the receiver can queue more while they work.
    const std::scoped_lock lock(m_nativeMessageQueue->mutex);
    if (m_nativeMessageQueue->messages.empty())
        return std::nullopt;
    // The envelope is moved out first because pop_front destroys the element.
    ProxyMessageInfo message = std::move(m_nativeMessageQueue->messages.front());
    m_nativeMessageQueue->messages.pop_front();
    return message;
}

void ProxyMessagePasser::FlushMessageQueue()
{
    Assert::That(std::this_thread::get_id() == m_mainThreadId, "ProxyMessagePasser flushed off the main thread");
    // The queue is looked at afresh on each turn, so an envelope that arrives while a listener is
    // running goes out in this same flush.
    while (auto message = TryDequeue()) {
        // An envelope that cannot be read must not hold back those behind it. Its contents, and the reader's
        // complaint about them, may hold the player's contacts, so both stay out of the log.
        try {
            m_received(*message);
        } catch (const std::exception&) {
            Log::Error("[CrossGameSocial] Dropped the Android message '{0}', which could not be read",
                       message->RequestName);
        }
    }
}

} // namespace Internal

namespace {

struct Bridge {
    Bridge()
    {
        proxy = std::make_unique<NativeProxy>(&messagePasser);
        // The proxy listens before the Android side starts, so no answer arrives unheard.
        messagePasser.Start();
    }

    // Declared ahead of the proxy, which is given its address. Members are destroyed in reverse
    // order, so the proxy goes first and never outlives the passer.
    Internal::ProxyMessagePasser messagePasser;
    std::unique_ptr<NativeProxy> proxy;
};

ProcessWide<std::unique_ptr<Bridge>> s_bridge;

Bridge& LazyInitialize()
{
    // No lock guards this check, which is one reason the first use belongs on the main thread; the
    // other is that Start records its caller's thread. If building the bridge throws, the pointer
    // stays empty and the next call tries again.
    if (!*s_bridge)
        *s_bridge = std::make_unique<Bridge>();
    return **s_bridge;
}

/// The request's future, completed with one field of the response record.
template <class Response, class Field>
Future<std::remove_cvref_t<Field>> SendTwoWay(const std::string& requestName, Field Response::* field)
{
    using Value = std::remove_cvref_t<Field>;
    // The types follow from the member pointer: &AndroidVersionResponse::AndroidVersion makes
    // Response AndroidVersionResponse and Value int32_t, so the caller gets a Future<int32_t>.
    Future<Value> future;
    const auto promise = Promise<Value>::Create(future);
    CgsNative::Proxy()
        .SendTwoWayNativeRequest<Response>(requestName)
        .OnSucceeded(
            Unowned([promise, field](const Response& response) { promise.CompleteSucceeded(response.*field); }))
        .OnFailed(Unowned([promise](const Failure& failure) { promise.CompleteFailed(failure); }))
        .Dispose();
    return future;
}

} // namespace

NativeProxy& CgsNative::Proxy()
{
    return *LazyInitialize().proxy;
}

Internal::ProxyMessagePasser& CgsNative::MessagePasser()
{
    return LazyInitialize().messagePasser;
}

Future<std::vector<JsonContact>> ContactListManager::GetContactList()
{
    return SendTwoWay("GetContactList", &GetContactListResponse::ContactList);
}

void AndroidCgsManager::Update()
{
    CgsNative::MessagePasser().FlushMessageQueue();
}

Future<int32_t> AndroidCgsManager::GetAndroidVersion()
{
    return SendTwoWay("GetAndroidVersion", &AndroidVersionResponse::AndroidVersion);
}

void AndroidCgsManager::OpenAppSettings()
{
    CgsNative::Proxy().SendOneWayNativeRequest("OpenAppSettings");
}

Future<bool> AndroidCgsManager::HasReadContactPermission()
{
    return SendTwoWay("HasReadContactPermission", &PermissionGrantedResponse::PermissionGranted);
}

Future<bool> AndroidCgsManager::RequestReadContactPermission()
{
    return SendTwoWay("RequestReadContactPermission", &PermissionGrantedResponse::PermissionGranted);
}

void AndroidCgsManager::SendSms(const std::string& smsAddress, const std::string& smsBody)
{
    // This is a one-way request with no future, so the caller is not told whether a message was
    // sent.
    CgsNative::Proxy().SendOneWayNativeRequest("SendSms", SendSmsRequest{.SmsAddress = smsAddress, .SmsBody = smsBody});
}

} // namespace Veltrix::Platform::CrossGameSocial::Android
