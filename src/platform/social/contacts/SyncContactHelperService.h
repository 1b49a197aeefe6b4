#pragma once

#include "foundation/promises/Future.h"
#include "platform/social/contacts/InvitableContact.h"
#include "protocol/platform/SocialV2Fwd.h"

#include <optional>
#include <unordered_map>

namespace Veltrix::Platform::CrossGameSocial {
class ICrossGameSocialService;
class IClientSettingsService;
class ServiceLocator;
} // namespace Veltrix::Platform::CrossGameSocial

namespace Veltrix::Platform::CrossGameSocial::Internal {

class INativeRequestService;

/// One contact sync: reads the phone's contacts, sends them to the server in pages, and gives the contacts that may be
/// invited. A fully successful run records its time.
class SyncContactHelperService final {
public:
    /// Takes the client settings, the cross-game social service and the native request service from the locator.
    void Initialize(const ServiceLocator& serviceLocator);

    /// Fails with the first failure of the settings, the contacts or a batch of pages, or with every page the server
    /// refused; the contacts of the pages that succeeded are then dropped.
    Promises::Future<std::vector<InvitableContact>> SyncContactList();

private:
    Ref<IClientSettingsService> m_clientSettingsService;
    Ref<ICrossGameSocialService> m_crossGameSocialService;
    Ref<INativeRequestService> m_nativeRequestService;
};

namespace SyncContactHelper {
/// The contacts sent, in address-book order, and where each id stands among them.
struct ContactTable {
    std::vector<ContactInfo> contacts;
    std::unordered_map<std::string, size_t> byId;
};

/// Keeps a named contact with an address and an id, the first of each id.
ContactTable FilterContacts(std::vector<ContactInfo> contacts);
/// Reads one reply entry against the contacts sent; none when it is to be skipped.
std::optional<InvitableContact> ToInvitableContact(const Protos::SyncContactListResponse_ContactPlayerProto& entry,
                                                   const ContactTable& sent);
} // namespace SyncContactHelper

} // namespace Veltrix::Platform::CrossGameSocial::Internal
