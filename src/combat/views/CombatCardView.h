#pragma once

#include "combat/core/CombatCard.h"
#include "ui/kit/UIView.h"

namespace Nerin {
class UITextView;
}

namespace Tavro {

/// Draws a combat card: its name, its description with the holder's numbers, its energy cost and a level.
class CombatCardView final : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<CombatCardView>& type);

    /// A card that is already shown is not drawn again.
    void SetCard(const CombatCard& card, std::optional<int32_t> level = std::nullopt);
    void SetLevelText(int32_t level);

    Protos::CombatV2::CombatCardV2 CurrentCard = Protos::CombatV2::CombatCardV2::COMBAT_CARD_UNSET;

private:
    Ref<Nerin::UITextView> m_nameText;
    Ref<Nerin::UITextView> m_descriptionText;
    Ref<Nerin::UITextView> m_energyText;
    Ref<Nerin::UITextView> m_tinkrelLevelText;
};

} // namespace Tavro
