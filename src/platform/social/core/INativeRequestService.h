#pragma once

#include "foundation/promises/Future.h"
#include "platform/social/core/ContactInfo.h"

namespace Veltrix::Platform::CrossGameSocial::Internal {

/// What the module asks of the phone: contacts and their permission, the settings page, SMS and the system version.
class INativeRequestService : public virtual Object {
public:
    /// Delivers the phone's answers; owners call it once a frame.
    virtual void Update() = 0;
    virtual Promises::Future<bool> HasReadContactPermission() = 0;
    /// Shows the system's prompt.
    virtual Promises::Future<bool> RequestReadContactPermission() = 0;
    virtual void OpenAppSettings() = 0;
    /// The system version, in decimal digits.
    virtual Promises::Future<std::string> GetNativeVersion() = 0;
    virtual Promises::Future<std::vector<ContactInfo>> GetContactList() = 0;
    virtual void SendSms(const std::string& smsAddress, const std::string& smsBody) = 0;
};

} // namespace Veltrix::Platform::CrossGameSocial::Internal
