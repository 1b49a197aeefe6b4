/*
 * Binds the base's upgrade flow to the shop's upgrade points. It keeps no state of its own: the
 * slot, the views and the shop come from the base classes, and the overrides supply the cost, the
 * icon and the drawing.
 */
#pragma once

#include "characters/api/screens/IBotScreens.h"
#include "characters/sockets/SocketDetailsViewController.h"
#include "signals/ISignalListener.h"
#include "store/api/ShopSignals.h"

namespace Tavro {

/// Raises a companion socket of a robot by one rank for upgrade points.
class CharacterTinkrelSocketDetailsViewController final : public SocketDetailsViewController,
                                                          public ITinkrelSocketDetailsScreen,
                                                          public ISignalListener<ShopBalancesDidUpdateSignal> {
public:
    static void Describe(TypeBuilder<CharacterTinkrelSocketDetailsViewController>& type);

    // Keeps the button in step with the balance while the screen is open, for example when points
    // arrive after RefreshView has drawn it.
    void OnSignalFired(const ShopBalancesDidUpdateSignal&) override { ConfigureAvailableUpgradePoints(); }

private:
    void ConfigureAvailableUpgradePoints() override;
    int32_t GetUpgradeCost(const CharacterLoadoutCombatCardSlot& slot, int32_t rank) const override;
    void SetOverrideIcons() override { SetIcons(ResourceDrawerItemType::Filament); }
    void RefreshView(const CharacterLoadoutCombatCardSlot& slot) override;
};

} // namespace Tavro
