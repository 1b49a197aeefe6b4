#pragma once

#include "sandbox/device/DevicePermissions.h"
#include "sandbox/device/JavaClasses.h"

#include <mutex>

namespace Sandbox {

/// The phone's address book, SMS composer and settings page, as the cross-game social module's Android class offers
/// them. It answers on threads of its own, as the phone's class does.
class PhoneContacts final : public virtual Object {
public:
    static constexpr std::string_view READ_CONTACTS = "android.permission.READ_CONTACTS";

    struct Contact {
        std::string displayName;
        std::vector<std::string> emails;
        std::vector<std::string> phoneNumbers;
    };

    struct Sms {
        std::string address;
        std::string body;
    };

    PhoneContacts(JavaClasses& java, DevicePermissions& permissions);

    // From any thread.

    void SetContacts(std::vector<Contact> contacts);
    void SetAndroidVersion(int version);
    std::vector<Sms> SentSms() const;
    /// How often the app's page of the system settings was opened.
    int SettingsOpened() const;
    /// The module's Android objects that were started.
    int Starts() const;
    /// The names and ids of the requests received, oldest first.
    std::vector<std::pair<std::string, int32_t>> Requests() const;

    struct State;

private:
    std::shared_ptr<State> m_state;
};

} // namespace Sandbox
