/*
 * Binds a target's id and type, of which only the id is required, and looks up the collider in
 * OnStart, so Collider() is empty until then.
 */
#include "ar/vivur/enemy/CombinerTarget.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace Tavro {

void CombinerTarget::Describe(TypeBuilder<CombinerTarget>& type)
{
    type.Field<&CombinerTarget::m_targetId>().Field<&CombinerTarget::m_objectType>(Optional);
}

void CombinerTarget::OnStart()
{
    m_collider = GetComponent<Engine::Collider>();
}

void CombinerTargetArray::Describe(TypeBuilder<CombinerTargetArray>& type)
{
    type.Field<&CombinerTargetArray::m_targets>(Optional);
}

} // namespace Tavro
