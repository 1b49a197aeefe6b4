/*
 * Carries permission and clipboard requests from the web view module to Android and brings the
 * answers back as futures. The permission manager hands a request to its service, which sends it
 * over one message channel shared by the whole process. An answer waits in the channel's queue
 * until Update flushes it, so permission futures stay pending if Update is not called. On the way
 * back the status goes from text to the Android enum, then to the common enum, and last to the
 * string or boolean for the page. Failures pass along the same chain unchanged.
 */
#include "platform/social/web/NativeRequests.h"

#include "engine/base/ProcessWide.h"
#include "engine/base/Text.h"
#include "foundation/promises/PromiseUtil.h"
#include "platform/nativeutil/NativeProxy.h"
#include "platform/social/core/AndroidCgsManager.h"
#include "platform/social/web/WebviewCommon.h"

#include <charconv>

namespace Veltrix::Platform::SocialWebview {

using namespace Promises;
using NativeUtil::NativeProxy;
using ProxyMessagePasser = CrossGameSocial::Android::Internal::ProxyMessagePasser;
namespace Log = Internal::SocialWebviewLog;

namespace Android {

void CopyToClipboardRequest::Describe(TypeBuilder<CopyToClipboardRequest>& type)
{
    type.Field<&CopyToClipboardRequest::ContentToCopy>();
}

void HasPermissionRequest::Describe(TypeBuilder<HasPermissionRequest>& type)
{
    type.Field<&HasPermissionRequest::PermissionType>();
}

void RequestPermissionRequest::Describe(TypeBuilder<RequestPermissionRequest>& type)
{
    type.Field<&RequestPermissionRequest::PermissionType>();
}

void PermissionStatusResponse::Describe(TypeBuilder<PermissionStatusResponse>& type)
{
    // An answer may lack this field; its text is then empty, which ParsePermissionStatus rejects,
    // so the request fails instead of reading as a denial.
    type.Field<&PermissionStatusResponse::PermissionStatus>(Optional);
}

namespace {

/// The module's channel, once per process and never stopped. The first use must be on the main thread.
struct SocialWebviewNative {
    SocialWebviewNative()
        : messagePasser(AndroidSocialWebviewManager::MANAGED_API)
    {
        proxy = std::make_unique<NativeProxy>(&messagePasser);
        // The proxy listens before the Android side starts, so no answer arrives unheard.
        messagePasser.Start();
    }

