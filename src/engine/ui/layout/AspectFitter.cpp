/*
 * Sets one side of a rectangle from the other, again whenever its size changes, the component is
 * enabled or the ratio is set.
 */
#include "engine/ui/layout/AspectFitter.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void AspectFitter::Describe(TypeBuilder<AspectFitter>& type)
{
    type.Field<&AspectFitter::m_mode>("mode").Field<&AspectFitter::m_ratio>("ratio");
}

void AspectFitter::SetRatio(float ratio)
{
    m_ratio = ratio;
    Fit();
}

void AspectFitter::OnAwake()
{
    RectTransform::Of(*this).SizeChanged += {this, &AspectFitter::Fit};
}

void AspectFitter::Fit()
{
    // The flag is raised last, so an early return cannot leave it set. It stops the size changes
    // made below from starting another fit.
    if (m_mode == AspectMode::None || !(m_ratio > 0) || !IsActiveAndEnabled() || std::exchange(m_isFitting, true))
        return;
    RectTransform& rect = RectTransform::Of(*this);
    bool followsWidth = m_mode == AspectMode::WidthControlsHeight;
    if (m_mode == AspectMode::FitInParent || m_mode == AspectMode::EnvelopeParent) {
        rect.FillParent();
        // In a 200 by 100 parent at ratio 1, fitting gives 100 by 100 and enveloping 200 by 200.
        followsWidth = (rect.Height() * m_ratio > rect.Width()) == (m_mode == AspectMode::FitInParent);
    }
    if (followsWidth)
        rect.SetSize(Axis::Vertical, rect.Width() / m_ratio);
    else
        rect.SetSize(Axis::Horizontal, rect.Height() * m_ratio);
    m_isFitting = false;
}

} // namespace Engine
