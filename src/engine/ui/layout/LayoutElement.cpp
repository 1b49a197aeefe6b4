/*
 * Replaces parts of a measured size request with fixed settings, and tells the layout when a
 * setting changes. Apply also copies the ignored state to the rectangle, where the layout code
 * reads it.
 */
#include "engine/ui/layout/LayoutElement.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/layout/Layouts.h"

namespace Engine {

void LayoutElement::Describe(TypeBuilder<LayoutElement>& type)
{
    type.Field<&LayoutElement::m_min>("min")
        .Field<&LayoutElement::m_preferred>("preferred")
        .Field<&LayoutElement::m_flexible>("flexible")
        .Field<&LayoutElement::m_isIgnored>("ignore")
        .AfterLoad(&LayoutElement::Apply);
}

void LayoutElement::SetIgnored(bool isIgnored)
{
    m_isIgnored = isIgnored;
    Apply();
}

SizeRequest LayoutElement::Override(SizeRequest measured, Axis axis) const
{
    // The preferred size also lowers a larger minimum: measured 120 with 80 preferred becomes 80
    // for both.
    if (PreferredSize(axis) >= 0)
        measured = {
            .min = std::min(measured.min, PreferredSize(axis)), .preferred = PreferredSize(axis), .isFixed = true};
    if (MinSize(axis) >= 0)
        measured.min = MinSize(axis);
    if (FlexibleSize(axis) >= 0)
        measured.flexible = FlexibleSize(axis);
    // The minimum wins over the preferred size, so 80 with a minimum of 100 ends as 100.
    measured.preferred = std::max(measured.preferred, measured.min);
    return measured;
}

void LayoutElement::OnEnable()
{
    // Apply only looks for a rectangle and gives up without one, so it is asked for here first.
    RectTransform::Of(*this);
    Apply();
}

void LayoutElement::Change(float& setting, float value)
{
    if (std::exchange(setting, value) != value)
        Apply();
}

void LayoutElement::Apply()
{
    RectTransform* rect = RectTransform::Find(GetSceneObject());
    if (!rect)
        return;
    Layouts::MarkDirty(*rect); // The tree that it may be leaving,
    rect->m_isIgnored = m_isIgnored && IsActiveAndEnabled();
    Layouts::MarkDirty(*rect); // and the one it is in now.
}

} // namespace Engine
