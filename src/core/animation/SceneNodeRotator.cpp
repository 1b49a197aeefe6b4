/*
 * Spins an object at a steady rate. OnStart drops the authored rotation and maps the chosen axis
 * to a unit vector, which OnUpdate scales into each frame's turn.
 */
#include "core/animation/SceneNodeRotator.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Transform.h"

namespace Tavro {

void SceneNodeRotator::Describe(TypeBuilder<SceneNodeRotator>& type)
{
    type.Field<&SceneNodeRotator::m_revolutionsPerSecond>().Field<&SceneNodeRotator::m_rotationAxis>();
}

void SceneNodeRotator::OnStart()
{
    // Must keep the order of RotationAxis, whose value is the index.
    static constexpr Vector3 AXES[] = {Vector3::Right(), Vector3::Up(), Vector3::Forward()};
    GetTransform().SetLocalRotation(Quaternion::Identity());
    // A value outside the enum would read past the table, so the axis then keeps its default.
    if (IsDefined(m_rotationAxis))
        m_unitVectorAxis = AXES[static_cast<size_t>(m_rotationAxis)];
}

void SceneNodeRotator::OnUpdate()
{
    // Adding to the Euler angles would stick at a quarter turn about x.
    const Vector3 turn = m_unitVectorAxis * (360 * m_revolutionsPerSecond * Time::DeltaTime());
    // At 0.5 revolutions per second, a frame of 0.02 s turns by 3.6 degrees.
    GetTransform().SetLocalRotation((GetTransform().LocalRotation() * Quaternion::Euler(turn)).Normalized());
}

} // namespace Tavro
