/*
 * Declares the details screen for a single inventory record, together with the string ids it
 * formats. A caller presents the screen and passes the record through Prepare; from then on the
 * two signals keep it current, one replacing the record and the other the beacon templates. The
 * private methods split into drawing, led by ShowRecord, and reacting to taps.
 */
#pragma once

#include "inventory/api/InventorySignals.h"
#include "inventory/api/records/ItemInventoryRecord.h"
#include "map/api/regions/beacons/IBeaconTemplates.h"
#include "protocol/Protos.h"
#include "signals/ISignalListener.h"
#include "signals/TemplateSignals.h"
#include "ui/screens/UIViewController.h"

namespace Nerin {
class UITextView;
}

namespace Tavro {

class IEffectPopupController_Map;
class ICharacterLoadout;
class ICharacterLoadoutGameMasterTemplates;
class IGlobalGameFeatureGateSettings;
class IInventory;
class IPlayerManager;
class IXpAcceleratorTemplates;
class ItemImageView;
class UIButton;
class UILocalizedTextView;

/// One item of the inventory: its icon, name, description and count, with a use button that depends on its category
/// and a discard button. It stays open, redrawing itself, until an experience accelerator is used.
class ItemDetailsViewController final : public UIViewController,
                                        public ISignalListener<ItemRecordDidUpdateSignal>,
                                        public ISignalListener<GameMasterTemplateDidUpdateSignal<IBeaconTemplates>> {
public:
    // Followed in the item's name by the number of sides, which DescriptionOf parses; changing
    // this prefix would silently stop the rolls.
    static constexpr const char* DICE_NAME_PREFIX = "ID_ITEM_NAME_ITEM_STORY_POLYHEDRAL_DICE_D";
    static constexpr const char* DICE_FORMAT = "ID_ITEM_STORY_POLYHEDRAL_DICE_FORMATTER";
    // Takes the localized item name as its argument.
    static constexpr const char* SUCCESS_TOAST = "ID_TOAST_SUCCESS";
    // Takes the localized item name and then the name of the failed status.
    static constexpr const char* ERROR_TOAST = "ID_TOAST_ERROR";

    static void Describe(TypeBuilder<ItemDetailsViewController>& type);

    void Prepare(std::shared_ptr<IItemInventoryRecord> record);
    const std::shared_ptr<IItemInventoryRecord>& Record() const { return m_record; }

    void OnSignalFired(const ItemRecordDidUpdateSignal& signal) override;
    void OnSignalFired(const GameMasterTemplateDidUpdateSignal<IBeaconTemplates>& signal) override;

private:
    void ViewWillLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override;

    void ShowRecord(std::shared_ptr<IItemInventoryRecord> record);
    std::string DescriptionOf(const ItemData& data) const;
    void ShowUseButton(const ItemData& data);
    bool IsPatrolBeacon() const;
    void OnUseTapped();
    void OnDiscardTapped();
    // An integer because IInventory is just forward declared here, and its nested status enum
    // can't be named without the full definition.
    void OnXpAcceleratorUsed(int32_t status);
    void PickRobotToHeal();
    bool CanBeHealed(const ICharacterLoadout& loadout) const;
    void HealCharacter(Protos::Common::Character character);

    Ref<UIButton> m_useButton;
    Ref<UIButton> m_discardButton;
    Ref<UILocalizedTextView> m_nameText;
    Ref<ItemImageView> m_itemImage;
    Ref<Nerin::UITextView> m_descriptionText;
    Ref<Nerin::UITextView> m_countText;
    // String id handed to the character picker for when no character passes CanBeHealed.
    std::string m_characterPickerEmptyListID;

    Ref<IPlayerManager> m_playerManager;
    Ref<IInventory> m_inventory;
    Ref<IXpAcceleratorTemplates> m_xpAcceleratorTemplates;
    // Injected if present, then replaced whenever the template signal brings a newer set.
    Ref<IBeaconTemplates> m_beaconTemplates;
    Ref<IGlobalGameFeatureGateSettings> m_featureGates;
    Ref<ICharacterLoadoutGameMasterTemplates> m_loadoutTemplates;
    // Not called by this screen itself but passed on to the heal callback.
    Ref<IEffectPopupController_Map> m_effectPopupController;

    // Null until Prepare. Shared ownership keeps the item alive while the screen or its discard
    // modal refers to it.
    std::shared_ptr<IItemInventoryRecord> m_record;
};

} // namespace Tavro
