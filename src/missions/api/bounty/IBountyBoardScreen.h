#pragma once

#include "engine/object/Object.h"

namespace Tavro {

/// The bounty board, as the map opens it; it prepares itself.
class IBountyBoardScreen : public virtual Object {};

} // namespace Tavro
