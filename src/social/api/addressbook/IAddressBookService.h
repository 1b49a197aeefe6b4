#pragma once

#include "engine/object/Event.h"

namespace Tavro {

/// The game's door to the address book: whether the import may be offered, the import flow, the start-up contact
/// sync, and whether the player's contacts include new accounts.
class IAddressBookService : public virtual Object {
public:
    /// A has-contacts check finished, with its answer.
    Event<bool> HasContactsRefreshed;

    virtual bool AddressBookImportEnabled() const = 0;
    virtual bool CanShowNotification() const = 0;
    virtual bool FeatureFlagInitialized() const = 0;
    virtual bool HaveSeenOnboarding() const = 0;
    virtual bool HasContactsWithNewAccounts() const = 0;
    /// Starts the import flow, or starts the open one's again.
    virtual void OpenAddressBook() = 0;
};

} // namespace Tavro
