#pragma once

#include "sandbox/journeys/driver/Journey.h"

// The shop, for the journeys that buy in it.

namespace Sandbox::Shop {

/// From the map, through the patrol's offer of more beacons, which a player without any gets.
void OpenFromTheMap(Journey& journey);
/// From the map, through the main menu's "Shop", which stays beneath the shop. Ends in the shop, its goods shown.
void OpenFromTheMenu(Journey& journey);
/// From the shop opened by OpenFromTheMenu, closes it and the menu beneath. Ends on the map.
void CloseToTheMap(Journey& journey);
/// The player's Rereviv as the server holds them.
int32_t ServerRereviv(Journey& journey);
/// Buys the SKU's row on the open tab, confirming in the modal.
void Buy(Journey& journey, std::string_view sku);

} // namespace Sandbox::Shop
