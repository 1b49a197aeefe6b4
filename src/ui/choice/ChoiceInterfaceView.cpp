/*
 * Turns pointer events into a drag position, a preview state and at last a chosen option. Track
 * maps the pointer into the view's rectangle, TargetOption reads a direction from that position,
 * and OnDrag previews the same option that OnEndDrag would choose. The pointer handlers do nothing
 * while the view isn't interactable.
 */
#include "ui/choice/ChoiceInterfaceView.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

namespace {

using Option = ChoiceInterfaceView::Option;
using PreviewState = ChoiceInterfaceView::PreviewState;

// Matches the whole value, including the Disabled bit. None isn't listed, so a drag below the
// threshold shows DefaultPreview.
PreviewState PreviewOf(Option target)
{
    using enum PreviewState;
    static constexpr std::pair<Option, PreviewState> PREVIEWS[] = {
        {Option::Left, LeftPreview},   {Option::Left | Option::Disabled, DisabledLeftPreview},
        {Option::Right, RightPreview}, {Option::Right | Option::Disabled, DisabledRightPreview},
        {Option::Up, UpPreview},       {Option::Up | Option::Disabled, DisabledUpPreview},
        {Option::Down, DownPreview},   {Option::Down | Option::Disabled, DisabledDownPreview},
    };
    for (const auto& [option, preview] : PREVIEWS) {
        if (option == target)
            return preview;
    }
    return DefaultPreview;
}

} // namespace

void ChoiceInterfaceView::Describe(TypeBuilder<ChoiceInterfaceView>& type)
{
    type.Field<&ChoiceInterfaceView::m_disabledOptions>().Field<&ChoiceInterfaceView::m_optionChoiceThreshold>();
}

void ChoiceInterfaceView::Show()
{
    SetPreviewState(PreviewState::None);
    OnShown();
}

// Switching off clears the position and preview here, since the pointer handlers ignore the rest
// of the gesture.
void ChoiceInterfaceView::SetInteractable(bool isInteractable)
{
    if (isInteractable == IsInteractable())
        return;
    GetCanvasGroup().SetInteractable(isInteractable);
    if (isInteractable)
        return;
    NormalizedDragPosition = {};
    SetPreviewState(PreviewState::None);
}

void ChoiceInterfaceView::SetOptionDisabled(Option option, bool isDisabled)
{
    m_disabledOptions = isDisabled ? m_disabledOptions | option : m_disabledOptions & ~option;
}

void ChoiceInterfaceView::OnPointerDown(const PointerEvent&)
{
    if (IsInteractable())
        SetPreviewState(PreviewState::DefaultPreview);
}

void ChoiceInterfaceView::OnPointerUp(const PointerEvent&)
{
    if (IsInteractable())
        SetPreviewState(PreviewState::None);
}

void ChoiceInterfaceView::OnBeginDrag(const PointerEvent& event)
{
    if (!IsInteractable())
        return;
    Track(event);
    OnDragStarted();
}

void ChoiceInterfaceView::OnDrag(const PointerEvent& event)
{
    if (!IsInteractable())
        return;
    Track(event);
    SetPreviewState(PreviewOf(TargetOption()));
}

// Chooses from the last tracked position, not from this event's. The position is cleared only
// after OnOptionChosen, so its listeners can still read it.
void ChoiceInterfaceView::OnEndDrag(const PointerEvent&)
{
    if (!IsInteractable())
        return;
    if (const Option target = TargetOption(); target != Option::None)
        OnOptionChosen(target);
    NormalizedDragPosition = {};
    OnDragEnded();
}

// Maps the rectangle to -1 to 1 on each axis with the centre at 0: for x from -200 to 200, a point
// at 100 gives 0.75 and then 0.5. If the point can't be converted, the last position stays.
void ChoiceInterfaceView::Track(const PointerEvent& event)
{
    const std::optional<Vector2> point = GetRectTransform().ScreenToLocal(event.position);
    if (!point)
        return;
    const Rect rect = GetRectTransform().GetRect();
    const Vector2 fraction{Math::InverseLerp(rect.x, rect.XMax(), point->x),
                           Math::InverseLerp(rect.y, rect.YMax(), point->y)};
    NormalizedDragPosition = fraction * 2 - Vector2::One();
}

// The longer axis decides, and a tie goes to the horizontal one. With a threshold of 0.5, (0.3,
// -0.7) gives Down, and (0.3, 0.4) gives None.
Option ChoiceInterfaceView::TargetOption() const
{
    const auto [x, y] = NormalizedDragPosition;
    if (std::max(std::abs(x), std::abs(y)) < m_optionChoiceThreshold)
        return Option::None;
    const Option horizontal = x >= 0 ? Option::Right : Option::Left;
    const Option vertical = y >= 0 ? Option::Up : Option::Down;
    const Option direction = std::abs(x) >= std::abs(y) ? horizontal : vertical;
    return IsOptionDisabled(direction) ? direction | Option::Disabled : direction;
}

// State already holds the new value when listeners run, and setting the same state again raises no
// event.
void ChoiceInterfaceView::SetPreviewState(PreviewState state)
{
    if (const PreviewState previous = std::exchange(State, state); previous != state)
        OnPreviewStateChanged(state, previous);
}

} // namespace Tavro
