/*
 * Builds and fills the cells of a robot list. The factory clones a cell from the view archive, and
 * ConfigureView then draws one loadout on it: name and health at once, the portrait later through
 * a coroutine. The template, contact, progression and portrait services are optional, and each
 * missing one leaves out or zeroes its own part.
 */
#include "characters/screens/CharacterGridView.h"

#include "account/api/progression/IPlayerProgressionManager.h"
#include "characters/api/templates/CharacterLoadoutTemplate.h"
#include "characters/api/templates/ICharacterLoadoutGameMasterTemplates.h"
#include "di/Container.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/draw/Image.h"
#include "missions/api/narrative/IContactGameMasterTemplates.h"
#include "robots/art/CharacterPrefabArchives.h"
#include "robots/loadout/CharacterLoadout.h"
#include "ui/kit/UITextView.h"
#include "ui/screens/UITemplateArchives.h"

#include <cmath>

namespace Tavro {

void CharacterGridView::FactoryImpl::Describe(TypeBuilder<FactoryImpl>& type)
{
    type.Inject(&FactoryImpl::m_container).Inject(&FactoryImpl::m_viewArchive);
}

// Returns null when the archive has no template for this cell type, so callers must check the
// result.
Ref<CharacterGridView> CharacterGridView::FactoryImpl::Create(Ref<Transform> parent)
{
    const Ref<Nerin::UIView> original = m_viewArchive->TryGetViewController(TypeOf<CharacterGridView>());
    return original ? m_container->Instantiate(original, parent).As<CharacterGridView>() : nullptr;
}

void CharacterGridView::Describe(TypeBuilder<CharacterGridView>& type)
{
    using Self = CharacterGridView;
    type.Field<&Self::m_image>()
        .Field<&Self::m_healthbarImage>()
        .Field<&Self::m_healthRatioText>()
        .Field<&Self::m_healthRatioFormat>(Optional)
        .Inject(&Self::m_characterPortraitArchive, Optional)
        .Inject(&Self::m_loadoutTemplates, Optional)
        .Inject(&Self::m_contactTemplates, Optional)
        .Inject(&Self::m_progressionManager, Optional);
}

void CharacterGridView::ConfigureView(const ICharacterLoadout& loadout)
{
    const auto character = loadout.Character();
    if (const ContactCharacterData* contact =
            m_contactTemplates ? m_contactTemplates->TryGetContactCharacterData(character) : nullptr)
        SetText(contact->Name);
    const CharacterLoadoutTemplate* loadoutTemplate =
        m_loadoutTemplates ? m_loadoutTemplates->TryGetLoadout(character) : nullptr;
    // Without a progression manager the level counts as 0, and the maximum health is looked up for
    // that level.
    const int32_t level = m_progressionManager ? m_progressionManager->GetCurrentLevel(character) : 0;
    const int32_t levelMaxHealth = loadoutTemplate ? loadoutTemplate->GetMaxHealth(level) : 0;
    // No template, or a maximum of zero, falls through to an empty bar and zeros in the text.
    if (levelMaxHealth > 0) {
        // The maximum at the robot's own level with its boost cores: level 0's would read "900/600" once levelled.
        const int32_t maxHealth = levelMaxHealth + loadout.ModdedMaxHealthDelta();
        const float health = loadout.Health();
        // With a level maximum of 900, a boost of 50 and health 475, the bar fills to 475 / 950 =
        // 0.5 and the text reads "475/950". The second check guards the division, since a negative
        // delta could bring the sum down to zero.
        m_healthbarImage->SetFillAmount(maxHealth > 0 ? health / float(maxHealth) : 0);
        // Only the text is rounded to a whole number; the bar keeps the exact fraction.
        m_healthRatioText->SetText(Text::Format(m_healthRatioFormat, int64_t(std::nearbyint(health)), maxHealth));
    } else {
        m_healthbarImage->SetFillAmount(0);
        m_healthRatioText->SetText(Text::Format(m_healthRatioFormat, 0, 0));
    }
    // The task is not awaited, so the cell is usable before its portrait has loaded.
    if (m_characterPortraitArchive) [[maybe_unused]]
        const auto loading = ShowPortrait(Ref(this), character);
}

// Static, with the cell passed by value: the coroutine frame holds its own Ref across the wait
// instead of relying on a bare this pointer.
Task<void> CharacterGridView::ShowPortrait(Ref<CharacterGridView> self, Protos::Common::Character character)
{
    const Ref<Sprite> sprite = co_await self->m_characterPortraitArchive->GetAsync(character);
    // Checked after the wait, because the cell or its image may be gone by then and the archive
    // may return no sprite.
    if (self && self->m_image && sprite)
        self->m_image->SetSprite(sprite);
}

} // namespace Tavro
