/*
 * Scrolls a content rectangle inside its viewport, moved by drags, the wheel, scrollbars and its
 * own momentum. Offset is worked out from where the content lies now, and SetOffset moves the
 * content by the difference. Drags leave their steps in m_dragStep, which OnLateUpdate blends into
 * m_velocity; once no drag is under way, Coast spends that velocity and brings back whatever was
 * pulled out of range. Report comes last in the update, so bars and listeners hear of the frame's
 * final position.
 */
#include "engine/ui/widgets/ScrollRect.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Mask.h"
#include "engine/ui/layout/Layouts.h"

namespace Engine {

namespace {

constexpr float UNITS_PER_NOTCH = 60;
constexpr float SPEED_LEFT_AFTER_A_SECOND = 0.1f;
constexpr float RESTING_SPEED = 5;
constexpr float RESTING_DISTANCE = 0.25f;
constexpr float SPRING_SECONDS = 0.1f;
constexpr float VELOCITY_SMOOTHING_SECONDS = 0.06f;
constexpr float MAX_OVERSTRETCH = 200;

/// Gives way less the further it is pulled.
float Resist(float overstretch)
{
    // Starts at half the pull and nears MAX_OVERSTRETCH without reaching it: a pull of 100 shows
    // as 40, one of 400 as 100.
    return overstretch * MAX_OVERSTRETCH / (std::abs(overstretch) + 2 * MAX_OVERSTRETCH);
}

} // namespace

void ScrollRect::Describe(TypeBuilder<ScrollRect>& type)
{
    type.Field<&ScrollRect::m_content>("content", Optional)
        .Field<&ScrollRect::m_horizontalBar>("horizontalBar", Optional)
        .Field<&ScrollRect::m_verticalBar>("verticalBar", Optional)
        .Field<&ScrollRect::m_isHorizontal>("horizontal")
        .Field<&ScrollRect::m_isVertical>("vertical")
        .Field<&ScrollRect::m_isElastic>("elastic")
        .Field<&ScrollRect::m_hasInertia>("inertia")
        .Field<&ScrollRect::ValueChanged>("onValueChanged");
}

RectTransform& ScrollRect::Content()
{
    // Without an assigned content the first child serves, or a new object if there are no
    // children. The choice is kept for later calls.
    if (!m_content) {
        const auto children = GetSceneObject().ChildObjects();
        m_content =
            RectTransform::Of(children.empty() ? *SceneObject::Create("Content", GetTransform()) : *children.front());
    }
    return *m_content;
}

RectTransform& ScrollRect::Viewport()
{
    // The viewport is whatever holds the content, so it is this object itself when the content is
    // a direct child.
    SceneObject* parent = Content().GetSceneObject().ParentObject();
    return RectTransform::Of(parent ? *parent : GetSceneObject());
}

Vector2 ScrollRect::Offset()
{
    const Rect view = Viewport().GetRect();
    const Rect content = Content().GetRect();
    const Vector2 position = Content().GetTransform().LocalPosition().XY();
    // Counts right and down from the content's top left corner, while y in the rectangles points
    // up. Content whose top stands 30 above the view's top has an offset of 30.
    return {view.x - (position.x + content.x), position.y + content.YMax() - view.YMax()};
}

void ScrollRect::SetOffset(Vector2 offset)
{
    // A growing offset moves the content left and up. The step on an axis that does not scroll is
    // dropped.
    const Vector2 step = offset - Offset();
    Content().SetAnchoredPosition(Content().AnchoredPosition()
                                  + Vector2{m_isHorizontal ? -step.x : 0, m_isVertical ? step.y : 0});
}

Vector2 ScrollRect::Range()
{
    // Content smaller than the view gives 0 rather than a negative range.
    return Max(Content().Size() - Viewport().Size(), Vector2());
}

Vector2 ScrollRect::NormalizedPosition()
{
    const Vector2 offset = Offset();
    const Vector2 range = Range();
    // Vertically 1 is the top and 0 the bottom: an offset of 100 in a range of 400 gives 0.75. An
    // axis without range reports its start, which also avoids dividing by zero.
    return {range.x > 0 ? offset.x / range.x : 0, range.y > 0 ? 1 - offset.y / range.y : 1};
}

void ScrollRect::SetNormalizedPosition(Vector2 position)
{
    for (const Axis axis : BOTH_AXES)
        SetNormalizedPosition(axis, Along(position, axis));
}

void ScrollRect::SetNormalizedPosition(Axis axis, float position)
{
    Layouts::RebuildDirty(); // The content may just have been filled.
    Vector2 offset = Offset();
    Along(offset, axis) = Along(Range(), axis) * (axis == Axis::Horizontal ? position : 1 - position);
    // Otherwise Coast would carry the content on from the position just set. The other axis keeps
    // its speed.
    Along(m_velocity, axis) = 0;
    SetOffset(offset);
}

void ScrollRect::OnBeginDrag(const PointerEvent& event)
{
    const auto point = Viewport().ScreenToLocal(event.position);
    if (!point || event.button != MouseButton::Left)
        return;
    // Later drag events count only if they come from this pointer, so a second finger does not
    // disturb the drag.
    m_dragPointer = event.pointerId;
    m_dragPoint = *point;
    m_dragOffset = Offset();
    StopMovement();
}

void ScrollRect::OnDrag(const PointerEvent& event)
{
    const auto point = Viewport().ScreenToLocal(event.position);
    if (!point || m_dragPointer != event.pointerId)
        return;
    const Vector2 step = Scale(*point - std::exchange(m_dragPoint, *point), {-1, 1});
    // Several drag events can arrive before the next late update, so their steps add up.
    m_dragStep += step;
    // Keeps the pull before resistance. With a range of 300, a drag to 400 shows 340, and dragging
    // back by 100 returns exactly to 300; starting from the shown offset would apply the
    // resistance again at every event.
    m_dragOffset += step;
    const Vector2 inRange = Clamped(m_dragOffset);
    const Vector2 beyond = m_isElastic ? m_dragOffset - inRange : Vector2();
    SetOffset(inRange + Vector2{Resist(beyond.x), Resist(beyond.y)});
}

void ScrollRect::OnEndDrag(const PointerEvent& event)
{
    if (m_dragPointer == event.pointerId)
        m_dragPointer.reset();
}

void ScrollRect::OnScroll(const PointerEvent& event)
{
    const Vector2 notches = event.scrollDelta;
    StopMovement();
    // A list that scrolls only sideways also follows the vertical wheel: a notch of -1 moves it 60
    // to the right. Clamping keeps the wheel from overstretching.
    SetOffset(
        Clamped(Offset() + Vector2{m_isVertical ? notches.x : notches.x - notches.y, -notches.y} * UNITS_PER_NOTCH));
}

void ScrollRect::OnStart()
{
    Viewport().GetSceneObject().GetOrAddComponent<Mask>();
    // A touch catches a fling, also when a button in the content gets the press.
    Pointers::Pressed() += {this, [this](const PointerEvent& event) {
                                if (event.hit && event.hit->GetTransform().IsChildOf(GetTransform()))
                                    StopMovement();
                            }};
    if (m_horizontalBar)
        m_horizontalBar->ValueChanged +=
            {this, [this](float value) { SetNormalizedPosition(Axis::Horizontal, value); }};
    if (m_verticalBar)
        m_verticalBar->ValueChanged += {this, [this](float value) { SetNormalizedPosition(Axis::Vertical, value); }};
}

void ScrollRect::OnDisable()
{
    // A drag cut short by disabling must not still hold the content when the object is enabled
    // again.
    m_dragPointer.reset();
    StopMovement();
}

void ScrollRect::OnLateUpdate()
{
    // Offsets and ranges below depend on sizes that a pending layout may change.
    Layouts::RebuildDirty();
    const float seconds = Time::UnscaledDeltaTime();
    const Vector2 dragStep = std::exchange(m_dragStep, {});
    if (seconds > 0 && !IsDragging())
        Coast(seconds);
    else if (seconds > 0 && m_hasInertia)
        m_velocity = Lerp(m_velocity, dragStep / seconds, seconds / VELOCITY_SMOOTHING_SECONDS);
    Report();
}

void ScrollRect::Coast(float seconds)
{
    const Vector2 start = Offset();
    const Vector2 inRange = Clamped(start);
    Vector2 offset = start;
    for (const Axis axis : BOTH_AXES) {
        float& position = Along(offset, axis);
        float& speed = Along(m_velocity, axis);
        const float limit = Along(inRange, axis);
        if (!Scrolls(axis)) {
            speed = 0;
        } else if (position == limit) {
            // The power makes the decay independent of the frame rate: 1000 drops to about 316
            // after half a second and to 100 after a whole one, in however many steps.
            speed = std::abs(speed) < RESTING_SPEED ? 0 : speed * std::pow(SPEED_LEFT_AFTER_A_SECOND, seconds);
            position += speed * seconds;
        } else if (m_isElastic && std::abs(position - limit) > RESTING_DISTANCE) {
            // Uses and updates the same speed, so a fling that runs past the edge goes into the
            // spring with its momentum.
            position = Math::SmoothDamp(position, limit, speed, SPRING_SECONDS, Math::INFINITE, seconds);
        } else {
            position = limit;
            speed = 0;
        }
        // Without elasticity a glide that would leave the range this frame ends at the edge.
        if (!m_isElastic && position != Along(Clamped(offset), axis)) {
            position = Along(Clamped(offset), axis);
            speed = 0;
        }
    }
    if (offset != start)
        SetOffset(offset);
}

void ScrollRect::Report()
{
    const Vector2 offset = Offset();
    const Vector2 range = Range();
    // The range is compared too, since content that grows changes the bars even when the offset
    // stays.
    if (offset == m_reportedOffset && range == m_reportedRange)
        return;
    m_reportedOffset = offset;
    m_reportedRange = range;
    const Vector2 position = NormalizedPosition();
    for (const Axis axis : BOTH_AXES) {
        if (const Ref<Scrollbar>& bar = axis == Axis::Horizontal ? m_horizontalBar : m_verticalBar) {
            // The handle takes the visible share: a view of 200 on content of 800 gives 0.25.
            // Content that fits fills the bar.
            bar->SetSize(Along(range, axis) > 0 ? Along(Viewport().Size(), axis) / Along(Content().Size(), axis) : 1);
            bar->SetValueSilently(Along(position, axis));
        }
    }
    ValueChanged(position);
}

} // namespace Engine
