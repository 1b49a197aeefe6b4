#pragma once

#include "engine/base/OrderedMap.h"
#include "sandbox/server/Server.h"

// The shop: a catalogue of SKUs sold for Rereviv and of packs of Rereviv sold in the phone's store, the player's
// balances, purchases for Rereviv, and the redemption of the phone store's receipts.

namespace Sandbox {

/// One SKU of the catalogue. A store SKU is paid in the phone's store; a game SKU costs Rereviv.
struct ShopSku {
    std::string id;
    bool isStoreSku = false;
    int32_t rereviv = 0;  ///< A game SKU's price, or what a store SKU grants.
    int32_t itemType = 0; ///< The item a game SKU grants, if any.
    int32_t itemCount = 0;
    OrderedMap<std::string, std::string> presentation;
};

/// `server.State<ShopState>()`: the catalogue, and what a run asks of it.
struct ShopState {
    std::vector<ShopSku> catalogue;
    /// How many of the next receipts are refused, as though their check failed.
    int refuseRedemptions = 0;
    /// ItemType to the most of it a player may hold: a purchase whose goods would pass it is refused.
    OrderedMap<int32_t, int32_t> itemLimits;
};

/// The store orders whose Rereviv a player has had, kept with the account: each is credited once.
struct RedeemedOrders {
    static void Describe(TypeBuilder<RedeemedOrders>& type);
    std::vector<std::string> orderIds;
};

} // namespace Sandbox
