/*
 * Fills a table cell with a boost core's icon and localized name, once the item's template is
 * found.
 */
#include "characters/boostcores/CharacterModItemInventoryCellView.h"

#include "core/localization/StringExtensions.h"
#include "engine/reflect/TypeBuilder.h"
#include "widgets/items/BoostCoreUIView.h"

namespace Tavro {

void CharacterModItemInventoryCellView::Describe(TypeBuilder<CharacterModItemInventoryCellView>& type)
{
    type.Field<&CharacterModItemInventoryCellView::m_boostView>().Inject(
        &CharacterModItemInventoryCellView::m_modItemTemplates, Optional);
}

void CharacterModItemInventoryCellView::Prepare(const CharacterModItem& item)
{
    const CharacterModItemTemplate* found =
        m_modItemTemplates ? m_modItemTemplates->TryGetTemplate(item.TemplateId) : nullptr;
    // The icon and the name change together or not at all: without the template service or a
    // matching template, the cell keeps what it showed.
    if (!found)
        return;
    m_boostView->Prepare(item);
    SetText(Localized(found->Display.Name));
}

} // namespace Tavro
