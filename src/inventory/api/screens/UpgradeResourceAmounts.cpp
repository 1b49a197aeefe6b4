/*
 * Writes the two upgrade amounts into their header texts. Refresh fills both at once, the two
 * signal handlers each update one as it changes, and all three go through Write.
 */
#include "inventory/api/screens/UpgradeResourceAmounts.h"

#include "inventory/api/IInventory.h"
#include "inventory/api/InventorySignals.h"
#include "protocol/common/CorvaneResources.h"
#include "protocol/inapppurchase/InAppPurchaseCurrency.h"
#include "store/api/IShopManager.h"
#include "store/api/ShopSignals.h"
#include "ui/kit/UITextView.h"

#include <string>

namespace Tavro {

namespace {

using Currency = IShopManager::Currency;
using Corvane::SharedProtos::Common::QuoriteType;

} // namespace

void UpgradeResourceAmounts::Refresh(IShopManager* shop, const IInventory& inventory) const
{
    // The shop may be null: the points then show 0, while the Quorite still comes from the
    // inventory.
    if (shop)
        shop->RefreshStore(true);
    const auto points = shop ? shop->TryGetCurrencyBalance(Currency::UPGRADE_POINT) : std::nullopt;
    Write(points.value_or(0), inventory.GetQuoriteAmount(QuoriteType::QUORITE_PURE));
}

// An empty optional means "leave this text as it is", which differs from 0, which is written. That
// is how each signal handler changes its own amount without touching the other.
void UpgradeResourceAmounts::Write(std::optional<int32_t> cydraulic, std::optional<int32_t> quorite) const
{
    if (cydraulic && CydraulicText)
        CydraulicText->SetText(std::to_string(*cydraulic));
    if (quorite && QuoriteText)
        QuoriteText->SetText(std::to_string(*quorite));
}

void UpgradeResourceAmounts::OnBalances(const ShopBalancesDidUpdateSignal& signal) const
{
    if (const int32_t* points = signal.Balances.TryGet(Currency::UPGRADE_POINT))
        Write(*points, std::nullopt);
}

void UpgradeResourceAmounts::OnQuorite(const QuoriteRecordDidUpdateSignal& signal) const
{
    if (signal.QuoriteRecord.QuoriteType == QuoriteType::QUORITE_PURE)
        Write(std::nullopt, signal.QuoriteRecord.Amount);
}

} // namespace Tavro
