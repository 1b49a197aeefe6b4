/*
 * Picks one address to identify a contact and classifies how the contact can be reached.
 */
#include "platform/social/core/ContactInfo.h"

#include "engine/base/Text.h"

#include <algorithm>

namespace Veltrix::Platform::CrossGameSocial {

namespace {

const std::string* Smallest(const std::vector<std::string>& texts)
{
    if (texts.empty())
        return nullptr;
    // Points into the given vector, so the caller must copy the text before the list changes. The
    // empty check above is needed because the end iterator cannot be dereferenced.
    return &*std::ranges::min_element(
        texts, [](const std::string& a, const std::string& b) { return Text::Compare(a, b) < 0; });
}

} // namespace

const std::string& ContactInfo::ContactId() const
{
    if (!CachedContactId) {
        const std::string* smallest = Smallest(Emails);
        if (!smallest)
            smallest = Smallest(PhoneNumbers);
        CachedContactId = smallest ? *smallest : std::string();
    }
    return *CachedContactId;
}

Internal::ContactMethod ContactInfo::ContactMethod() const
{
    using Internal::ContactMethod;
    const size_t total = Emails.size() + PhoneNumbers.size();
    if (total == 0)
        return ContactMethod::Unset;
    if (total > 1)
        return ContactMethod::Multiple;
    // Exactly one address is left here, so an empty e-mail list means it is a phone number.
    return Emails.empty() ? ContactMethod::Sms : ContactMethod::Email;
}

} // namespace Veltrix::Platform::CrossGameSocial
