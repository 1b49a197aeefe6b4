#pragma once

#include "engine/object/Object.h"

namespace Tavro {

/// The camera's reader of friend codes, beside the player's own code to be scanned; it prepares itself.
class IProfileQRScanScreen : public virtual Object {};

} // namespace Tavro
