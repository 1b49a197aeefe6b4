/*
 * Maps a pointer to a fraction of a line and hands it to the derived widget's OnPointed; the
 * widget then places its parts with Span. Both honour the axis and the reversal, so derived
 * widgets needn't.
 */
#include "engine/ui/widgets/Track.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Canvas.h"

namespace Engine {

void Track::Describe(TypeBuilder<Track>& type)
{
    type.Field<&Track::m_handle>("handle", Optional)
        .Field<&Track::m_axis>("axis")
        .Field<&Track::m_isReversed>("reversed")
        .Field<&Track::ValueChanged>("onValueChanged");
}

void Track::SetDirection(Axis axis, bool isReversed)
{
    m_axis = axis;
    m_isReversed = isReversed;
    ShowValue();
}

void Track::SetHandle(Ref<RectTransform> handle)
{
    m_handle = std::move(handle);
    ShowValue();
}

void Track::OnPointerDown(const PointerEvent& event)
{
    Widget::OnPointerDown(event);
    Point(event, true);
}

void Track::OnDrag(const PointerEvent& event)
{
    Point(event, false);
}

void Track::Span(const Ref<RectTransform>& part, float from, float to) const
{
    if (!part)
        return;
    Vector2 min = part->AnchorMin();
    Vector2 max = part->AnchorMax();
    // Reversal mirrors the part and swaps its ends, so min stays below max: 0 to 0.3 becomes 0.7
    // to 1. The other axis keeps its anchors.
    Along(min, m_axis) = m_isReversed ? 1 - to : from;
    Along(max, m_axis) = m_isReversed ? 1 - from : to;
    part->SetAnchors(min, max);
}

void Track::Point(const PointerEvent& event, bool isPress)
{
    // The parent's rectangle is used because the handle's anchors are fractions of it.
    const SceneObject* line = m_handle ? m_handle->GetSceneObject().ParentObject() : &GetSceneObject();
    const auto point = line ? Projection::Of(*line).ToLocal(event.position) : std::nullopt;
    // No parent, or no point on its plane, leaves the value as it was.
    if (!point || !Accepts(event))
        return;
    const Rect rect = RectTransform::RectOf(line);
    const float fraction =
        Math::InverseLerp(Along(rect.Min(), m_axis), Along(rect.Max(), m_axis), Along(*point, m_axis));
    OnPointed(m_isReversed ? 1 - fraction : fraction, isPress);
}

} // namespace Engine
