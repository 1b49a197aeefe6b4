#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Marks an object as a moving body and tells its velocity. Nothing is simulated: whoever moves it sets that.
class Body final : public Component {
public:
    static void Describe(TypeBuilder<Body>& type);

    Vector3 velocity;
};

} // namespace Engine
