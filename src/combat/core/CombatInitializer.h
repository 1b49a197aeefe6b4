#pragma once

#include "engine/scene/Component.h"

namespace Tavro {

/// Marks the object of a scene where the fight's services begin; it does nothing by itself.
class CombatInitializer final : public Component {
public:
    static void Describe(TypeBuilder<CombatInitializer>& type);
};

} // namespace Tavro
