#pragma once

#include "engine/ui/widgets/Scrollbar.h"

namespace Engine {

/// Moves a content within its parent, the viewport, by drags, flings, the wheel and scrollbars. The content is
/// the first child unless one is named; the viewport is given a Mask.
class ScrollRect : public Component, public IDragHandler, public IScrollHandler {
public:
    static void Describe(TypeBuilder<ScrollRect>& type);

    /// With no child to take, an empty one is made.
    RectTransform& Content();
    void SetContent(Ref<RectTransform> content) { m_content = std::move(content); }
    RectTransform& Viewport();

    bool Scrolls(Axis axis) const { return axis == Axis::Horizontal ? m_isHorizontal : m_isVertical; }
    void SetScrolls(Axis axis, bool scrolls) { (axis == Axis::Horizontal ? m_isHorizontal : m_isVertical) = scrolls; }

    /// How far the content is scrolled from its left and its top; beyond the range while it is overstretched.
    Vector2 Offset();
    /// Affects the axes that scroll.
    void SetOffset(Vector2 offset);
    /// The largest offset.
    Vector2 Range();
    /// From 0 at the left and the bottom to 1 at the right and the top. Setting it stops a fling.
    Vector2 NormalizedPosition();
    void SetNormalizedPosition(Vector2 position);
    void SetNormalizedPosition(Axis axis, float position);

    /// Of the offset, per second.
    Vector2 Velocity() const { return m_velocity; }
    void SetVelocity(Vector2 velocity) { m_velocity = velocity; }
    void StopMovement() { m_velocity = {}; }
    bool IsDragging() const { return m_dragPointer.has_value(); }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

    /// With the normalized position, late in each frame in which the offset or the range changed.
    AuthoredEvent<Vector2> ValueChanged;

protected:
    void OnStart() override;
    void OnDisable() override;

private:
    void OnLateUpdate() override;

    Vector2 Clamped(Vector2 offset) { return Max(Vector2(), Min(offset, Range())); }
    void Coast(float seconds);
    void Report();

    Ref<RectTransform> m_content;
    Ref<Scrollbar> m_horizontalBar;
    Ref<Scrollbar> m_verticalBar;
    bool m_isHorizontal = false;
    bool m_isVertical = true;
    bool m_isElastic = true;
    bool m_hasInertia = true;

    Vector2 m_velocity;
    std::optional<int> m_dragPointer;
    Vector2 m_dragPoint;  ///< Where the pointer last was, in the viewport.
    Vector2 m_dragOffset; ///< Where the drag would have the content, with no limits.
    Vector2 m_dragStep;   ///< In this frame.
    Vector2 m_reportedOffset;
    std::optional<Vector2> m_reportedRange;
};

} // namespace Engine
