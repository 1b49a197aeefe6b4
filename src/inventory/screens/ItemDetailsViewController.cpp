/*
 * Fills a details screen from one inventory record and carries out what its two buttons ask for.
 * Prepare hands the record to ShowRecord, which redraws the whole screen, and an update signal for
 * the same item type takes that path again. ShowUseButton decides by category whether the use
 * button appears and can be tapped, and OnUseTapped branches on that category again: an
 * accelerator goes straight to the inventory, a potion first opens a character picker. Both end in
 * asynchronous callbacks that read m_record, the state these methods share.
 */
#include "inventory/screens/ItemDetailsViewController.h"

#include "account/api/ftue/PlayerTutorial.h"
#include "account/api/player/IPlayerManager.h"
#include "account/api/progression/IXpAcceleratorTemplates.h"
#include "account/api/progression/XpAcceleratorBoost.h"
#include "characters/api/screens/IBotScreens.h"
#include "characters/api/templates/ICharacterLoadoutGameMasterTemplates.h"
#include "combat/api/effects/popups/IEffectPopupController_Map.h"
#include "core/api/config/gates/IGlobalGameFeatureGateSettings.h"
#include "core/localization/DynamicStringTemplateHelpers.h"
#include "core/localization/StringExtensions.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "inventory/api/IInventory.h"
#include "inventory/screens/InventoryDiscardItemModalViewController.h"
#include "protocol/item/ItemRpc.h"
#include "robots/loadout/CharacterLoadout.h"
#include "signals/SignalBus.h"
#include "signals/UISignals.h"
#include "ui/controls/UIButton.h"
#include "ui/views/UILocalizedTextView.h"
#include "widgets/items/ItemImageView.h"

namespace Tavro {

// The inventory is the one required service. The optional ones may be null, so the methods below
// test for them before use and fall back to a plainer screen.
void ItemDetailsViewController::Describe(TypeBuilder<ItemDetailsViewController>& type)
{
    using Self = ItemDetailsViewController;
    type.Field<&Self::m_useButton>()
        .Field<&Self::m_discardButton>()
        .Field<&Self::m_nameText>()
        .Field<&Self::m_itemImage>()
        .Field<&Self::m_descriptionText>()
        .Field<&Self::m_countText>()
        .Field<&Self::m_characterPickerEmptyListID>()
        .Inject(&Self::m_playerManager, Optional)
        .Inject(&Self::m_inventory)
        .Inject(&Self::m_xpAcceleratorTemplates, Optional)
        .Inject(&Self::m_beaconTemplates, Optional)
        .Inject(&Self::m_featureGates, Optional)
        .Inject(&Self::m_loadoutTemplates, Optional)
        .Inject(&Self::m_effectPopupController, Optional);
}

// Draws at once, so the record must not be null and the described views must already be bound.
// Running before ConfigureViews lets that step see the record's category.
void ItemDetailsViewController::Prepare(std::shared_ptr<IItemInventoryRecord> record)
{
    ShowRecord(std::move(record));
}

void ItemDetailsViewController::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    m_useButton->OnTap() += {this, &ItemDetailsViewController::OnUseTapped};
    m_discardButton->OnTap() += {this, &ItemDetailsViewController::OnDiscardTapped};
}

void ItemDetailsViewController::ViewWillUnload()
{
    UIViewController::ViewWillUnload();
    // Undoes the subscriptions of ViewWillLoad; without this, loading the screen again would add
    // second handlers, and one tap would run twice.
    m_useButton->OnTap().RemoveAllOf(*this);
    m_discardButton->OnTap().RemoveAllOf(*this);
}

// Opening the details of a potion or a cartridge is what completes its tutorial; the item need not
// be used. Without a record or a player manager the step is skipped.
void ItemDetailsViewController::ConfigureViews()
{
    if (!m_record || !m_playerManager)
        return;
    const ItemCategory category = m_record->ItemData().Category;
    if (category == ItemCategory::Potion)
        m_playerManager->CompleteTutorial(PlayerTutorialType::HealingItem);
    else if (category == ItemCategory::Cartridge)
        m_playerManager->CompleteTutorial(PlayerTutorialType::DeployableItem);
}

