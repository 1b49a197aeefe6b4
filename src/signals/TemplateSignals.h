#pragma once

#include "engine/object/Ref.h"

// Signals about the game-master templates.

namespace Tavro {

struct GameMasterTemplatesDidUpdateSignal {};

/// One signal type for each family of templates, named by its interface.
template <class TTemplate>
struct GameMasterTemplateDidUpdateSignal {
    Ref<TTemplate> Template;
};

} // namespace Tavro
