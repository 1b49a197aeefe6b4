#pragma once

#include "engine/scene/Component.h"

namespace Tavro {

/// A component on which plain services start their routines.
class CoroutineRunner final : public Component {
public:
    static void Describe(TypeBuilder<CoroutineRunner>& type);
};

} // namespace Tavro
