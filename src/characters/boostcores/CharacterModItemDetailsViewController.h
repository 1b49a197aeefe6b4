#pragma once

#include "characters/api/boostcores/IBoostCoreDetailsScreen.h"
#include "characters/api/mods/CharacterModItem.h"
#include "characters/api/templates/ICharacterModItemTemplates.h"
#include "ui/screens/UIViewController.h"

namespace Nerin {
class UITextView;
}

namespace Tavro {

class BotItemSlotView;
class CharacterSocketRankHeader;
class ICharacterLoadoutManager;
class IPlayerManager;
class UIButton;
class UIPipsView;
class UIViewFactory;

/// One boost core: its icon, name, description and, for a fragment, its uses left. From an equipped slot it offers to
/// destroy the core; from the inventory, to equip it on the buddy.
class CharacterModItemDetailsViewController final : public UIViewController, public IBoostCoreDetailsScreen {
public:
    static void Describe(TypeBuilder<CharacterModItemDetailsViewController>& type);

    /// With a slot view, the slot's rank shows above; with a callback, the screen is in destroy mode.
    void Configure(std::shared_ptr<CharacterModItem> item, Ref<BotItemSlotView> slotView = nullptr,
                   Callback<> itemDestroyConfirmCallback = {});
    /// From the inventory.
    void Prepare(std::shared_ptr<CharacterModItem> item) override { Configure(std::move(item)); }

private:
    void ViewWillLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override;

    const CharacterModItemTemplate* ItemTemplate() const;
    void EquipDidTap();
    void DestroyDidTap();
    void OnDestroyConfirmed();

    Ref<Nerin::UITextView> m_itemNameTextView;
    Ref<Nerin::UITextView> m_itemDescriptionTextView;
    Ref<Transform> m_itemContainerRootRectTransform;
    Ref<Nerin::UITextView> m_helperTextView;
    Ref<UIPipsView> m_pipsView;
    Ref<Nerin::UITextView> m_fragmentUsesTextView;
    Ref<UIButton> m_equipButton;
    Ref<UIButton> m_destroyButton;
    std::string m_helperTextStringId = "ID_DESCRIPTION_BOT_EQUIPPED_MOD_ITEM";
    std::string m_fragmentUsesStringId = "ID_BOOST_FRAGMENT_USES_FORMATTER";
    Ref<CharacterSocketRankHeader> m_characterSocketRankHeader;

    Ref<ICharacterModItemTemplates> m_modItemTemplates;
    Ref<ICharacterLoadoutManager> m_loadoutManager;
    Ref<IPlayerManager> m_player;
    Ref<UIViewFactory> m_viewFactory;

    std::shared_ptr<CharacterModItem> m_modItem;
    Callback<> m_confirmCallback;
};

} // namespace Tavro
