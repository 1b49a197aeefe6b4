#pragma once

#include "platform/social/core/INativeRequestService.h"

namespace Veltrix::Platform::CrossGameSocial::Internal {

/// Stands for the phone in the editor: every permission granted, and an address book that tests the layouts.
class MockNativeRequestService final : public INativeRequestService {
public:
    static constexpr int DEFAULT_NUM_CONTACTS = 50;

    void Update() override {}
    Promises::Future<bool> HasReadContactPermission() override;
    Promises::Future<bool> RequestReadContactPermission() override;
    void OpenAppSettings() override {}
    Promises::Future<std::string> GetNativeVersion() override;
    Promises::Future<std::vector<ContactInfo>> GetContactList() override;
    void SendSms(const std::string& smsAddress, const std::string& smsBody) override;
};

} // namespace Veltrix::Platform::CrossGameSocial::Internal
