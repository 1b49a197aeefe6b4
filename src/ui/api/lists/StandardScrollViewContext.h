#pragma once

#include "engine/object/Callback.h"

namespace Tavro {

/// What a carousel shares with its cells.
struct StandardScrollViewContext {
    int SelectedIndex = -1;
    Callback<void(int)> OnCellSelected;
};

} // namespace Tavro
