/*
 * Fills one cell of the companion list and tells the list which prefab to build cells from.
 * Configure writes the name and card texts from the TinkrelInfo it gets, then asks the loadout
 * manager which robot has the companion equipped and shows or hides that robot's portrait.
 * Selection and selectability arrive separately through their own hooks, which touch only the
 * highlight object and the button.
 */
#include "companions/TinkrelLoadoutScrollView.h"

#include "characters/api/loadout/ICharacterLoadoutManager.h"
#include "core/localization/StringExtensions.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/draw/Image.h"
#include "robots/loadout/CharacterLoadout.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"
#include "widgets/cards/CombatCardView.h"
#include "widgets/images/BotIconImageView.h"

namespace Tavro {

void TinkrelLoadoutScrollerCellView::Describe(TypeBuilder<TinkrelLoadoutScrollerCellView>& type)
{
    using Self = TinkrelLoadoutScrollerCellView;
    // Only the name text and the loadout manager are required; a prefab may leave out the Optional
    // fields, so each use of one needs a null check.
    type.Field<&Self::m_nameTextView>()
        .Field<&Self::m_descriptionTextView>(Optional)
        .Field<&Self::m_cardNameText>(Optional)
        .Field<&Self::m_selectedImage>(Optional)
        .Field<&Self::m_equippedBotImage>(Optional)
        .Field<&Self::m_botImageRoot>(Optional)
        .Field<&Self::m_tinkrelRankImage>(Optional)
        .Field<&Self::m_cardView>(Optional)
        .Inject(&Self::m_characterLoadoutManager);
}

void TinkrelLoadoutScrollerCellView::Configure(const TinkrelInfo& tinkrel)
{
    ScrollerCellViewBase<TinkrelInfo>::Configure(tinkrel);
    m_nameTextView->SetText(tinkrel.Name());
    if (tinkrel.CombatCardDetails) {
        const CombatCard& card = tinkrel.CombatCardDetails->CombatCard;
        if (m_cardView)
            m_cardView->SetCard(card);
        if (card.Display) {
            if (m_cardNameText)
                m_cardNameText->SetText(card.Display->NameID);
            if (m_descriptionTextView)
                m_descriptionTextView->SetText(card.Display->BehaviorDescription());
        }
    }
    // The portrait needs both parts, the image to fill and the root to show; with either missing
    // the loadout lookup is skipped.
    if (!m_equippedBotImage || !m_botImageRoot)
        return;
    // Hidden before the lookup, so that a companion no robot has equipped does not keep the
    // portrait of an earlier Configure call.
    m_botImageRoot->SetActive(false);
    ICharacterLoadoutManager::LoadoutPtr loadout;
    if (!m_characterLoadoutManager->TryGetLoadoutWithEquippedTinkrel(tinkrel.TinkrelType(), loadout) || !loadout)
        return;
    m_equippedBotImage->SetImage(loadout->Character());
    m_botImageRoot->SetActive(true);
}

void TinkrelLoadoutScrollerCellView::OnSetSelectable(bool isSelectable)
{
    if (GetButton())
        GetButton()->SetInteractable(isSelectable);
}

void TinkrelLoadoutScrollerCellView::OnSetSelected(bool isSelected)
{
    if (m_selectedImage)
        m_selectedImage->SetActive(isSelected);
}

void TinkrelLoadoutScrollView::Describe(TypeBuilder<TinkrelLoadoutScrollView>& type)
{
    type.Field<&TinkrelLoadoutScrollView::m_cellViewPrefab>();
}

Ref<TinkrelLoadoutScrollView::Cell> TinkrelLoadoutScrollView::GetPrefabForData(const TinkrelInfo&)
{
    return m_cellViewPrefab;
}

} // namespace Tavro
