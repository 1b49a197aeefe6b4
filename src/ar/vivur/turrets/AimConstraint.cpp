#include "ar/vivur/turrets/AimConstraint.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace Tavro {

void AimConstraint::Describe(TypeBuilder<AimConstraint>& type)
{
    type.Field<&AimConstraint::m_source>(Optional);
}

void AimConstraint::Aim()
{
    if (!m_source)
        return;
    Transform& transform = GetTransform();
    const Vector3 target = m_source->Position();
    // Looking at a point that it stands on leaves no direction to turn to.
    if (Distance(target, transform.Position()) > 1e-5f)
        transform.LookAt(target);
}

} // namespace Tavro
