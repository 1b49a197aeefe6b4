#include "ui/effects/PulseUIAlpha.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "foundation/tarrow/editor/Attributes.h"

namespace Tavro {

void PulseUIAlpha::Describe(TypeBuilder<PulseUIAlpha>& type)
{
    type.Field<&PulseUIAlpha::m_periodSeconds>().Field<&PulseUIAlpha::m_pulseRange>();
}

Tarrow::MemberAttributes PulseUIAlpha::Attributes()
{
    return Tarrow::MemberAttributes().Add("m_periodSeconds", Tarrow::MinValueAttribute{0});
}

void PulseUIAlpha::OnUpdate()
{
    if (m_graphic && m_periodSeconds > 0)
        m_graphic->SetAlpha(m_pulseRange.GetLerpedValue(Math::PingPong(Time::UnscaledNow() / m_periodSeconds, 1)));
}

} // namespace Tavro
