#pragma once

#include "combat/api/core/CharacterLoadoutCombatDeckDetail.h"
#include "ui/controls/UIButton.h"
#include "widgets/cards/CharacterLoadoutCombatCardSlotViewModel.h"

#include <optional>

namespace Engine {
class RectTransform;
}

namespace Tavro {

class CombatCardIconImageView;

/// The icon of one equipped card in a loadout's header; a tap asks for the card's tooltip beside the anchor.
class BotLoadoutPreviewIconView_V2 final : public UIButton {
public:
    static void Describe(TypeBuilder<BotLoadoutPreviewIconView_V2>& type);

    /// A card without display data leaves the icon as it was.
    void ConfigureData(const CharacterLoadoutCombatCardSlotViewModel& viewModel);
    const std::optional<CharacterLoadoutCombatCardSlotViewModel>& CardData() const { return m_cardData; }

    Event<const std::optional<CharacterLoadoutCombatCardSlotViewModel>&, const Ref<RectTransform>&> OnDidTapIcon;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void OnIconTapped();

    Ref<CombatCardIconImageView> m_previewIcon;
    Ref<RectTransform> m_tooltipAnchor;
    std::optional<CharacterLoadoutCombatCardSlotViewModel> m_cardData;
};

} // namespace Tavro
