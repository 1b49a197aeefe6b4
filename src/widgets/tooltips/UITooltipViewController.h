#pragma once

#include "combat/api/core/CharacterLoadoutCombatDeckDetail.h"
#include "ui/screens/UIViewController.h"
#include "widgets/cards/CharacterLoadoutCombatCardSlotViewModel.h"

#include <optional>

namespace Nerin {
class UITextView;
}
namespace Engine {
class RectTransform;
}

namespace Tavro {

class CombatCardIconImageView;
class UIButton;

/// Explains one combat card slot of a loadout: the card's name, what it does and its icon, in a bubble just below the
/// middle of what the player tapped. A tap anywhere else closes it.
class UITooltipViewController final : public UIViewController {
public:
    static void Describe(TypeBuilder<UITooltipViewController>& type);

    void Prepare(CharacterLoadoutCombatCardSlotViewModel tooltipData, Ref<RectTransform> anchorRect);
    /// Where the bubble `to` goes so that its pivot sits under the centre of `from` and its top edge touches it.
    static Vector2 CalculateTooltipOffset(const RectTransform* from, const RectTransform* to);

    /// Raised when the background is tapped, before the tooltip closes.
    Event<> OnDidTapClose;

private:
    void ViewWillLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override;
    void OnDidTapBackgroundClose();
    /// Once the bubble has its size, moves it as little as it takes to lie wholly on the screen.
    Routine KeepBubbleOnScreen();

    Ref<RectTransform> m_tooltipContainer;
    Ref<CombatCardIconImageView> m_tooltipIcon;
    Ref<Nerin::UITextView> m_tooltipName;
    Ref<Nerin::UITextView> m_tooltipDescription;
    Ref<UIButton> m_backgroundButton;
    std::optional<CharacterLoadoutCombatCardSlotViewModel> m_tooltipData;
    Ref<RectTransform> m_anchorRect;
};

} // namespace Tavro
