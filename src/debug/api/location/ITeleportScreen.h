#pragma once

#include "engine/object/Object.h"

namespace Tavro {

/// The developers' screen that moves the simulated position to a chosen place, which the settings present by this face.
class ITeleportScreen : public virtual Object {};

} // namespace Tavro
