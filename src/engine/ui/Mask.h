#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Nothing of its object, or below it, is drawn or hit outside the upright box around the object's rectangle.
class Mask final : public Component {
public:
    static void Describe(TypeBuilder<Mask>& type);
};

} // namespace Engine
