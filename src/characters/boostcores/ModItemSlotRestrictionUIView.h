/*
 * Declares a view that is given a restriction through Configure and can be given another later,
 * since nothing about the restriction itself is stored.
 */
#pragma once

#include "engine/routine/Task.h"
#include "protocol/Protos.h"
#include "protocol/characterloadout/CharacterModItemEnumsFwd.h"
#include "ui/kit/UIView.h"

namespace Engine {
class Image;
}
namespace Nerin {
class UITextView;
}

namespace Tavro {

class BoostCoreSlotIconAssetArchive;
class ICharacterModItemRestrictionTemplates;

/// The badge of a slot's restriction: which boost cores fit, by name and icon.
class ModItemSlotRestrictionUIView final : public Nerin::UIView {
public:
    using Restriction = Protos::CharacterLoadout::CharacterModItemSlotRestriction;

    static void Describe(TypeBuilder<ModItemSlotRestrictionUIView>& type);

    void Configure(Restriction restriction);

private:
    // Static, with the view passed as a Ref, so that the coroutine can find out after its wait
    // whether the view still exists.
    static Task<void> LoadIcon(Ref<ModItemSlotRestrictionUIView> self, Restriction restriction);

    Ref<Image> m_restrictionIconImage;
    Ref<Nerin::UITextView> m_restrictionNameText;
    Ref<ICharacterModItemRestrictionTemplates> m_restrictionTemplates;
    Ref<BoostCoreSlotIconAssetArchive> m_slotIconArchive;
};

} // namespace Tavro
