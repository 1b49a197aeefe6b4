#pragma once

#include "characters/loadout/CharacterLoadout.h"
#include "companions/TinkrelInventoryRecord.h"
#include "core/stringtemplates/IDynamicStringTemplateManager.h"
#include "ui/screens/UIViewController.h"

namespace Nerin {
class UITextView;
}

namespace Tavro {

class IInventory;
class ITinkrelGameMasterTemplates;
class UIButton;

/// Picks one of the player's companions for a combat-card slot of a robot: a tap chooses, the equip button confirms.
class TinkrelSelectViewController final : public UIViewController {
public:
    using TinkrelType = Protos::Tinkrel::TinkrelV3Type;

    static void Describe(TypeBuilder<TinkrelSelectViewController>& type);

    /// Without a filter every companion is listed.
    void Prepare(IDynamicStringTemplateManager::TinkrelCards tinkrelCombatCardDetails,
                 Callback<bool(TinkrelType)> shouldShowTinkrelCallback,
                 Callback<void(const TinkrelInventoryRecord&)> confirmCallback, CharacterLoadoutCombatCardSlot cardSlot,
                 Protos::Common::Character character, Callback<> cancelledCallback);
    /// Closed without a choice: runs the cancel callback, when one was given.
    void Dismiss() override;
    using UIViewController::Dismiss;

private:
    void ViewWillLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override;
    void OnDidSelectTinkrel(const TinkrelInventoryRecord& record);
    void OnEquipDidTap();

    Ref<Nerin::UITextView> m_tinkrelDescriptionTextView;
    Ref<UIButton> m_equipButton;
    Ref<SceneObject> m_emptyListText;
    Ref<Transform> m_listRoot;
    Ref<UIButton> m_cellPrefab;
    Ref<IInventory> m_inventory;
    Ref<ITinkrelGameMasterTemplates> m_tinkrelTemplates;

    CharacterLoadoutCombatCardSlot m_cardSlot;
    Protos::Common::Character m_cardSlotCharacter{};
    IDynamicStringTemplateManager::TinkrelCards m_tinkrelCombatCardDetails;
    Callback<bool(TinkrelType)> m_shouldShowTinkrelCallback;
    Callback<void(const TinkrelInventoryRecord&)> m_confirmCallback;
    Callback<> m_cancelledCallback;
    std::optional<TinkrelInventoryRecord> m_selectedTinkrel;
};

} // namespace Tavro
