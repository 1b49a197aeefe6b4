/*
 * Rebuilds a line each late update from the player to the stored end point, raised by a height
 * curve. Drawing needs the enabled flag, a player transform, an end point and a line renderer; if
 * one is missing, the update leaves the line untouched.
 */
#include "ar/placement/ARPlacementPreviewArcRenderer.h"

#include "engine/graphics/LineRenderer.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace Tavro {

void ARPlacementPreviewArcRenderer::Describe(TypeBuilder<ARPlacementPreviewArcRenderer>& type)
{
    using Self = ARPlacementPreviewArcRenderer;
    type.Field<&Self::m_numVertices>(Optional)
        .Field<&Self::m_heightCurve>(Optional)
        .Field<&Self::m_lineRenderer>()
        .Field<&Self::m_startOffset>(Optional)
        .Field<&Self::m_endOffset>(Optional)
        .Inject(&Self::m_playerTransform, InjectId{"PlayerTransform"}, Optional);
}

void ARPlacementPreviewArcRenderer::SetEnabled(bool isEnabled)
{
    if (isEnabled == m_isEnabled)
        return;
    m_isEnabled = isEnabled;
    // Late updates stop touching the line once disabled, so the last arc would stay visible if its
    // points were not cleared here.
    if (!isEnabled && m_lineRenderer)
        m_lineRenderer->SetPositionCount(0);
}

void ARPlacementPreviewArcRenderer::OnAwake()
{
    if (m_lineRenderer)
        m_lineRenderer->SetPositionCount(0);
}

void ARPlacementPreviewArcRenderer::OnLateUpdate()
{
    if (!m_isEnabled || !m_playerTransform || !m_endPosition || !m_lineRenderer)
        return;
    const Vector3 start = m_playerTransform->Position() + m_startOffset;
    const Vector3 end = *m_endPosition + m_endOffset;
    const int count = std::max(m_numVertices, 0);
    m_lineRenderer->SetPositionCount(count);
    for (int i = 0; i < count; ++i) {
        // Five vertices give t = 0, 0.25, 0.5, 0.75 and 1. A single vertex sits at the start,
        // which avoids dividing by zero.
        const float t = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0;
        m_lineRenderer->SetPosition(i, Lerp(start, end, t) + Vector3::Up() * m_heightCurve.Evaluate(t));
    }
}

} // namespace Tavro
