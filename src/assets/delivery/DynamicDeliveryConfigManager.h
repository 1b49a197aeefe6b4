/*
 * Declares an asset that listens for a change of the buddy character and for an update of the
 * asset templates. The signal's type picks the OnSignalFired overload, and both share the
 * references to the loadout manager, the templates and the delivery config.
 */
#pragma once

#include "engine/scene/Asset.h"
#include "signals/CharacterSignals.h"
#include "signals/ISignalListener.h"
#include "signals/TemplateSignals.h"

namespace Tavro {

// Names are enough here, since the members hold these types through Ref.
class AssetBundleDeliveryConfig;
class IAssetGameMasterTemplates;
class ICharacterLoadoutManager;

/// Moves the bundle of the player's buddy from the last wave into the base wave.
class DynamicDeliveryConfigManager final
    : public Asset,
      public ISignalListener<BuddyCharacterDidUpdateSignal>,
      public ISignalListener<GameMasterTemplateDidUpdateSignal<IAssetGameMasterTemplates>> {
public:
    static void Describe(TypeBuilder<DynamicDeliveryConfigManager>& type);

    void OnSignalFired(const BuddyCharacterDidUpdateSignal& signal) override;
    void OnSignalFired(const GameMasterTemplateDidUpdateSignal<IAssetGameMasterTemplates>& signal) override;

private:
    void SetCharacterBundleFastFollow(Protos::Common::Character character);

    bool m_requireEquippedBuddyCharacter = true;
    Ref<ICharacterLoadoutManager> m_loadoutManager;
    Ref<IAssetGameMasterTemplates> m_assetTemplates;
    Ref<AssetBundleDeliveryConfig> m_deliveryConfig;
};

} // namespace Tavro
