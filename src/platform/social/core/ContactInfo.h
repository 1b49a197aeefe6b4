#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Veltrix::Platform::CrossGameSocial {

namespace Internal {
/// How a contact can be reached. The wire's enumeration numbers the other way: the two are never converted by number.
enum class ContactMethod : int32_t { Unset, Sms, Email, Multiple };
} // namespace Internal

/// A contact of the device's address book.
struct ContactInfo {
    std::string Name; ///< Empty when the contact's name is only one of its own addresses.
    std::vector<std::string> Emails;
    std::vector<std::string> PhoneNumbers;

    /// The smallest e-mail address in the culture's order, else the smallest phone number, else empty. Computed on
    /// first read and kept, so later changes to the lists do not change it.
    const std::string& ContactId() const;
    /// From the counts at every read: one address gives its kind, two or more give Multiple.
    Internal::ContactMethod ContactMethod() const;

    bool operator==(const ContactInfo& other) const
    {
        return Name == other.Name && Emails == other.Emails && PhoneNumbers == other.PhoneNumbers;
    }

    /// Filled by the first read of ContactId. Public only so that the record stays an aggregate.
    mutable std::optional<std::string> CachedContactId;
};

} // namespace Veltrix::Platform::CrossGameSocial