void ItemDetailsViewController::OnSignalFired(const ItemRecordDidUpdateSignal& signal)
{
    // Records are matched by item type, not by pointer, since the signal may carry a new record
    // object for the same item. Updates to other items, or without a record, leave the screen as
    // it is.
    if (m_record && signal.ItemRecord && signal.ItemRecord->ItemType() == m_record->ItemType())
        ShowRecord(signal.ItemRecord);
}

void ItemDetailsViewController::OnSignalFired(const GameMasterTemplateDidUpdateSignal<IBeaconTemplates>& signal)
{
    // Templates may arrive after the screen was drawn. Of what is on show, just a beacon's use
    // button depends on them, so that is set again instead of redrawing everything, which would
    // also roll a die anew.
    m_beaconTemplates = signal.Template;
    if (m_record && m_record->ItemData().Category == ItemCategory::Beacon)
        m_useButton->GetSceneObject().SetActive(!IsPatrolBeacon());
}

void ItemDetailsViewController::ShowRecord(std::shared_ptr<IItemInventoryRecord> record)
{
    // Stored first because DescriptionOf and ShowUseButton read m_record as well as the data
    // passed to them.
    m_record = std::move(record);
    const ItemData data = m_record->ItemData();
    m_nameText->SetText(data.Name);
    m_itemImage->SetImage(data.Name);
    m_descriptionText->SetText(DescriptionOf(data));
    m_countText->SetText(std::to_string(m_record->Amount()));
    ShowUseButton(data);
    m_discardButton->SetInteractable(m_record->Amount() > 0);
    // Story items offer no discarding: their button is hidden, whereas an item with a count of 0
    // keeps a visible button that can't be tapped.
    m_discardButton->GetSceneObject().SetActive(data.Category != ItemCategory::Story);
    // Comes last, once the texts and the visible buttons are settled, as both affect the layout.
    Relayout();
}

// Not a pure lookup: a die gets a fresh roll on each call, so a redraw after a record update shows
// another number.
std::string ItemDetailsViewController::DescriptionOf(const ItemData& data) const
{
    std::string description = data.Description();
    if (data.Name.starts_with(DICE_NAME_PREFIX)) {
        // What follows the prefix is the number of sides: a name ending in D20 parses to 20 and
        // rolls 1 to 20. A tail that is no number, or is below 1, adds no roll.
        const auto sides =
            Text::Parse<int32_t>(std::string_view(data.Name).substr(std::string_view(DICE_NAME_PREFIX).size()));
        if (sides && *sides >= 1) {
            // Counted from 0 so that a die of the largest size the name can carry does not overflow.
            const int roll = SharedRandom().Range(0, *sides) + 1;
            description += "\r\n\r\n" + Localized(DICE_FORMAT, {std::to_string(roll)});
        }
    }
    // An accelerator with a template replaces the text built so far, filling the template's values
    // into the raw description. Without a template the ordinary description stays.
    if (data.Category == ItemCategory::XPAccelerator && m_xpAcceleratorTemplates) {
        if (const auto* accelerator = m_xpAcceleratorTemplates->TryGetTemplate(m_record->ItemType()))
            description =
                DynamicStringTemplateHelpers::ParseDynamicStringDescription(*accelerator, data.RawDescription);
    }
    return description;
}

void ItemDetailsViewController::ShowUseButton(const ItemData& data)
{
    SceneObject& button = m_useButton->GetSceneObject();
    switch (data.Category) {
    case ItemCategory::Beacon:
        button.SetActive(!IsPatrolBeacon());
        break;
    case ItemCategory::XPAccelerator: {
        button.SetActive(true);
        // Any applied boost blocks another, also one whose XP has run out.
        const bool hasBoost =
            m_playerManager && m_playerManager->AppliedXpBoost().XpBoostType != Protos::Player::XpBoostType{};
        // With no feature gates injected, accelerators count as switched on.
        const bool isOff = m_featureGates && m_featureGates->IsXPAcceleratorsDisabled();
        m_useButton->SetInteractable(!hasBoost && !isOff);
        m_useButton->SetAudioEvent(TavroAudioEventName::BoostEquip);
        break;
    }
    case ItemCategory::Potion:
        button.SetActive(true);
        m_useButton->SetInteractable(m_record->Amount() > 0);
        m_useButton->SetAudioEvent(TavroAudioEventName::Heal);
        break;
    default:
        button.SetActive(false);
        break;
    }
}

