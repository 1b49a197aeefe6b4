#include "ui/effects/WiggleBase.h"

#include "engine/reflect/TypeBuilder.h"
#include "foundation/tarrow/editor/Attributes.h"

namespace Tavro {

void WiggleBase::Describe(TypeBuilder<WiggleBase>& type)
{
    type.Field<&WiggleBase::m_wiggleAxis>()
        .Field<&WiggleBase::m_wiggleSpace>()
        .Field<&WiggleBase::m_wiggleTime>()
        .Field<&WiggleBase::m_wiggleIntensity>()
        .Field<&WiggleBase::m_wiggleFrequency>()
        .Field<&WiggleBase::m_targetTransform>()
        .Method<&WiggleBase::StartWiggle>();
}

Tarrow::MemberAttributes WiggleBase::Attributes()
{
    return Tarrow::MemberAttributes().Add("m_wiggleIntensity", Tarrow::MinValueAttribute{0});
}

void WiggleBase::OnAwake()
{
    if (m_targetTransform)
        m_idleRotation = m_targetTransform->Rotation();
}

void WiggleBase::OnUpdate()
{
    if (!m_targetTransform || !m_wiggleTimer.IsTiming())
        return;
    const float progress = m_wiggleTimer.GetElapsedPercent(m_wiggleTime);
    if (progress >= 1) {
        m_wiggleTimer.Stop();
        m_targetTransform->SetRotation(m_idleRotation);
        return;
    }
    const float angle = (1 - progress) * std::sin(progress * Math::PI * m_wiggleFrequency) * m_wiggleIntensity;
    const Vector3 axis =
        m_wiggleSpace == Space::Self ? m_targetTransform->TransformDirection(m_wiggleAxis) : m_wiggleAxis;
    m_targetTransform->SetRotation(Quaternion::Euler(axis * angle) * m_idleRotation);
}

void UIWiggleOnTap::Describe(TypeBuilder<UIWiggleOnTap>& type)
{
    type.NoMembers();
}

} // namespace Tavro
