#pragma once

#include "inventory/api/IGlobalInventorySettings.h"

namespace Tavro {

/// The instance that the settings service hands out.
class GlobalInventorySettings final : public IGlobalInventorySettings {};

} // namespace Tavro
