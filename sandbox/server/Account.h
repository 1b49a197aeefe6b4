#pragma once

#include "sandbox/server/Store.h"

namespace Sandbox {

enum class Standing { Good, Suspended, Denied, DeviceIncompatible };

/// Who an account is.
struct Identity {
    static void Describe(TypeBuilder<Identity>& type);

    std::string id;
    std::string provider;
    std::string subject; ///< The user's name at the provider.
    /// Anything but Good refuses the next sign-in, and ends the sessions that are open.
    Standing standing = Standing::Good;
};

/// A player's account. Features keep what they know of the player in it: `account.Get<Wallet>().coins`.
class Account : public Store {
public:
    using Store::Store;

    Identity& Who() { return Get<Identity>(); }
    const std::string& Id() { return Who().id; }
};

} // namespace Sandbox
