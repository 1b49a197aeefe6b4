/*
 * Builds the cells of a scrolling list of boost cores. The list hands out one prefab for every
 * entry, and each cell fills itself from the details passed to Configure. The selection hooks then
 * change only the cell's look and whether it can be tapped.
 */
#include "characters/boostcores/CharacterModItemScrollView.h"

#include "core/localization/DynamicStringTemplateHelpers.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/draw/Image.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"
#include "ui/screens/UIViewFactory.h"
#include "widgets/items/BoostCoreUIView.h"

namespace Tavro {

void CharacterModItemScrollerCellView::Describe(TypeBuilder<CharacterModItemScrollerCellView>& type)
{
    using Self = CharacterModItemScrollerCellView;
    type.Field<&Self::m_nameTextView>()
        .Field<&Self::m_descriptionTextView>()
        .Field<&Self::m_selectedImage>(Optional)
        .Field<&Self::m_boostCoreRectTransform>()
        .Inject(&Self::m_viewFactory, Optional);
}

void CharacterModItemScrollerCellView::Configure(const CharacterModItemDetails& details)
{
    ScrollerCellViewBase<CharacterModItemDetails>::Configure(details);
    // The icon view is made once and kept, so configuring the cell again for another core refills
    // it instead of stacking a second one in the same container.
    if (!m_boostCoreUIView && m_viewFactory)
        m_boostCoreUIView = m_viewFactory->Create<BoostCoreUIView>(m_boostCoreRectTransform);
    if (m_boostCoreUIView && details.Item)
        m_boostCoreUIView->Prepare(*details.Item);
    m_nameTextView->SetText(details.ItemName());
    // The parser needs the item itself, so details without one get an empty text, which also
    // clears the description of an earlier entry.
    m_descriptionTextView->SetText(details.Item ? DynamicStringTemplateHelpers::ParseDynamicStringDescription(
                                                      *details.Item, details.ItemDescription())
                                                : std::string());
}

void CharacterModItemScrollerCellView::OnSetSelectable(bool isSelectable)
{
    // The cell may have no button, in which case there is nothing to switch.
    if (GetButton())
        GetButton()->SetInteractable(isSelectable);
}

void CharacterModItemScrollerCellView::OnSetSelected(bool isSelected)
{
    // The highlight image is an optional field, so a prefab without one shows no selection mark.
    if (m_selectedImage)
        m_selectedImage->GetSceneObject().SetActive(isSelected);
}

void CharacterModItemScrollView::Describe(TypeBuilder<CharacterModItemScrollView>& type)
{
    type.Field<&CharacterModItemScrollView::m_cellViewPrefab>();
}

Ref<CharacterModItemScrollView::Cell> CharacterModItemScrollView::GetPrefabForData(const CharacterModItemDetails&)
{
    // The data is ignored, so all entries look alike in layout; a second kind of cell would be
    // chosen here.
    return m_cellViewPrefab;
}

} // namespace Tavro
