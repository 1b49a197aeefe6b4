#pragma once

#include "assets/api/archives/IAssetArchive.h"
#include "characters/api/boostcores/BoostCoreID.h"
#include "characters/api/mods/CharacterModItemDetails.h"
#include "engine/graphics/Sprite.h"
#include "engine/routine/Task.h"
#include "ui/kit/UIView.h"

namespace Engine {
class Image;
}

namespace Tavro {

/// Draws a boost core: the icon of its kind and rarity, in the look of the slot that holds it.
class BoostCoreUIView final : public Nerin::UIView {
public:
    using Restriction = Protos::CharacterLoadout::CharacterModItemSlotRestriction;

    static void Describe(TypeBuilder<BoostCoreUIView>& type);

    void Prepare(const CharacterModItem& item, Restriction currentSlot);
    /// In no slot.
    void Prepare(const CharacterModItem& item);
    void Prepare(const CharacterModItemDetails& details);

private:
    static Task<void> ShowIcon(Ref<BoostCoreUIView> self, BoostCoreSlotID id);

    Ref<Image> m_iconImage;
    Ref<IAsyncAssetArchive<BoostCoreSlotID, Sprite>> m_iconArchive;
    Ref<ICharacterModItemTemplates> m_modItemTemplates;
    std::optional<CharacterModItemTemplate> m_itemTemplate; ///< The last one found.
};

} // namespace Tavro
