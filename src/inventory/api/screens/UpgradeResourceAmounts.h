#pragma once

#include "engine/object/Ref.h"

#include <cstdint>
#include <optional>

namespace Nerin {
class UITextView;
}

namespace Tavro {

class IInventory;
class IShopManager;
struct QuoriteRecordDidUpdateSignal;
struct ShopBalancesDidUpdateSignal;

/// The texts of the two upgrade resources in the headers of the robot and companion screens: upgrade points, as
/// Cydraulic tokens, and pure Quorite. Either may be missing.
struct UpgradeResourceAmounts {
    /// Asks the shop for fresh balances, and writes both amounts; an unknown one shows 0.
    void Refresh(IShopManager* shop, const IInventory& inventory) const;
    void Write(std::optional<int32_t> cydraulic, std::optional<int32_t> quorite) const;
    /// Only the upgrade points; a list without them changes nothing.
    void OnBalances(const ShopBalancesDidUpdateSignal& signal) const;
    /// Only pure Quorite.
    void OnQuorite(const QuoriteRecordDidUpdateSignal& signal) const;

    const Ref<Nerin::UITextView>& CydraulicText;
    const Ref<Nerin::UITextView>& QuoriteText;
};

} // namespace Tavro
