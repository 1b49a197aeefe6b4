#pragma once

#include "engine/object/Object.h"
#include "protocol/inapppurchase/InAppPurchaseCurrencyFwd.h"

#include <optional>

namespace Tavro {

/// The shop, as the screens that show its balances see it.
class IShopManager : public virtual Object {
public:
    using Currency = Corvane::SharedProtos::InAppPurchase::CorvaneCurrencyProto_Currency;

    /// Asks the store for its balances, unless a refresh is running; they come with ShopBalancesDidUpdateSignal.
    virtual void RefreshStore(bool forceRefresh) = 0;
    virtual std::optional<int32_t> TryGetCurrencyBalance(Currency currency) const = 0;
};

} // namespace Tavro
