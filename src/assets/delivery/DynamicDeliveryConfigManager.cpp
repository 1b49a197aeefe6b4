/*
 * Moves the bundle of the buddy character forward from the Deferred wave to FastFollow. It reacts
 * to a change of buddy and to an update of the asset templates, and both paths end in the same
 * override. The whole behaviour depends on one authored flag.
 */
#include "assets/delivery/DynamicDeliveryConfigManager.h"

#include "assets/api/archives/IAssetGameMasterTemplates.h"
#include "assets/delivery/AssetBundleDeliveryConfig.h"
#include "characters/api/loadout/ICharacterLoadoutManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "protocol/common/Character.h"

namespace Tavro {

using Protos::Common::Character;

void DynamicDeliveryConfigManager::Describe(TypeBuilder<DynamicDeliveryConfigManager>& type)
{
    type.Field<&DynamicDeliveryConfigManager::m_requireEquippedBuddyCharacter>()
        .Inject(&DynamicDeliveryConfigManager::m_loadoutManager)
        .Inject(&DynamicDeliveryConfigManager::m_assetTemplates)
        .Inject(&DynamicDeliveryConfigManager::m_deliveryConfig);
}

void DynamicDeliveryConfigManager::OnSignalFired(const BuddyCharacterDidUpdateSignal& signal)
{
    if (m_requireEquippedBuddyCharacter)
        SetCharacterBundleFastFollow(signal.BuddyCharacter.Character);
}

void DynamicDeliveryConfigManager::OnSignalFired(const GameMasterTemplateDidUpdateSignal<IAssetGameMasterTemplates>&)
{
    // Reads the buddy again, because a buddy signal that came before the character's asset data
    // was there had no effect.
    const Character buddy = m_loadoutManager->BuddyCharacter().Character;
    if (m_requireEquippedBuddyCharacter && buddy != Character::CHARACTER_UNSET)
        SetCharacterBundleFastFollow(buddy);
}

void DynamicDeliveryConfigManager::SetCharacterBundleFastFollow(Character character)
{
    const CharacterAssetData* assets = m_assetTemplates->TryGetCharacterAssetData(character);
    // Without asset data or a delivery entry there is nothing to override; a bundle with no entry
    // counts as FastFollow anyway.
    const DeliveryConfig* config =
        assets ? m_deliveryConfig->TryGetBundleDeliveryConfig(assets->AssetBundleName) : nullptr;
    // Only Deferred is changed, since FastFollow would put an InstallTime bundle in a later wave.
    // Afterwards the mode reads FastFollow, so a repeated call does nothing. The empty last
    // argument clears any loading override.
    if (config && config->DeliveryMode() == AssetBundleDeliveryMode::Deferred)
        m_deliveryConfig->SetBundleConfigOverrides(assets->AssetBundleName, AssetBundleDeliveryMode::FastFollow, {});
}

} // namespace Tavro
