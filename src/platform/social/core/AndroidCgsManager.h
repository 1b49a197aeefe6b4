#pragma once

#include "engine/ports/Java.h"
#include "engine/reflect/TypeBuilder.h"
#include "foundation/promises/Future.h"
#include "platform/nativeutil/INativeProxyMessagePasser.h"

#include <deque>
#include <mutex>
#include <thread>

// The module's channel to its Android class: JSON envelopes one way, and a queue the main thread drains the other.

namespace Veltrix::Platform::NativeUtil {
class NativeProxy;
}

namespace Veltrix::Platform::CrossGameSocial::Android {

struct SendSmsRequest {
    static void Describe(TypeBuilder<SendSmsRequest>& type)
    {
        type.Field<&SendSmsRequest::SmsAddress>().Field<&SendSmsRequest::SmsBody>();
    }
    std::string SmsAddress;
    std::string SmsBody;
};

struct AndroidVersionResponse {
    static void Describe(TypeBuilder<AndroidVersionResponse>& type)
    {
        type.Field<&AndroidVersionResponse::AndroidVersion>();
    }
    int32_t AndroidVersion = 0;
};

struct PermissionGrantedResponse {
    static void Describe(TypeBuilder<PermissionGrantedResponse>& type)
    {
        type.Field<&PermissionGrantedResponse::PermissionGranted>();
    }
    bool PermissionGranted = false;
};

struct JsonContact {
    static void Describe(TypeBuilder<JsonContact>& type)
    {
        type.Field<&JsonContact::DisplayName>(Optional)
            .Field<&JsonContact::Emails>(Optional)
            .Field<&JsonContact::PhoneNumbers>(Optional);
    }
    std::string DisplayName;
    std::vector<std::string> Emails;
    std::vector<std::string> PhoneNumbers;

    bool operator==(const JsonContact&) const = default;
};

struct GetContactListResponse {
    static void Describe(TypeBuilder<GetContactListResponse>& type)
    {
        type.Field<&GetContactListResponse::ContactList>(Optional);
    }
    std::vector<JsonContact> ContactList;
};

namespace Internal {

/// Carries envelopes to the Android class, and queues its answers, which come on its own threads, until the main
/// thread flushes them. The web view module's channel is one of these over its own Android class.
class ProxyMessagePasser final : public NativeUtil::INativeProxyMessagePasser {
public:
    static constexpr const char* MANAGED_API = "com.veltrixlabs.platform.crossgamesocial.ManagedApi";
    static constexpr const char* RECEIVER_INTERFACE = "com.veltrixlabs.platform.nativeutil.NativeMessageReceiver";

    explicit ProxyMessagePasser(std::string managedApiClass = MANAGED_API)
        : m_managedApiClass(std::move(managedApiClass))
    {
    }

    Event<const NativeUtil::ProxyMessageInfo&>& ReceivedMessageFromNative() override { return m_received; }
    void SendMessageToNative(const NativeUtil::ProxyMessageInfo& info) override;

    /// Makes the Android object and hands it the receiver.
    void Start();
    /// Raises each waiting envelope, in arrival order, until the queue is empty.
    void FlushMessageQueue();

private:
    struct MessageQueue {
        std::mutex mutex;
        std::deque<NativeUtil::ProxyMessageInfo> messages;
    };

    std::optional<NativeUtil::ProxyMessageInfo> TryDequeue();

    Event<const NativeUtil::ProxyMessageInfo&> m_received;
    /// Shared with the receiver, which the Android side may call on any thread.
    std::shared_ptr<MessageQueue> m_nativeMessageQueue = std::make_shared<MessageQueue>();
    std::string m_managedApiClass;
    JavaObject m_managedApi;
    std::thread::id m_mainThreadId = std::this_thread::get_id();
};

} // namespace Internal

/// The passer and proxy of the process, made on first use and never stopped. The first use must be on the main
/// thread.
namespace CgsNative {
NativeUtil::NativeProxy& Proxy();
Internal::ProxyMessagePasser& MessagePasser();
} // namespace CgsNative

/// Reads the device's address book.
class ContactListManager {
public:
    Promises::Future<std::vector<JsonContact>> GetContactList();
};

/// One operation for each message of the module's Android class. Two-way answers arrive while an owner calls Update
/// once a frame; there is no time-out.
class AndroidCgsManager {
public:
    /// Delivers the queued answers; the first call starts the bridge.
    void Update();
    Promises::Future<int32_t> GetAndroidVersion();
    void OpenAppSettings();
    Promises::Future<bool> HasReadContactPermission();
    Promises::Future<bool> RequestReadContactPermission();
    Promises::Future<std::vector<JsonContact>> GetContactList() { return m_contactListManager.GetContactList(); }
    void SendSms(const std::string& smsAddress, const std::string& smsBody);

private:
    ContactListManager m_contactListManager;
};

} // namespace Veltrix::Platform::CrossGameSocial::Android
