/*
 * Keeps a weak point's index and health on a body part and eases a health bar towards the share
 * that is left. InitializeWeakPoint hands the target to its view as the provider and shows the
 * view, which then reads GetHealthProportion as it updates. ReceiveDamage only changes the number,
 * and the bar follows. ClearWeakPoint empties the state and hides the view again.
 */
#include "ar/vivur/aiming/AttackTarget.h"

#include "ar/vivur/OrmekObjectInfos.h"
#include "ar/vivur/spawned/OrmekSpawnedObjectBase.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/draw/Image.h"

#include <cmath>

namespace Tavro {

void WeakPointHealthView::Describe(TypeBuilder<WeakPointHealthView>& type)
{
    using Self = WeakPointHealthView;
    type.Field<&Self::m_healthMeterImage>(Optional).Field<&Self::m_maxInterpolationPerSecond>(Optional);
}

void WeakPointHealthView::OnUpdate()
{
    if (!m_provider || !m_healthMeterImage)
        return;
    const float goal = m_provider->GetHealthProportion();
    const float step = m_maxInterpolationPerSecond * Engine::Time::DeltaTime();
    const float fill = m_healthMeterImage->FillAmount();
    // Within one step the bar lands on the goal, since a full step would overshoot and make it
    // swing around it. At 1 per second and a frame of 0.02 s, a bar at 0.8 with goal 0.5 goes to
    // 0.78.
    if (std::abs(goal - fill) < step)
        m_healthMeterImage->SetFillAmount(goal);
    else
        m_healthMeterImage->SetFillAmount(fill + (goal > fill ? step : -step));
}

void AttackTarget::Describe(TypeBuilder<AttackTarget>& type)
{
    using Self = AttackTarget;
    type.Field<&Self::m_ormekObject>(Optional).Field<&Self::m_weakPointVisual>(Optional);
}

OrmekObjectHandle AttackTarget::Handle() const
{
    const IOrmekObjectInfo* info = m_ormekObject ? m_ormekObject->Info() : nullptr;
    return info ? info->Handle() : OrmekObjectHandle();
}

AttackTarget::SpawnedObjectType AttackTarget::ObjectType() const
{
    const IOrmekObjectInfo* info = m_ormekObject ? m_ormekObject->Info() : nullptr;
    return info ? info->ObjectType() : SpawnedObjectType::UNSET;
}

float AttackTarget::GetHealthProportion() const
{
    if (!m_weakPointHealth || m_maxWeakPointHealth == 0)
        return 0;
    // Both sides become floats first; as integers, 30 of 40 would give 0, not 0.75.
    return static_cast<float>(*m_weakPointHealth) / static_cast<float>(m_maxWeakPointHealth);
}

void AttackTarget::InitializeWeakPoint(std::optional<int32_t> index, int32_t health)
{
    m_weakPointIndex = index;
    m_weakPointHealth = health;
    m_maxWeakPointHealth = health;
    if (m_weakPointVisual) {
        m_weakPointVisual->Initialize(this);
        m_weakPointVisual->GetSceneObject().SetActive(true);
    }
}

void AttackTarget::ReceiveDamage(int32_t amount)
{
    if (m_weakPointHealth)
        *m_weakPointHealth -= amount;
}

void AttackTarget::ClearWeakPoint()
{
    m_weakPointIndex.reset();
    m_weakPointHealth.reset();
    if (m_weakPointVisual)
        m_weakPointVisual->GetSceneObject().SetActive(false);
}

void AttackTargetArray::Describe(TypeBuilder<AttackTargetArray>& type)
{
    type.Field<&AttackTargetArray::m_targets>(Optional);
}

} // namespace Tavro
