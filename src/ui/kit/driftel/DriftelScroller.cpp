/*
 * Keeps one scroll position, counted in items, and moves it by drags, the wheel, animated scrolls
 * and inertia. The input handlers set the position and a few flags; OnUpdate then runs at most one
 * of the spring back, the animated scroll and the coasting, and measures the velocity that a later
 * coast starts from. New positions go through MoveTo, which tells the listener and the scrollbar,
 * while Select announces the item the list is heading for.
 */
#include "ui/kit/driftel/DriftelScroller.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "engine/ui/widgets/Scrollbar.h"

namespace Nerin {

namespace {

constexpr Tarrow::EaseType DEFAULT_EASE = Tarrow::EaseType::CubicOut;
constexpr float RUBBER_STIFFNESS = 0.55f;
constexpr float SPRING_REST_VELOCITY = 0.01f;
constexpr float COAST_REST_VELOCITY = 0.001f;
constexpr float VELOCITY_SMOOTHING = 10;
constexpr float MIN_SCROLLBAR_RANGE = 0.0001f;

// The stretch grows ever more slowly and stays below size. With size 1, an overstretch of 1 gives
// 1 - 1 / 1.55 = 0.35 and one of 10 gives 1 - 1 / 6.5 = 0.85; the sign is kept.
float RubberDelta(float overstretch, float size)
{
    if (size == 0)
        return 0;
    return (1 - 1 / (std::abs(overstretch) * RUBBER_STIFFNESS / size + 1)) * size * Math::Sign(overstretch);
}

} // namespace

void DriftelScroller::Snap::Describe(TypeBuilder<Snap>& type)
{
    type.Field<&Snap::Enable>().Field<&Snap::VelocityThreshold>().Field<&Snap::Duration>().Field<&Snap::EaseType>();
}

void DriftelScroller::Describe(TypeBuilder<DriftelScroller>& type)
{
    using Self = DriftelScroller;
    type.Field<&Self::m_viewport>(Optional)
        .Field<&Self::m_scrollDirection>()
        .Field<&Self::m_scrollMovementType>()
        .Field<&Self::m_elasticity>()
        .Field<&Self::m_scrollSensitivity>()
        .Field<&Self::m_inertia>()
        .Field<&Self::m_decelerationRate>()
        .Field<&Self::m_snap>()
        .Field<&Self::m_draggable>()
        .Field<&Self::m_scrollbar>(Optional)
        .Field<&Self::m_scrollFactor>();
}

void DriftelScroller::OnStart()
{
    // The bar runs from 0 to 1, so 0.5 in a list of 11 means position 5. The bar is not written
    // back to, as it already holds the value.
    if (m_scrollbar)
        m_scrollbar->ValueChanged += {this, [this](float value) { MoveTo(value * LastPosition(), false); }};
}

float DriftelScroller::ViewportSize() const
{
    return m_scrollDirection == ScrollDirection::Horizontal ? Viewport().Width() : Viewport().Height();
}

float DriftelScroller::ItemsFor(float distance) const
{
    const float size = ViewportSize();
    return size > 0 ? m_scrollSensitivity * distance / size : 0;
}

float DriftelScroller::OffsetOf(float position) const
{
    if (m_scrollMovementType == ScrollMovementType::Unrestricted)
        return 0;
    // The way back to the nearer end, 0 inside the range: with 5 items, 4.3 gives -0.3 and -0.2
    // gives 0.2.
    return Math::Clamp(position, 0, LastPosition()) - position;
}

float DriftelScroller::CircularPosition(float position) const
{
    if (m_totalCount < 1)
        return 0;
    const auto count = static_cast<float>(m_totalCount);
    // fmod keeps the sign of its first argument, hence the shift by one: with 5 items, -1 gives 4
    // + 0 = 4 and -0.1 gives 4 + 0.9 = 4.9.
    return position < 0 ? count - 1 + std::fmod(position + 1, count) : std::fmod(position, count);
}

float DriftelScroller::MovementAmount(float source, float destination) const
{
    if (m_scrollMovementType != ScrollMovementType::Unrestricted)
        return Math::Clamp(destination, 0, LastPosition()) - source;
    const auto count = static_cast<float>(m_totalCount);
    const float amount = CircularPosition(destination) - CircularPosition(source);
    // A wrapping list takes the shorter way round: with 10 items, 9 to 1 is -8, which is more than
    // half the list, so it becomes 10 - 8 = 2 onward.
    return std::abs(amount) > count / 2 ? Math::Sign(-amount) * (count - std::abs(amount)) : amount;
}

ScrollMovementDirection DriftelScroller::GetMovementDirection(int sourceIndex, int destIndex) const
{
    const bool isOnward = MovementAmount(static_cast<float>(sourceIndex), static_cast<float>(destIndex)) > 0;
    if (m_scrollDirection == ScrollDirection::Horizontal)
        return isOnward ? ScrollMovementDirection::Left : ScrollMovementDirection::Right;
    return isOnward ? ScrollMovementDirection::Up : ScrollMovementDirection::Down;
}

void DriftelScroller::MoveTo(float position, bool updatesScrollbar)
{
    // Stored before the callback runs, so that a listener asking for the position gets the new
    // one.
    m_currentPosition = position;
    m_onValueChanged(position);
    // Silently: the bar's answer would pull a stretched list back into range.
    if (updatesScrollbar && m_scrollbar)
        m_scrollbar->SetValueSilently(position / std::max(LastPosition(), MIN_SCROLLBAR_RANGE));
}

void DriftelScroller::Select(float position)
{
    // An empty list has no item to name, and its listeners would index into nothing.
    if (m_totalCount > 0)
        m_onSelectionChanged(Math::RoundToInt(position));
}

void DriftelScroller::SetPosition(float position)
{
    // Cleared before the move, or the next update would carry the list off again. A scroll that
    // the value callback begins in MoveTo is therefore not wiped.
    m_autoScrollState = {};
    m_velocity = 0;
    m_dragging = false;
    MoveTo(position);
}

void DriftelScroller::JumpTo(int index)
{
    // Checked before anything changes, so a bad index leaves the list where it was. In an empty
    // list no index passes.
    if (index < 0 || index >= m_totalCount)
        throw OutOfRangeError("index {} is outside a list of {}", index, m_totalCount);
    Select(static_cast<float>(index));
    SetPosition(static_cast<float>(index));
}

void DriftelScroller::ScrollTo(float position, float duration, Callback<> onComplete)
{
    ScrollTo(position, duration, DEFAULT_EASE, std::move(onComplete));
}

void DriftelScroller::ScrollTo(float position, float duration, Tarrow::EaseType easing, Callback<> onComplete)
{
    ScrollTo(position, duration, Easing::Get(easing), std::move(onComplete));
}

void DriftelScroller::ScrollTo(float position, float duration, EasingFunction easingFunction, Callback<> onComplete)
{
    // Without a duration the completion runs before the selection is announced. The position is
    // read again after it, so if the completion moves the list, the new place is the one selected.
    if (duration <= 0) {
        // A range that does not wrap keeps to its items here too, as an animated scroll does.
        SetPosition(m_scrollMovementType == ScrollMovementType::Unrestricted
                        ? CircularPosition(position)
                        : Math::Clamp(position, 0, LastPosition()));
        onComplete();
        // Rounded first, as below: a position just below 0 names the first item, not one past the last.
        Select(CircularPosition(Math::Round(m_currentPosition)));
        return;
    }
    // The end is the start plus the movement, not the wrapped target: in a wrapping list of 10, a
    // scroll from 9 to 0 ends at 10 and crosses the seam, instead of running back through the
    // whole list.
    m_autoScrollState = {.Enable = true,
                         .Duration = duration,
                         .EasingFunction = easingFunction ? std::move(easingFunction) : Easing::Get(DEFAULT_EASE),
                         .StartTime = Time::UnscaledNow(),
                         .EndPosition = m_currentPosition + MovementAmount(m_currentPosition, position),
                         .OnComplete = std::move(onComplete)};
    m_velocity = 0;
    m_scrollStartPosition = m_currentPosition;
    // Rounded first, or an end a hair below 0 would wrap round to beyond the last item.
    Select(CircularPosition(Math::Round(m_autoScrollState.EndPosition)));
}

void DriftelScroller::SnapToNearest()
{
    ScrollTo(Math::Round(m_currentPosition), m_snap.Duration, m_snap.EaseType);
}

void DriftelScroller::OnPointerDown(const PointerEvent& event)
{
    if (!Accepts(event))
        return;
    // Marks a press that has not become a drag. OnBeginDrag clears it, so a release after a drag
    // does not snap here but is left to the coasting.
    m_hold = true;
    m_velocity = 0;
    m_autoScrollState = {};
}

void DriftelScroller::OnPointerUp(const PointerEvent& event)
{
    // The press may have stopped a fling between two items, so the release has to bring the list
    // to rest on one. Accepts is tested first, so that releasing another button does not use up
    // the hold.
    if (Accepts(event) && std::exchange(m_hold, false) && m_snap.Enable) {
        Select(NearestItem(m_currentPosition));
        SnapToNearest();
    }
}

void DriftelScroller::OnBeginDrag(const PointerEvent& event)
{
    if (!Accepts(event))
        return;
    m_hold = false;
    // OnDrag measures from this point and the start position, not from frame to frame, so clamping
    // and stretching do not add up during a drag.
    m_beginDragPointerPosition = Viewport().ScreenToLocal(event.position).value_or(Vector2());
    m_scrollStartPosition = m_currentPosition;
    m_dragging = true;
    m_autoScrollState = {};
}

void DriftelScroller::OnDrag(const PointerEvent& event)
{
    const std::optional<Vector2> pointer = Viewport().ScreenToLocal(event.position);
    if (!Accepts(event) || !m_dragging || !pointer)
        return;
    const Vector2 delta = (*pointer - m_beginDragPointerPosition) * m_scrollFactor;
    float position =
        m_scrollStartPosition + ItemsFor(m_scrollDirection == ScrollDirection::Horizontal ? -delta.x : delta.y);
    // The position is first brought back to the end, then an elastic list gets a damped part of
    // the overstretch. With 5 items and sensitivity 1, position 5 has offset -1: it goes to 4,
    // then to 4 + 0.35 = 4.35.
    const float offset = OffsetOf(position);
    position += offset;
    if (m_scrollMovementType == ScrollMovementType::Elastic)
        position -= RubberDelta(offset, m_scrollSensitivity);
    MoveTo(position);
}

void DriftelScroller::OnEndDrag(const PointerEvent& event)
{
    if (Accepts(event))
        m_dragging = false;
}

void DriftelScroller::OnScroll(const PointerEvent& event)
{
    if (!m_draggable)
        return;
    const auto [x, y] = event.scrollDelta;
    // The stronger axis wins and a tie goes to the list's own axis, so an ordinary vertical wheel
    // moves a horizontal list too.
    const bool usesY =
        m_scrollDirection == ScrollDirection::Horizontal ? std::abs(y) > std::abs(x) : std::abs(y) >= std::abs(x);
    m_scrolling |= event.IsScrolling();
    float position = m_currentPosition + ItemsFor(usesY ? -y : x);
    if (m_scrollMovementType == ScrollMovementType::Clamped)
        position += OffsetOf(position);
    m_autoScrollState = {};
    MoveTo(position);
}

void DriftelScroller::OnUpdate()
{
    const float seconds = Time::UnscaledDeltaTime();
    // A frame that took no time is left to the next one: the pace of a drag is measured over time, and nothing else
    // moves without it.
    if (seconds <= 0)
        return;
    const bool isHandled = m_dragging || m_scrolling;
    // Elastic is tested first, because the spring back sets Enable as well but has no easing
    // function or duration.
    if (m_autoScrollState.Elastic)
        SpringBack(seconds);
    else if (m_autoScrollState.Enable)
        AdvanceAutoScroll();
    else if (!isHandled && (OffsetOf(m_currentPosition) != 0 || m_velocity != 0))
        Coast(seconds);

    // The measured pace is blended in to even out jerky frames: in a frame of 0.02 s the weight is
    // 0.2, so a move of 0.1 item, 5 items per second, raises a velocity of 0 to 1. It must come
    // before the previous position is overwritten.
    if (!m_autoScrollState.Enable && isHandled && m_inertia)
        m_velocity =
            Math::Lerp(m_velocity, (m_currentPosition - m_prevPosition) / seconds, seconds * VELOCITY_SMOOTHING);
    m_prevPosition = m_currentPosition;
    m_scrolling = false;
}

void DriftelScroller::SpringBack(float seconds)
{
    const float target = m_currentPosition + OffsetOf(m_currentPosition);
    // SmoothDamp also updates m_velocity, which carries the speed to the next frame and shows
    // below when the spring has come to rest.
    float position = Math::SmoothDamp(m_currentPosition, target, m_velocity, m_elasticity, Math::INFINITE, seconds);
    if (std::abs(m_velocity) < SPRING_REST_VELOCITY) {
        position = NearestItem(position);
        m_velocity = 0;
        m_autoScrollState = {};
    }
    MoveTo(position);
}

void DriftelScroller::AdvanceAutoScroll()
{
    const float duration = m_autoScrollState.Duration;
    // The curves run on past their end, so a late last frame would leave a snapped list off its item.
    const float elapsed = std::min(Time::UnscaledNow() - m_autoScrollState.StartTime, duration);
    // Unclamped, so that an easing value above 1 carries the list past its end position and back.
    const float position = Math::LerpUnclamped(m_scrollStartPosition, m_autoScrollState.EndPosition,
                                               m_autoScrollState.EasingFunction(elapsed, duration));
    // The state is reset first, so that the completion can begin another scroll.
    if (Math::Approximately(elapsed / duration, 1))
        std::exchange(m_autoScrollState, {}).OnComplete();
    MoveTo(position);
}

void DriftelScroller::Coast(float seconds)
{
    float position = m_currentPosition;
    if (m_scrollMovementType == ScrollMovementType::Elastic && OffsetOf(position) != 0) {
        // This just arms the spring; SpringBack moves the list from the next update on and takes
        // over the velocity left from the fling.
        m_autoScrollState = {.Enable = true, .Elastic = true};
        Select(NearestItem(position));
    } else if (m_inertia) {
        // The power of the frame time makes the slowdown independent of the frame rate: at a rate
        // of 0.03, half a second leaves 0.17 of the velocity, in one frame or in thirty.
        m_velocity *= std::pow(m_decelerationRate, seconds);
        if (std::abs(m_velocity) < COAST_REST_VELOCITY)
            m_velocity = 0;
        position += m_velocity * seconds;
        // Snapping sets the velocity to 0, so the check below returns and this frame's last small
        // step is dropped in favour of the animated scroll.
        if (m_snap.Enable && std::abs(m_velocity) < m_snap.VelocityThreshold)
            SnapToNearest();
    } else {
        m_velocity = 0;
    }
    if (m_velocity == 0)
        return;

    if (m_scrollMovementType == ScrollMovementType::Clamped) {
        position = Math::Clamp(position, 0, LastPosition());
        // A clamped list that reaches an end stops there at once, so the end item is announced
        // here, with no snap needed.
        if (position == 0 || Math::Approximately(position, LastPosition())) {
            m_velocity = 0;
            Select(position);
        }
    }
    MoveTo(position);
}

} // namespace Nerin
