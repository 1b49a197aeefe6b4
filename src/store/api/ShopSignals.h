/*
 * Announces changes in the shop: one signal is a bare notice, the other carries the balances by
 * currency.
 */
#pragma once

#include "engine/base/OrderedMap.h"
#include "protocol/inapppurchase/InAppPurchaseCurrencyFwd.h"

#include <cstdint>

// Signals about the shop.

namespace Tavro {

struct ShopDidUpdateSignal {};

struct ShopBalancesDidUpdateSignal {
    OrderedMap<Corvane::SharedProtos::InAppPurchase::CorvaneCurrencyProto_Currency, int32_t> Balances;
};

} // namespace Tavro
