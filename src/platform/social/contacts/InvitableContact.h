#pragma once

#include "platform/social/core/ContactInfo.h"

namespace Veltrix::Platform::CrossGameSocial::Internal {

/// What a contact is to the platform, from the contact sync: the larger, the nearer to the calling game.
enum class ContactType : int32_t { Unset, NotGamePlayer, OtherGamePlayer, CallingGamePlayer };

/// One result of the contact sync: a contact that may be invited, and whether it already plays.
struct InvitableContact {
    std::string ContactId;
    Internal::ContactMethod ContactMethod = Internal::ContactMethod::Unset;
    Internal::ContactType ContactType = Internal::ContactType::Unset;
    /// Only for a calling-game player whom the server marks as newly signed up.
    bool IsNewlySignedUp = false;
    std::string Name;
    std::vector<std::string> Emails;
    std::vector<std::string> PhoneNumbers;

    /// The import list's order: calling-game players, other games' players, then the rest; newly signed-up contacts
    /// first within a kind; then by name in the current culture, ignoring case.
    static int Compare(const InvitableContact& a, const InvitableContact& b);
    bool operator<(const InvitableContact& other) const { return Compare(*this, other) < 0; }
};

} // namespace Veltrix::Platform::CrossGameSocial::Internal
