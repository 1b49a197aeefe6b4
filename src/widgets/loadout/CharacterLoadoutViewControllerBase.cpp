/*
 * Runs the robot choice before a fight around one optional value, Character, which Prepare, the
 * buddy default or the picker sets. Display then brings the loadout view and the out-of-health
 * marker in line with it. Later loadout signals update only the marker, and only for the robot
 * shown. Repair goes from the item picker to the inventory, which answers with a result for the
 * heal popup.
 */
#include "widgets/loadout/CharacterLoadoutViewControllerBase.h"

#include "characters/api/loadout/ICharacterLoadoutManager.h"
#include "characters/api/screens/IBotLoadoutView.h"
#include "characters/api/screens/IBotScreens.h"
#include "combat/api/effects/popups/IEffectPopupController_Map.h"
#include "engine/reflect/TypeBuilder.h"
#include "inventory/api/IInventory.h"
#include "inventory/api/records/IItemInventoryRecord.h"
#include "inventory/api/screens/IItemPicker.h"
#include "robots/loadout/CharacterLoadout.h"
#include "ui/controls/UIButton.h"

namespace Tavro {

using Self = CharacterLoadoutViewControllerBase;

void CharacterLoadoutViewControllerBase::Describe(TypeBuilder<CharacterLoadoutViewControllerBase>& type)
{
    type.Field<&Self::m_confirmLoadoutButton>()
        .Field<&Self::m_loadoutViewController>()
        .Field<&Self::m_outOfHPView>()
        .Inject(&Self::m_loadoutManager)
        .Inject(&Self::m_inventory)
        .Inject(&Self::m_effectPopupController, Optional)
        .Method<&Self::SwitchBotDidTap>()
        .Method<&Self::RepairDidTap>();
}

void CharacterLoadoutViewControllerBase::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    // OnConfirmLoadout is virtual, so the tap reaches the subclass's version. ViewWillUnload
    // removes the subscription again.
    m_confirmLoadoutButton->OnTap() += {this, &Self::OnConfirmLoadout};
}

void CharacterLoadoutViewControllerBase::ViewWillUnload()
{
    UIViewController::ViewWillUnload();
    m_confirmLoadoutButton->OnTap().RemoveAllOf(*this);
}

void CharacterLoadoutViewControllerBase::ConfigureViews()
{
    // A robot given through Prepare wins, and the buddy is only the fallback. Character has to be
    // filled before it is dereferenced for Display.
    if (!Character)
        Character = m_loadoutManager->BuddyCharacter().Character;
    Display(*Character);
}

void CharacterLoadoutViewControllerBase::Display(Protos::Common::Character character)
{
    ICharacterLoadoutManager::LoadoutPtr loadout;
    // If no loadout is found the marker keeps its present state, while the loadout view is still
    // prepared for the robot.
    if (m_loadoutManager->TryGetCharacterLoadout(character, loadout))
        ShowOutOfHealth(loadout->Health());
    m_loadoutViewController->Prepare(character);
}

void CharacterLoadoutViewControllerBase::ShowOutOfHealth(float health)
{
    // Zero counts as out of health: 0 shows the marker, 0.5 hides it.
    m_outOfHPView->SetActive(health <= 0);
}

void CharacterLoadoutViewControllerBase::OnSignalFired(const CharacterLoadoutDidUpdateSignal& signal)
{
    // Updates for other robots, and those that come before a robot is chosen, must not touch the
    // marker.
    if (signal.Loadout && Character && signal.Loadout->Character() == *Character)
        ShowOutOfHealth(signal.Loadout->Health());
}

void CharacterLoadoutViewControllerBase::SwitchBotDidTap()
{
    // A copy, so the filter goes on comparing with the robot shown when the switch was tapped,
    // whatever Character becomes later.
    const std::optional<Protos::Common::Character> shown = Character;
    Present<ICharacterSelectScreen>(true, {this, [this, shown](ICharacterSelectScreen& picker) {
                                               picker.Prepare({this,
                                                               [shown](const ICharacterLoadout& loadout) {
                                                                   // Leaves the robot already shown out of the choice.
                                                                   // With none shown, every robot passes.
                                                                   return !shown || loadout.Character() != *shown;
                                                               }},
                                                              {this,
                                                               [this](Protos::Common::Character chosen) {
                                                                   // Set before the buddy changes, so a loadout signal
                                                                   // fired during that call would already be compared
                                                                   // with the new robot.
                                                                   Character = chosen;
                                                                   m_loadoutManager->SetBuddyCharacter(chosen, {});
                                                                   Display(chosen);
                                                               }},
                                                              {}, "");
                                           }});
}

void CharacterLoadoutViewControllerBase::RepairDidTap()
{
    const Ref<IItemPickerScreen> picker = Present<IItemPickerScreen>(true);
    // Presenting can yield no picker, and then there is nothing to subscribe to.
    if (!picker)
        return;
    picker->OnSelectItem() += {this, &Self::OnItemChosen};
    picker->SetItemCategoryFilter(ItemCategory::Potion);
}

void CharacterLoadoutViewControllerBase::OnItemChosen(const std::shared_ptr<IItemInventoryRecord>& record)
{
    // A repair needs both an item and a robot to use it on.
    if (!record || !Character)
        return;
    // Fixed now, so that the item and its popup concern the same robot even if the player switches
    // before the result arrives.
    const Protos::Common::Character shown = *Character;
    // Built ahead and captured by value, so the result handler needs no member of this screen.
    const IInventory::UseCharacterItemCallback popup = HealPopupCallback(m_effectPopupController, shown);
    // The request carries the location None. The handler ignores the location and robot it is
    // given and passes PreCombatView and the captured robot to the popup.
    m_inventory->UseCharacterItem(
        record->ItemType(), shown,
        {this,
         [popup, shown](const UseCharacterItemResult& result, const std::shared_ptr<IItemInventoryRecord>& used,
                        ItemUsedLocation, Protos::Common::Character) {
             // The popup rises by the robot shown here, which the pre-combat screen's start point marks.
             popup(result, used, ItemUsedLocation::PreCombatView, shown);
         }},
        ItemUsedLocation::None);
}

} // namespace Tavro
