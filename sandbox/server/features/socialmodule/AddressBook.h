#pragma once

#include "engine/reflect/TypeBuilder.h"

#include <string>
#include <vector>

// The address-book side of the cross-game social back end: the contacts a player's phone uploaded, who of them plays,
// friend invitations and referrals to contacts, and the note that the player's contacts have new accounts.

namespace Sandbox {

/// One contact as the phone uploaded it.
struct SyncedContact {
    static void Describe(TypeBuilder<SyncedContact>& type);

    std::string id;
    std::vector<std::string> emails;
    std::vector<std::string> phoneNumbers;
};

/// An invitation to install the game, sent to a contact by SMS or e-mail.
struct ContactReferral {
    static void Describe(TypeBuilder<ContactReferral>& type);

    std::string contactId;
    std::string method; ///< "SMS" or "EMAIL".
    std::string contactInfo;
    std::string receiverName;
    std::string appStoreLink;
};

/// Kept as `account.Get<AddressBookState>()`.
struct AddressBookState {
    static void Describe(TypeBuilder<AddressBookState>& type);

    /// The e-mail addresses and phone numbers by which other players' address books find this account.
    std::vector<std::string> addresses;
    bool newlySignedUp = false;
    /// Plays another of the family's games, not this one.
    bool otherGameOnly = false;

    std::vector<SyncedContact> contacts; ///< The last upload of each contact id.
    std::vector<ContactReferral> referrals;
    int syncRequests = 0;
    int dismissals = 0;
    bool notified = false;
};

/// The largest page of contacts one request may carry.
inline constexpr int MAX_CONTACTS_PER_QUERY = 100;

} // namespace Sandbox