    // Declared before the proxy, which keeps a pointer to it: members are destroyed in reverse
    // order, so the proxy goes first.
    ProxyMessagePasser messagePasser;
    std::unique_ptr<NativeProxy> proxy;
};

// Holds null until LazyInitialize is first called, so the channel does not start during static
// initialization.
ProcessWide<std::unique_ptr<SocialWebviewNative>> s_native;

// The check and the creation take no lock, which is why the first use is bound to one thread.
SocialWebviewNative& LazyInitialize()
{
    if (!*s_native)
        *s_native = std::make_unique<SocialWebviewNative>();
    return **s_native;
}

// Sends either kind of permission request; Request must have a PermissionType string. The future
// is returned before the answer is there, so the handlers hold their own copies of the promise.
template <class Request>
Future<PermissionStatus> SendPermissionRequest(const std::string& requestName, const std::string& permissionType)
{
    Future<PermissionStatus> future;
    const auto promise = Promise<PermissionStatus>::Create(future);
    Request request;
    request.PermissionType = permissionType;
    LazyInitialize()
        .proxy->SendTwoWayNativeRequest<PermissionStatusResponse>(requestName, request)
        .OnSucceeded(Unowned([promise](const PermissionStatusResponse& response) {
            // Text that names no status fails the future, so callers can tell a garbled answer
            // from a real denial.
            if (const std::optional<PermissionStatus> status = ParsePermissionStatus(response.PermissionStatus))
                promise.CompleteSucceeded(*status);
            else
                promise.CompleteFailed(
                    FormatError("Failed to parse permission status returned {0}", response.PermissionStatus));
        }))
        .OnFailed(Unowned([promise](const Failure& failure) { promise.CompleteFailed(failure); }))
        .Dispose();
    return future;
}

} // namespace

// Names are matched with their case, so "granted" gives none. "1" gives Denied, "1x" gives none
// because the number must reach the end of the text, and a number too large for 32 bits gives none
// as well.
std::optional<PermissionStatus> ParsePermissionStatus(std::string_view text)
{
    if (text == "Granted")
        return PermissionStatus::Granted;
    if (text == "Denied")
        return PermissionStatus::Denied;
    int32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number is not checked against the enumerators: "7" comes back as a status of value 7,
    // which ToCommonPermissionStatus has to catch.
    if (!text.empty() && error == std::errc() && end == text.data() + text.size())
        return static_cast<PermissionStatus>(number);
    return std::nullopt;
}

// The queue belongs to the process, so a flush through one manager also delivers the answers to
// requests made through another.
void AndroidSocialWebviewManager::Update()
{
    LazyInitialize().messagePasser.FlushMessageQueue();
}

// One-way: no answer comes back, so the caller does not learn whether the copy worked.
void AndroidSocialWebviewManager::CopyToClipboard(const std::string& contentToCopy)
{
    CopyToClipboardRequest request;
    request.ContentToCopy = contentToCopy;
    LazyInitialize().proxy->SendOneWayNativeRequest("CopyToClipboard", request);
}

Future<PermissionStatus> AndroidSocialWebviewManager::HasPermission(const std::string& permissionType)
{
    return SendPermissionRequest<HasPermissionRequest>("HasPermission", permissionType);
}

Future<PermissionStatus> AndroidSocialWebviewManager::RequestPermission(const std::string& permissionType)
{
    // Differs from HasPermission only in message name and request type; the answer is read in the
    // same way.
    return SendPermissionRequest<RequestPermissionRequest>("RequestPermission", permissionType);
}

} // namespace Android

namespace Internal {

namespace {
// These texts are sent as they stand, so they must match what the Android side expects letter for
// letter.
constexpr const char* LOCATION = "LocationWhenInUse";
constexpr const char* NOTIFICATIONS = "Notifications";
} // namespace

// The two enums number their values differently, so a cast will not do: Android's Denied is 1,
// which is Granted in the common enum. Prompt never results from here, as Android has no such
// answer.
PermissionStatus AndroidRequestService::ToCommonPermissionStatus(Android::PermissionStatus status)
{
    switch (status) {
    case Android::PermissionStatus::Granted:
        return PermissionStatus::Granted;
    case Android::PermissionStatus::Denied:
        return PermissionStatus::Denied;
    }
    // Reached by numbers that the parser let through, such as 7. Denied is the fallback, so an
    // unknown answer never counts as a grant.
    Debugging::Assert::Fail("Unrecognized permission status");
    return PermissionStatus::Denied;
}

// Completes the new future when the given one completes; a failure is handed on as it is.
Future<PermissionStatus>
AndroidRequestService::ConvertToCommonPermissionStatusFuture(const Future<Android::PermissionStatus>& future)
{
    Future<PermissionStatus> converted;
    const auto promise = Promise<PermissionStatus>::Create(converted);
    future
        .OnSucceeded(Unowned([promise](Android::PermissionStatus status) {
            promise.CompleteSucceeded(ToCommonPermissionStatus(status));
        }))
        .OnFailed(Unowned([promise](const Failure& failure) { promise.CompleteFailed(failure); }))
        .Dispose();
    return converted;
}

Future<PermissionStatus> AndroidRequestService::HasLocationWhenInUsePermission()
{
    return ConvertToCommonPermissionStatusFuture(m_androidManager.HasPermission(LOCATION));
}

Future<PermissionStatus> AndroidRequestService::HasNotificationPermission()
{
    return ConvertToCommonPermissionStatusFuture(m_androidManager.HasPermission(NOTIFICATIONS));
}

Future<PermissionStatus> AndroidRequestService::RequestLocationWhenInUsePermission()
{
    return ConvertToCommonPermissionStatusFuture(m_androidManager.RequestPermission(LOCATION));
}

Future<PermissionStatus> AndroidRequestService::RequestNotificationPermission()
{
    return ConvertToCommonPermissionStatusFuture(m_androidManager.RequestPermission(NOTIFICATIONS));
}

void MockNativeRequestService::CopyToClipboard(const std::string& contentToCopy)
{
    // What was copied may be private to the player; the log says only how much.
    Log::Verbose("Copied {0} characters to clipboard", Text::Length(contentToCopy));
}

// This and the mock's other permission calls return futures that have already succeeded, so they
// need no Update to deliver them.
Future<PermissionStatus> MockNativeRequestService::HasLocationWhenInUsePermission()
{
    Log::Verbose("Querying has location when in use permission");
    return PromiseUtil::GetSucceededFuture(PermissionStatus::Granted);
}

Future<PermissionStatus> MockNativeRequestService::HasNotificationPermission()
{
    Log::Verbose("Querying has notification permission");
    return PromiseUtil::GetSucceededFuture(PermissionStatus::Granted);
}

Future<PermissionStatus> MockNativeRequestService::RequestLocationWhenInUsePermission()
{
    Log::Verbose("Requesting location when in use permission");
    return PromiseUtil::GetSucceededFuture(PermissionStatus::Granted);
}

Future<PermissionStatus> MockNativeRequestService::RequestNotificationPermission()
{
    Log::Verbose("Requesting notification permission");
    return PromiseUtil::GetSucceededFuture(PermissionStatus::Granted);
}

// Each call makes a new service, yet all of them share the process's one channel.
std::shared_ptr<INativeRequestService> NativeRequestServiceFactory::Create()
{
    return std::make_shared<AndroidRequestService>();
}

namespace {
// Gives callers an ordinary failed future, so a call made too early runs their failure handling
// and does not dereference a null service.
Future<PermissionStatus> NotInitialized()
{
    return PromiseUtil::GetFailedFuture<PermissionStatus>(
        InvalidOperationError("Permission asked before the permission manager was initialized"));
}
} // namespace

// The service is checked on each call, so requests start to work as soon as Initialize has
// supplied one.
Future<PermissionStatus> PermissionManager::HasNotificationPermission()
{
    return m_nativeRequestService ? m_nativeRequestService->HasNotificationPermission() : NotInitialized();
}

Future<PermissionStatus> PermissionManager::HasLocationWhenInUsePermission()
{
    return m_nativeRequestService ? m_nativeRequestService->HasLocationWhenInUsePermission() : NotInitialized();
}

Future<PermissionStatus> PermissionManager::RequestNotificationPermission()
{
    return m_nativeRequestService ? m_nativeRequestService->RequestNotificationPermission() : NotInitialized();
}

Future<PermissionStatus> PermissionManager::RequestLocationWhenInUsePermission()
{
    return m_nativeRequestService ? m_nativeRequestService->RequestLocationWhenInUsePermission() : NotInitialized();
}

std::string PermissionManager::StatusToJsString(PermissionStatus status)
{
    switch (status) {
    case PermissionStatus::Granted:
        return PermissionGrantedJsStr;
    case PermissionStatus::Prompt:
        return PermissionPromptJsStr;
    case PermissionStatus::Denied:
        return PermissionDeniedJsStr;
    }
    // Only a value cast from outside the enum gets here. The switch has no default case, so a
    // compiler can warn when a new enumerator is left out.
    Log::Error("Unrecognized permission status {0}, returning denied", static_cast<int32_t>(status));
    return PermissionDeniedJsStr;
}

// Prompt counts as false, just like Denied; a caller that must tell "not asked yet" from "refused"
// needs StatusToJsString.
bool PermissionManager::StatusToBool(PermissionStatus status)
{
    switch (status) {
    case PermissionStatus::Granted:
        return true;
    case PermissionStatus::Prompt:
    case PermissionStatus::Denied:
        return false;
    }
    Log::Error("Unrecognized permission status {0}, returning denied", static_cast<int32_t>(status));
    return false;
}

} // namespace Internal
} // namespace Veltrix::Platform::SocialWebview
