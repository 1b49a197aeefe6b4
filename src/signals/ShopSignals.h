/*
 * Plain records for the shop: a bare notice of an update, and the balances keyed by currency.
 */
#pragma once

#include "engine/base/OrderedMap.h"
#include "protocol/inapppurchase/InAppPurchaseCurrency.h"

#include <cstdint>

// Signals about the shop.

namespace Tavro {

struct ShopDidUpdateSignal {};

struct ShopBalancesDidUpdateSignal {
    OrderedMap<Corvane::SharedProtos::InAppPurchase::CorvaneCurrencyProto::Types::Currency, int32_t> Balances;
};

} // namespace Tavro
