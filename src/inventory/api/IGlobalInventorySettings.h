#pragma once

#include "engine/object/Object.h"

namespace Tavro {

/// The inventory section of the global settings, of which the client applies nothing.
class IGlobalInventorySettings : public virtual Object {};

} // namespace Tavro
