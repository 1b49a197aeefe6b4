#pragma once

#include <string>
#include <vector>

namespace Veltrix::Platform::CrossGameSocial {

/// A contact of the device's address book.
struct ContactInfo {
    std::string Name; ///< Empty when the contact's name is only one of its own addresses.
    std::vector<std::string> Emails;
    std::vector<std::string> PhoneNumbers;

    bool operator==(const ContactInfo&) const = default;
};

} // namespace Veltrix::Platform::CrossGameSocial