// False as long as the beacon templates are missing, so a beacon's button is shown until they say
// otherwise. Reads m_record unchecked; callers make sure that it is set.
bool ItemDetailsViewController::IsPatrolBeacon() const
{
    return m_beaconTemplates && m_record->ItemType() == m_beaconTemplates->Settings().MapPatrolModeBeaconItemType;
}

void ItemDetailsViewController::OnUseTapped()
{
    if (!m_record)
        return;
    switch (m_record->ItemData().Category) {
    case ItemCategory::XPAccelerator:
        // Switched off before the request goes out, so that a second tap doesn't spend another
        // accelerator. OnXpAcceleratorUsed turns it on again after a failure.
        m_useButton->SetInteractable(false);
        m_inventory->UseXPAccelerator(m_record->ItemType(), {this, [this](IInventory::XpAcceleratorStatus status) {
                                                                 OnXpAcceleratorUsed(int32_t(status));
                                                             }});
        break;
    case ItemCategory::Potion:
        PickRobotToHeal();
        break;
    default:
        break;
    }
}

// The potion isn't spent here. The picker receives CanBeHealed as its filter and HealCharacter as
// the action for the chosen character, plus the string id for an empty list.
void ItemDetailsViewController::PickRobotToHeal()
{
    Present<ICharacterSelectScreen>(true, {this, [this](ICharacterSelectScreen& picker) {
                                               picker.Prepare({this, &ItemDetailsViewController::CanBeHealed},
                                                              {this, &ItemDetailsViewController::HealCharacter}, {},
                                                              m_characterPickerEmptyListID);
                                           }});
}

bool ItemDetailsViewController::CanBeHealed(const ICharacterLoadout& loadout) const
{
    // A character without a loadout template can't be picked; if the templates themselves are
    // missing, nobody can.
    const bool isKnown = m_loadoutTemplates && m_loadoutTemplates->TryGetLoadout(loadout.Character()) != nullptr;
    // Strictly below the modded maximum: 80 of 100 qualifies, 100 of 100 does not, so a potion
    // isn't offered to a character at full health.
    return isKnown && loadout.Health() < float(loadout.ModdedMaxHealth());
}

void ItemDetailsViewController::HealCharacter(Protos::Common::Character character)
{
    if (!m_record)
        return;
    // The map's effect popups show how much health the kit gave.
    m_inventory->UseCharacterItem(m_record->ItemType(), character,
                                  HealPopupCallback(m_effectPopupController, character),
                                  ItemUsedLocation::ItemDetailsView);
}

// The answer to UseXPAccelerator, with the status as a plain integer that is cast back here.
// Success closes the screen; any other status leaves it open with a toast naming the item and the
// status.
void ItemDetailsViewController::OnXpAcceleratorUsed(int32_t status)
{
    using Status = IInventory::XpAcceleratorStatus;
    const std::string name = Localized(m_record->ItemData().Name);
    // The key is localized before its arguments are filled in: formatted as it stands, the key itself would show.
    if (Status(status) == Status::SUCCESS) {
        m_signalBus->Fire(ShowUIToastSignal{.Message = Localized(SUCCESS_TOAST, {name}), .Type = UIToastType::Success});
        Dismiss();
        return;
    }
    m_signalBus->Fire(ShowUIToastSignal{.Message = Localized(ERROR_TOAST, {name, EnumName(Status(status))}),
                                        .Type = UIToastType::Error});
    // The screen stays open after a failure, so the player can try again.
    m_useButton->SetInteractable(true);
}

void ItemDetailsViewController::OnDiscardTapped()
{
    // The lambda holds its own copy of the record pointer, so the modal gets the item that was on
    // show at the tap even if an update replaces m_record before the modal is set up.
    Present<InventoryDiscardItemModalViewController>(
        true, {this, [record = m_record](InventoryDiscardItemModalViewController& modal) { modal.Prepare(record); }});
}

} // namespace Tavro
