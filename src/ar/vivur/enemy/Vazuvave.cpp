/*
 * Scales the physics engine's global gravity when the component starts and puts the old value back
 * when it is destroyed.
 */
#include "ar/vivur/enemy/Vazuvave.h"

#include "ar/vivur/enemy/CombinerTarget.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void CombinerData::Describe(TypeBuilder<CombinerData>& type)
{
    using Self = CombinerData;
    type.Field<&Self::m_attackRate>(Optional)
        .Field<&Self::m_gravityScale>(Optional)
        .Field<&Self::m_attackApex>(Optional)
        .Field<&Self::m_accuracyRadius>(Optional);
}

void Vazuvave::Describe(TypeBuilder<Vazuvave>& type)
{
    type.Field<&Vazuvave::m_combinerData>(Optional);
}

void Vazuvave::OnStart()
{
    m_originalGravity = Physics::Gravity();
    m_hasChangedGravity = true;
    if (m_combinerData)
        Physics::SetGravity(m_originalGravity * m_combinerData->GravityScale());
}

void Vazuvave::OnDestroy()
{
    // The flag is set only in OnStart: a component destroyed before it started must not write its
    // unfilled m_originalGravity over the real gravity.
    if (m_hasChangedGravity)
        Physics::SetGravity(m_originalGravity);
}

} // namespace Tavro
