#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Tavro {

enum class RotationAxis : int32_t { X, Y, Z };

/// Spins its object about one axis, starting from no rotation.
class SceneNodeRotator final : public Component {
public:
    static void Describe(TypeBuilder<SceneNodeRotator>& type);

private:
    void OnStart() override;
    void OnUpdate() override;

    float m_revolutionsPerSecond = 1;
    RotationAxis m_rotationAxis = RotationAxis::X;
    Vector3 m_unitVectorAxis;
};

} // namespace Tavro
