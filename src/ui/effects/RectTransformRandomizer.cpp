#include "ui/effects/RectTransformRandomizer.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "ui/api/util/BoundsExtensions.h"

namespace Tavro {

void RectTransformRandomizer::Describe(TypeBuilder<RectTransformRandomizer>& type)
{
    using Self = RectTransformRandomizer;
    type.Field<&Self::m_minPosition>()
        .Field<&Self::m_maxPosition>()
        .Field<&Self::m_minRotation>()
        .Field<&Self::m_maxRotation>();
}

void RectTransformRandomizer::OnEnable()
{
    RectTransform* rect = RectTransform::Find(GetSceneObject());
    if (!rect)
        return;
    rect->SetAnchoredPosition(BoundsExtensions::GetRandomPoint(Bounds::FromMinMax(m_minPosition, m_maxPosition)).XY());
    GetTransform().SetLocalEulerAngles(
        BoundsExtensions::GetRandomPoint(Bounds::FromMinMax(m_minRotation, m_maxRotation)));
}

} // namespace Tavro
