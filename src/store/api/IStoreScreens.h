#pragma once

#include "engine/object/Object.h"

namespace Tavro {

// The store's screens that other features present by these interfaces.

/// The shop.
class IShopScreen : public virtual Object {};

/// The offer of raid passes to a player who has none.
class IOutOfRaidPassesScreen : public virtual Object {};

} // namespace Tavro
