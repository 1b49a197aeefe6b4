#pragma once

#include "sandbox/device/JavaClasses.h"

#include <mutex>

namespace Sandbox {

/// The phone's two stores, Google Play and Samsung, behind the purchase module's JSON bridge. They answer on worker
/// threads, never inside the call that asks. A payment stays unconsumed until the game has had the server redeem its
/// receipt; only then is the purchase answered, and a receipt that the server refused is offered again on the next
/// resume.
class PhoneStore final : public virtual Object {
public:
    enum class Flavour { GooglePlay, Samsung };

    /// A product that the stores sell, priced in US dollars.
    struct Product {
        std::string id;
        std::string title;
        int64_t priceMicros = 0;
    };

    explicit PhoneStore(JavaClasses& java);

    // From any thread.

    /// The next payment is declined by the store: its purchase answers "Failure" and no receipt is made.
    void DeclineNextPayment();
    /// While set, both stores answer a look-up of their products as failed, with none listed, as a phone without
    /// billing does.
    void SetListingFails(bool fails);
    /// A payment made outside the game, such as one that waited for a parent's approval: its receipt goes to the
    /// game at once, even while it is paused.
    void CompleteOutsideTheGame(Flavour flavour, const std::string& skuId);
    /// Paid purchases whose receipts the server has not yet accepted.
    int UnconsumedPurchases() const;
    int ConsumedPurchases() const;
    /// The operation mode that the Samsung store was last started in; empty before.
    std::string SamsungOperationMode() const;

    struct State;

private:
    std::shared_ptr<State> m_state;
};

} // namespace Sandbox
