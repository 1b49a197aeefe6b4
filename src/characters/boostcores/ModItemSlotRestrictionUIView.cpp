/*
 * Fills a badge in two steps: the name is set at once from the restriction templates, while the
 * icon follows when its sprite has loaded. Every dependency is optional, so a missing one drops
 * its part of the badge and leaves the rest working.
 */
#include "characters/boostcores/ModItemSlotRestrictionUIView.h"

#include "characters/api/templates/ICharacterModItemRestrictionTemplates.h"
#include "characters/boostcores/BoostCoreArchives.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/draw/Image.h"
#include "ui/kit/UITextView.h"

namespace Tavro {

void ModItemSlotRestrictionUIView::Describe(TypeBuilder<ModItemSlotRestrictionUIView>& type)
{
    using Self = ModItemSlotRestrictionUIView;
    type.Field<&Self::m_restrictionIconImage>(Optional)
        .Field<&Self::m_restrictionNameText>(Optional)
        .Field<&Self::m_slotIconArchive>(Optional)
        .Inject(&Self::m_restrictionTemplates, Optional);
}

void ModItemSlotRestrictionUIView::Configure(Restriction restriction)
{
    // Without templates, or for a restriction they do not know, the label keeps whatever text it
    // had.
    if (const auto* info =
            m_restrictionTemplates ? m_restrictionTemplates->TryGetRestrictionInfo(restriction) : nullptr;
        info && m_restrictionNameText)
        m_restrictionNameText->SetText(info->DisplayName);
    if (m_slotIconArchive) [[maybe_unused]]
        const auto loading = LoadIcon(Ref(this), restriction);
}

Task<void> ModItemSlotRestrictionUIView::LoadIcon(Ref<ModItemSlotRestrictionUIView> self, Restriction restriction)
{
    const Ref<Sprite> sprite = co_await self->m_slotIconArchive->GetAsync(BoostCoreSlotID(restriction));
    // The view may be destroyed during the wait, so self is tested again before its image is
    // touched.
    if (self && self->m_restrictionIconImage && sprite)
        self->m_restrictionIconImage->SetOverrideSprite(sprite);
}

} // namespace Tavro
