/*
 * Turns the reply to a potion use on the map into a heal popup holding the amount of health
 * gained. Both callback routes end in ShowHeal, which drops replies that need no popup, picks the
 * start point for the screen where the item was used, and limits the item's value to the health
 * that was missing. The routes differ in the health they measure from: UseItemCallbackFor reads it
 * before the use, OnUseItem leaves it to be read when the reply arrives.
 */
#include "combat/effects/popups/EffectPopupController_Map.h"

#include "account/api/progression/IPlayerProgressionManager.h"
#include "characters/api/loadout/ICharacterLoadoutManager.h"
#include "characters/api/templates/CharacterLoadoutTemplate.h"
#include "characters/api/templates/ICharacterLoadoutGameMasterTemplates.h"
#include "combat/effects/popups/EffectPopupController.h"
#include "core/options/GameOptions.h"
#include "engine/math/Math.h"
#include "engine/reflect/TypeBuilder.h"
#include "inventory/api/records/IItemInventoryRecord.h"
#include "protocol/common/Character.h"
#include "robots/loadout/CharacterLoadout.h"

namespace Tavro {

void EffectPopupController_Map::Describe(TypeBuilder<EffectPopupController_Map>& type)
{
    type.Field<&EffectPopupController_Map::m_mapStartPositionTransformsList>()
        .Inject(&EffectPopupController_Map::m_effectPopupController)
        .Inject(&EffectPopupController_Map::m_loadoutManager)
        .Inject(&EffectPopupController_Map::m_progressionManager)
        .Inject(&EffectPopupController_Map::m_loadoutTemplates)
        .Inject(&EffectPopupController_Map::m_gameOptions);
}

IInventory::UseCharacterItemCallback EffectPopupController_Map::UseItemCallbackFor(Protos::Common::Character target)
{
    ICharacterLoadoutManager::LoadoutPtr loadout;
    // Stays empty when the target has no loadout yet; ShowHeal then falls back to the health it
    // finds at reply time.
    std::optional<int32_t> healthBefore;
    if (m_loadoutManager->TryGetCharacterLoadout(target, loadout) && loadout)
        healthBefore = Math::RoundToInt(loadout->Health());
    // The early reading keeps the amount right. With 60 of 100 health and a potion worth 30,
    // measuring from 60 shows 30, while measuring after the health has already become 90 would cut
    // the popup to 10.
    return {this, [this, healthBefore](const UseCharacterItemResult& result,
                                       const std::shared_ptr<IItemInventoryRecord>& record, ItemUsedLocation location,
                                       Protos::Common::Character targetCharacter) {
                ShowHeal(result, record, location, targetCharacter, healthBefore);
            }};
}

void EffectPopupController_Map::OnUseItem(const UseCharacterItemResult& result,
                                          const std::shared_ptr<IItemInventoryRecord>& record,
                                          ItemUsedLocation itemUsedLocation, Protos::Common::Character targetCharacter)
{
    ShowHeal(result, record, itemUsedLocation, targetCharacter, std::nullopt);
}

void EffectPopupController_Map::ShowHeal(const UseCharacterItemResult& result,
                                         const std::shared_ptr<IItemInventoryRecord>& record,
                                         ItemUsedLocation itemUsedLocation, Protos::Common::Character targetCharacter,
                                         std::optional<int32_t> healthBefore)
{
    if (result.Status != UseCharacterItemStatus::Success || !m_gameOptions->CurrentOptions().StatusEffectPopupsEnabled)
        return;
    if (!record || targetCharacter == Protos::Common::Character::CHARACTER_UNSET)
        return;
    // Items of other categories leave here, before the start point or m_allyHealth is touched.
    const ItemData item = record->ItemData();
    if (item.Category != ItemCategory::Potion)
        return;
    ICharacterLoadoutManager::LoadoutPtr loadout;
    const CharacterLoadoutTemplate* loadoutTemplate = m_loadoutTemplates->TryGetLoadout(targetCharacter);
    if (!m_loadoutManager->TryGetCharacterLoadout(targetCharacter, loadout) || !loadout || !loadoutTemplate)
        return;
    // The start point must be handed over before CreatePopup runs. A location without an entry in
    // the list gets no popup.
    if (!TrySetStartPoint(itemUsedLocation))
        return;
    const int32_t current = healthBefore.value_or(Math::RoundToInt(loadout->Health()));
    m_allyHealth = current;
    // The sum with the item's value is done in 64 bits, so a large value can't overflow before it
    // is cut to the missing health.
    int64_t heal = item.GetValue();
    // The robot's maximum includes what its boost cores add, as its health bar shows it.
    const int64_t maximum =
        int64_t(loadoutTemplate->GetMaxHealth(m_progressionManager->GetCurrentLevel(targetCharacter)))
        + loadout->ModdedMaxHealthDelta();
    // At 80 of 100 health, a potion worth 50 would reach 130, so the heal becomes 20. At or above
    // the maximum the result is zero or negative, and the next check ends without a popup.
    if (heal + current >= maximum)
        heal = maximum - current;
    if (heal < 1)
        return;
    m_allyHealth = int32_t(current + heal);
    m_effectPopupController->CreatePopup(int32_t(heal), EffectPopupType::Heal, EffectPopupSetPosType::Screen);
}

bool EffectPopupController_Map::TrySetStartPoint(ItemUsedLocation itemUsedLocation)
{
    // The first entry with a matching location wins; later duplicates are ignored.
    for (const EffectPopupStartPosTransform& start : m_mapStartPositionTransformsList) {
        if (start.ItemUsedLocation == itemUsedLocation) {
            m_effectPopupController->SetStartPosTransform(start);
            return true;
        }
    }
    return false;
}

} // namespace Tavro
