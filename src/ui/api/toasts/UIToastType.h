#pragma once

#include <cstdint>

namespace Tavro {

/// Selects a toast's colours.
enum class UIToastType : int32_t { Success, Error, Warning, Info };

} // namespace Tavro
