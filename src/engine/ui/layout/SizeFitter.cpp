/*
 * Drives a rectangle's size on the chosen axes from the preferred size last measured for it.
 * Enabling it or changing an axis marks the layout dirty, and Fit applies the result.
 */
#include "engine/ui/layout/SizeFitter.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/layout/Layouts.h"

namespace Engine {

void SizeFitter::Describe(TypeBuilder<SizeFitter>& type)
{
    type.Field<&SizeFitter::m_fitsWidth>("width").Field<&SizeFitter::m_fitsHeight>("height");
}

void SizeFitter::SetFits(Axis axis, bool fits)
{
    (axis == Axis::Horizontal ? m_fitsWidth : m_fitsHeight) = fits;
    Layouts::MarkDirty(RectTransform::Of(*this));
}

void SizeFitter::OnEnable()
{
    RectTransform& rect = RectTransform::Of(*this);
    rect.m_isFitted = true;
    Layouts::MarkDirty(rect);
}

void SizeFitter::OnDisable()
{
    if (RectTransform* rect = RectTransform::Find(GetSceneObject()))
        rect->m_isFitted = false;
}

void SizeFitter::Fit(Axis axis) const
{
    RectTransform& rect = RectTransform::Of(*this);
    // The request has to be measured on this axis beforehand, or an outdated size is applied.
    if (Fits(axis))
        rect.Drive(axis, Layouts::RequestOf(rect, axis).preferred);
}

} // namespace Engine
