/*
 * Writes a card's texts into whichever text views the layout has; each is optional and is tested
 * before use. CurrentCard remembers the last card, so repeated calls with it skip the texts.
 */
#include "combat/views/CombatCardView.h"

#include "engine/reflect/TypeBuilder.h"
#include "ui/kit/UITextView.h"

namespace Tavro {

void CombatCardView::Describe(TypeBuilder<CombatCardView>& type)
{
    using Self = CombatCardView;
    type.Field<&Self::m_nameText>(Optional)
        .Field<&Self::m_descriptionText>(Optional)
        .Field<&Self::m_energyText>(Optional)
        .Field<&Self::m_tinkrelLevelText>(Optional);
}

void CombatCardView::SetCard(const CombatCard& card, std::optional<int32_t> level)
{
    if (card.Card() != CurrentCard) {
        CurrentCard = card.Card();
        if (card.Display) {
            if (m_nameText)
                m_nameText->SetText(card.Display->NameID);
            if (m_descriptionText)
                m_descriptionText->SetText(card.Display->BehaviorDescription());
        }
        if (m_energyText)
            m_energyText->SetText(std::to_string(card.EnergyCost()));
    }
    // Stands outside the card test, so a card already shown can still get a new level. Without a
    // level, the old text stays.
    if (level)
        SetLevelText(*level);
}

void CombatCardView::SetLevelText(int32_t level)
{
    if (m_tinkrelLevelText)
        m_tinkrelLevelText->SetText(std::to_string(level));
}

} // namespace Tavro
