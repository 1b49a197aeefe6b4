#include "ui/effects/DebugImageBounce.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"

namespace Tavro {

void DebugImageBounce::Describe(TypeBuilder<DebugImageBounce>& type)
{
    using Self = DebugImageBounce;
    type.Field<&Self::m_bounceTransform>(Optional)
        .Field<&Self::m_bouncerImage>()
        .Field<&Self::m_confirmImage>()
        .Field<&Self::m_bounceHeight>()
        .Field<&Self::m_bounceSpeed>();
}

void DebugImageBounce::SetBounceState(DebugBounceState state)
{
    if (!m_bouncerImage)
        return;
    m_state = state;
    if (state != DebugBounceState::Playing && state != DebugBounceState::Stopped)
        return;
    m_bouncerImage->GetSceneObject().SetActive(state == DebugBounceState::Playing);
    m_confirmImage->GetSceneObject().SetActive(state == DebugBounceState::Stopped);
}

void DebugImageBounce::OnAwake()
{
    if (!m_bounceTransform)
        return;
    m_startingHeight = m_bounceTransform->LocalPosition().y;
    m_state = DebugBounceState::Playing;
}

void DebugImageBounce::OnUpdate()
{
    if (m_state != DebugBounceState::Playing || !m_bounceTransform)
        return;
    Vector3 position = m_bounceTransform->LocalPosition();
    position.y += (m_isBouncingUp ? m_bounceSpeed : -m_bounceSpeed) * Time::DeltaTime();
    if (position.y < m_startingHeight || position.y > m_bounceHeight) {
        m_isBouncingUp = !m_isBouncingUp;
        position.y = m_isBouncingUp ? m_startingHeight : m_bounceHeight;
    }
    m_bounceTransform->SetLocalPosition(position);
}

} // namespace Tavro
