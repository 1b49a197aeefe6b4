#pragma once

#include "protocol/tinkrel/TinkrelCommonFwd.h"

#include <cstdint>

namespace Tavro {

/// One kind of companion that the player owns, at its level.
struct TinkrelInventoryRecord {
    Corvane::SharedProtos::Tinkrel::TinkrelV3Type TinkrelType{};
    int32_t Level = 0;
    int32_t SharedCount = 0; ///< Shards held toward the next level.
};

} // namespace Tavro
