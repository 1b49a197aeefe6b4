/*
 * Shows a bubble for one combat card slot under the middle of an anchor rectangle and closes it on
 * a background tap. Prepare stores the data and the anchor, then runs ConfigureViews, which places
 * the bubble at once and fills whichever of the optional views are present. KeepBubbleOnScreen
 * corrects that first position a frame later. The container and the background button are used
 * without a null check, so both must be bound before these methods run.
 */
#include "widgets/tooltips/UITooltipViewController.h"

#include "engine/input/Screen.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"
#include "widgets/cards/CombatCardIconImageView.h"

namespace Tavro {

void UITooltipViewController::Describe(TypeBuilder<UITooltipViewController>& type)
{
    using Self = UITooltipViewController;
    type.Field<&Self::m_tooltipContainer>()
        .Field<&Self::m_tooltipIcon>(Optional)
        .Field<&Self::m_tooltipName>(Optional)
        .Field<&Self::m_tooltipDescription>(Optional)
        .Field<&Self::m_backgroundButton>();
}

void UITooltipViewController::Prepare(CharacterLoadoutCombatCardSlotViewModel tooltipData,
                                      Ref<RectTransform> anchorRect)
{
    m_tooltipData = std::move(tooltipData);
    m_anchorRect = std::move(anchorRect);
    ConfigureViews();
}

void UITooltipViewController::ViewWillLoad()
{
    m_backgroundButton->OnTap() += {this, &UITooltipViewController::OnDidTapBackgroundClose};
    UIViewController::ViewWillLoad();
}

void UITooltipViewController::ViewWillUnload()
{
    // Pairs with the subscription in ViewWillLoad, so that loading the view again does not leave
    // two handlers for one tap.
    m_backgroundButton->OnTap().RemoveAllOf(*this);
    UIViewController::ViewWillUnload();
}

void UITooltipViewController::ConfigureViews()
{
    // The stored data is dereferenced below, so a call that comes before Prepare must end here.
    if (!m_tooltipData)
        return;
    m_tooltipContainer->SetAnchoredPosition(CalculateTooltipOffset(m_anchorRect.Get(), m_tooltipContainer.Get()));
    // Under a card at the screen's edge the bubble would hang over it, and its text with it.
    StartRoutine(KeepBubbleOnScreen());
    const std::optional<CombatCardDisplay>& display = m_tooltipData->Card.Display;
    if (m_tooltipDescription)
        m_tooltipDescription->SetText(display ? display->BehaviorDescription() : std::string());
    if (m_tooltipName)
        m_tooltipName->SetText(display ? display->NameID : std::string());
    // A card without display data clears the texts but leaves the icon as it was.
    if (m_tooltipIcon && display)
        m_tooltipIcon->SetImage(*display);
}

Vector2 UITooltipViewController::CalculateTooltipOffset(const RectTransform* from, const RectTransform* to)
{
    if (!from || !to)
        return {};
    const std::optional<Vector2> local = to->ScreenToLocal(from->ScreenRect().Center());
    if (!local)
        return {};
    const Rect bubble = to->GetRect();
    // The local point is an offset from where the bubble is now, so adding the present position
    // makes the result absolute. Taking off the top edge lowers the pivot: with YMax at 50 it
    // lands 50 units below the anchor's centre.
    return to->AnchoredPosition() + *local - Vector2{0, bubble.YMax()};
}

Routine UITooltipViewController::KeepBubbleOnScreen()
{
    constexpr float EDGE_PIXELS = 8;
    // ConfigureViews sets the texts after it starts this routine, so the bubble is measured only
    // on the next frame.
    co_await NextFrame();
    if (!m_tooltipContainer)
        co_return;
    const Rect bubble = m_tooltipContainer->ScreenRect();
    const Rect screen =
        Rect::FromMinMax(Vector2{EDGE_PIXELS, EDGE_PIXELS}, Screen::Size() - Vector2{EDGE_PIXELS, EDGE_PIXELS});
    // An overlap on the left or bottom pushes the bubble up the axis, one on the right or top
    // pushes it back, and an edge inside adds 0. A bubble starting at x = -12 against the margin
    // of 8 moves by 20.
    const Vector2 shift{std::max(0.f, screen.x - bubble.x) - std::max(0.f, bubble.XMax() - screen.XMax()),
                        std::max(0.f, screen.y - bubble.y) - std::max(0.f, bubble.YMax() - screen.YMax())};
    // The shift is in screen pixels but the anchored position is not, so both ends of the move are
    // converted and their difference is applied.
    const auto from = m_tooltipContainer->ScreenToLocal(bubble.Center());
    const auto to = m_tooltipContainer->ScreenToLocal(bubble.Center() + shift);
    if (from && to)
        m_tooltipContainer->SetAnchoredPosition(m_tooltipContainer->AnchoredPosition() + (*to - *from));
}

void UITooltipViewController::OnDidTapBackgroundClose()
{
    OnDidTapClose();
    Dismiss();
}

} // namespace Tavro
