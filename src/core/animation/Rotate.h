#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Tavro {

/// Turns its object about its own axes.
class Rotate final : public Component {
public:
    static void Describe(TypeBuilder<Rotate>& type);

private:
    void OnUpdate() override;

    Vector3 m_speed; ///< Degrees per second.
};

} // namespace Tavro
