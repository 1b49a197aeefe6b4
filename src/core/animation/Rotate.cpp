/*
 * Turns the object a little in each update, by a speed scaled with the frame time.
 */
#include "core/animation/Rotate.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Transform.h"

namespace Tavro {

void Rotate::Describe(TypeBuilder<Rotate>& type)
{
    type.Field<&Rotate::m_speed>();
}

void Rotate::OnUpdate()
{
    const Quaternion turn = Quaternion::Euler(m_speed * Time::DeltaTime());
    // Multiplying on the right turns about the object's own axes; normalizing keeps rounding
    // errors from building up.
    GetTransform().SetLocalRotation((GetTransform().LocalRotation() * turn).Normalized());
}

} // namespace Tavro
