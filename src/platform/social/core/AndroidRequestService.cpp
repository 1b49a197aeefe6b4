/*
 * Adapts the Android bridge to the native request interface and limits how often the contacts
 * prompt is requested. Versions become text and JSON contacts become ContactInfo records on their
 * way through, while bridge failures are passed on unchanged. PermissionService works on top of
 * that interface: Initialize must fetch the service first, and RequestPermission then consults a
 * stored preference before it asks.
 */
#include "platform/social/core/AndroidRequestService.h"

#include "engine/ports/Preferences.h"
#include "foundation/promises/PromiseUtil.h"
#include "platform/social/core/ServiceLocator.h"

namespace Veltrix::Platform::CrossGameSocial::Internal {

using namespace Promises;

std::string AndroidRequestService::GetContactName(const Android::JsonContact& contact)
{
    const auto isOwnAddress = [&](const std::vector<std::string>& addresses) {
        return std::ranges::find(addresses, contact.DisplayName) != addresses.end();
    };
    // The comparison is exact. A contact displayed as "12345" whose phone number is "12345" gets
    // an empty name, but with the number stored as "123-45" the name is kept.
    return isOwnAddress(contact.Emails) || isOwnAddress(contact.PhoneNumbers) ? "" : contact.DisplayName;
}

Future<std::string> AndroidRequestService::GetNativeVersion()
{
    Future<std::string> future;
    const auto promise = Promise<std::string>::Create(future);
    m_androidCgsManager.GetAndroidVersion()
        .OnSucceeded(Unowned([promise](int32_t version) { promise.CompleteSucceeded(std::to_string(version)); }))
        .OnFailed(Unowned([promise](const Failure& failure) { promise.CompleteFailed(failure); }))
        .Dispose();
    return future;
}

Future<std::vector<ContactInfo>> AndroidRequestService::GetContactList()
{
    Future<std::vector<ContactInfo>> future;
    const auto promise = Promise<std::vector<ContactInfo>>::Create(future);
    m_androidCgsManager.GetContactList()
        .OnSucceeded(Unowned([promise](const std::vector<Android::JsonContact>& contacts) {
            // Each contact yields one record in the same order; those whose name comes out empty
            // are kept with their addresses.
            std::vector<ContactInfo> converted;
            converted.reserve(contacts.size());
            for (const Android::JsonContact& contact : contacts)
                converted.push_back({GetContactName(contact), contact.Emails, contact.PhoneNumbers});
            promise.CompleteSucceeded(std::move(converted));
        }))
        .OnFailed(Unowned([promise](const Failure& failure) { promise.CompleteFailed(failure); }))
        .Dispose();
    return future;
}

std::shared_ptr<INativeRequestService> NativeRequestServiceFactory::Create()
{
    return std::make_shared<AndroidRequestService>();
}

void PermissionService::Initialize(const ServiceLocator& serviceLocator)
{
    m_nativeRequestService = serviceLocator.TryGet<INativeRequestService>();
}

Future<RequestPermissionResult> PermissionService::RequestPermission()
{
    // A recorded request is answered here without reaching the native service.
    if (GetHasRequestedKey(HasRequestedReadContactsKey))
        return PromiseUtil::GetSucceededFuture(RequestPermissionResult::AlreadyRequested);
    Future<RequestPermissionResult> future;
    const auto promise = Promise<RequestPermissionResult>::Create(future);
    m_nativeRequestService->RequestReadContactPermission()
        .OnSucceeded(Unowned([promise](bool isGranted) {
            // Written for a denial as well as a grant, so the call after a Denied returns
            // AlreadyRequested. It is stored before the promise completes, so a handler that asks
            // again already sees it.
            SetHasRequestedKey(HasRequestedReadContactsKey, true);
            promise.CompleteSucceeded(isGranted ? RequestPermissionResult::Granted : RequestPermissionResult::Denied);
        }))
        // The preference stays unwritten, so a later call asks again.
        .OnFailed(Unowned([promise](const Failure& failure) { promise.CompleteFailed(failure); }))
        .Dispose();
    return future;
}

bool PermissionService::GetHasRequestedKey(const std::string& key)
{
    // A key that was never written reads as 0, and so as not yet requested.
    return Preferences::GetInt(key, 0) == 1;
}

void PermissionService::SetHasRequestedKey(const std::string& key, bool hasRequested)
{
    Preferences::SetInt(key, hasRequested ? 1 : 0);
}

} // namespace Veltrix::Platform::CrossGameSocial::Internal
