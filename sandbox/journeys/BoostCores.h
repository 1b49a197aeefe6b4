#pragma once

#include "engine/object/Ref.h"
#include "sandbox/journeys/driver/Journey.h"

namespace Tavro {
class BotLoadoutViewController;
}

// The road to the buddy's boost-core sockets, which the boost-core journey and the loadout's benchmark share.

namespace Sandbox::BoostCores {

/// The open loadout screen, if any.
Ref<Tavro::BotLoadoutViewController> LoadoutScreen();
/// From the map: the roster, the buddy's loadout, its boost cores' tab, once the sockets stand still.
void OpenTheBuddysSockets(Journey& journey);

} // namespace Sandbox::BoostCores
