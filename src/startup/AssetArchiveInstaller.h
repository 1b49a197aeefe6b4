/*
 * Declares the installer whose fields hold the authored archives and configurations until
 * InstallBindings hands them to the container. Content fills the fields through the names that
 * Describe registers, so a new field needs a line there and a binding row as well as its
 * declaration here. The archive types are only forward-declared, which keeps their headers out of
 * the files that include this one.
 */
#pragma once

#include "di/Installer.h"

namespace Tavro {

// Forward declarations are enough because the members are Ref handles to these types. The source
// file includes the full definitions, which it needs to bind them under their interfaces.
class BotOrvanisNameArchive;
class CharacterModelSettings;
class SerializableAssetContextConfiguration;
class BountyBoardCharacterIconAssetArchive;
class CombinerARSessionSpawnableAssetArchive;
class BountyBoardFrameAssetArchive;
class BountyBoardMissionIconAssetArchive;
class BountyBoardSplashImageAssetArchive;
class BundledSpriteAtlasArchive;
class CharacterPortraitAssetArchive;
class CharacterUnlockRewardIconAssetArchive;
class CombatCardComposableIconImageAssetArchive;
class CombatEffectPrefabAssetArchive;
class CombatStatusEffectAssetArchive;
class CombatStatusEffectIconAssetArchive;
class CurrencyIconAssetArchive;
class EnemyCharacterImageArchive;
class FTUEAssetArchive;
class JITModalBannerAssetsArchive;
class LootBoxPrefabArchive;
class NarrativeStoryArchive;
class PairedRelicUnlockerPrefabArchive;
class ProfilePictureAssetArchive;
class RelicEncryptedCartridgePrefabArchive;
class RelicEncryptedCartridgeRevealPrefabArchive;
class RelicIconAssetArchive;
class RelicPairedIconAssetArchive;
class RelicPrefabAssetArchive;
class RaidHatAssetArchive;
class RegionDecoratorVisualsAssetArchive;
class RelicUnlockerIconAssetArchive;
class RewardIconAssetArchive;
class TinkrelRelicPrefabAssetArchive;
class BeaconVisualsAssetArchive;
class SkyboxAssetArchive;
class ARMomentAssetOverrideArchive;
class TinkrelRevealCartridgeAssetArchive;
class TinkrelRevealModelAssetArchive;
class UIPropsAssetArchive;
class UnpairedRelicUnlockerPrefabArchive;
class UIViewAssetArchive;
class UIViewControllerAssetArchive;
class XPIconArchive;

/// Binds the game's archives.
class AssetArchiveInstaller final : public InstallerComponent {
public:
    // Must list a member for content to be able to set it.
    static void Describe(TypeBuilder<AssetArchiveInstaller>& type);

    // Reads the fields below, so they have to be filled before the container calls it.
    void InstallBindings(Container& container) override;

private:
    /// A container-made context archive, with the configuration that only it is given.
    template <class TArchive>
    static void BindContextArchive(Container& container,
                                   const Ref<SerializableAssetContextConfiguration>& configuration);

    // Eleven configurations of one and the same type follow. Nothing but the member name tells
    // them apart, and the compiler can't notice a mix-up; each is tied to its archive by one
    // BindContextArchive call.
    Ref<SerializableAssetContextConfiguration> m_combatCharacterPrefabConfiguration;
    Ref<SerializableAssetContextConfiguration> m_mapCharacterPrefabConfiguration;
    Ref<SerializableAssetContextConfiguration> m_raidPoiCharacterPrefabConfiguration;
    Ref<SerializableAssetContextConfiguration> m_uiCharacterPrefabConfiguration;
    Ref<SerializableAssetContextConfiguration> m_raidBackgroundCharacterPrefabConfiguration;
    // Feeds the container-made CharacterPortraitArchive. It is separate from
    // m_characterPortraitAssetArchive below, which is a ready-made archive of another class and is
    // bound as it is.
    Ref<SerializableAssetContextConfiguration> m_characterPortraitConfiguration;
    Ref<SerializableAssetContextConfiguration> m_tinkrelPrefabConfiguration;
    Ref<SerializableAssetContextConfiguration> m_mapTinkrelPrefabConfiguration;
    Ref<SerializableAssetContextConfiguration> m_uiTinkrelPrefabConfiguration;
    Ref<SerializableAssetContextConfiguration> m_tinkrelPortraitConfiguration;
    Ref<SerializableAssetContextConfiguration> m_profilePictureConfiguration;
    // From here on the Ref fields hold finished objects that are bound as instances, not
    // configurations from which the container makes an archive.
    Ref<TinkrelRevealCartridgeAssetArchive> m_tinkrelRevealCartArchive;
    Ref<TinkrelRevealModelAssetArchive> m_tinkrelRevealModelArchive;
    Ref<CharacterModelSettings> m_characterModelSettings;
    // Bundle names, not archives: each is passed to the icon archive that the container
    // constructs. The defaults are equal, but the fields are independent, and content that sets
    // neither gets both sets of icons from "ui/items".
    std::string m_boostCoreIconAssetBundle = "ui/items";
    std::string m_boostCoreSlotRestrictionAssetBundle = "ui/items";
    Ref<CombatCardComposableIconImageAssetArchive> m_composableIconImageAssetArchive;
    Ref<NarrativeStoryArchive> m_narrativeStoryArchive;
    // Required, and bound under its interfaces only, so classes can't ask for it by its concrete
    // type.
    Ref<CombatStatusEffectAssetArchive> m_statusEffectArchive;
    // Optional: when null, no row is added and the status effects' icons have no archive in the
    // container from this installer.
    Ref<CombatStatusEffectIconAssetArchive> m_statusEffectIconArchive;
    Ref<CombatEffectPrefabAssetArchive> m_combatHitEffectsArchive;
    Ref<RewardIconAssetArchive> m_rewardIconAssetArchive;
    // Optional as well; bound only when set.
    Ref<CombinerARSessionSpawnableAssetArchive> m_combinerARSpawnableArchive;
    // Bound with no interface row, so users name this class itself.
    Ref<XPIconArchive> m_xpIconArchive;
    Ref<BotOrvanisNameArchive> m_botOrvanisNameArchive;
    Ref<FTUEAssetArchive> m_uiFTUEAssetArchive;
    Ref<BountyBoardFrameAssetArchive> m_bountyBoardFrameArchive;
    Ref<BountyBoardCharacterIconAssetArchive> m_bountyBoardCharacterIconArchive;
    Ref<BountyBoardMissionIconAssetArchive> m_bountyBoardMissionIconArchive;
    Ref<CurrencyIconAssetArchive> m_currencyIconArchive;
    Ref<CharacterUnlockRewardIconAssetArchive> m_characterUnlockRewardIconArchive;
    // The member's name is broader than its type: it holds the bounty board's splash images.
    Ref<BountyBoardSplashImageAssetArchive> m_splashImageArchive;
    Ref<EnemyCharacterImageArchive> m_enemyCharacterImageArchive;
    Ref<CharacterPortraitAssetArchive> m_characterPortraitAssetArchive;
    Ref<BundledSpriteAtlasArchive> m_bundledSpriteAtlasArchive;
    Ref<JITModalBannerAssetsArchive> m_uiJITModalBannerAssetArchive;
    Ref<SkyboxAssetArchive> m_skyboxAssetArchive;
    /// Held for the AR moment scenes, which bind it when they use it.
    Ref<ARMomentAssetOverrideArchive> m_arMomentOverrideArchive;
    Ref<UIPropsAssetArchive> m_uiPropsAssetArchive;
    Ref<UIViewControllerAssetArchive> m_uiViewControllerAssetArchive;
    Ref<UIViewAssetArchive> m_uiViewAssetArchive;
    Ref<LootBoxPrefabArchive> m_lootBoxPrefabArchive;
    Ref<RelicIconAssetArchive> m_relicIconAssetArchive;
    Ref<RelicUnlockerIconAssetArchive> m_relicUnlockerIconAssetArchive;
    Ref<RelicPairedIconAssetArchive> m_relicPairedIconAssetArchive;
    // This and the next three are bound by class because they share an interface. A further
    // archive of that kind should follow them through BindModelArchive.
    Ref<UnpairedRelicUnlockerPrefabArchive> m_unpairedRelicUnlockerPrefabArchive;
    Ref<PairedRelicUnlockerPrefabArchive> m_pairedRelicUnlockerPrefabArchive;
    Ref<RelicEncryptedCartridgePrefabArchive> m_relicEncryptedCartridgePrefabArchive;
    Ref<RelicEncryptedCartridgeRevealPrefabArchive> m_relicEncryptedCartridgeRevealPrefabArchive;
    // A class of its own beside RelicPrefabAssetArchive, so the two can both be bound without
    // sharing a class key.
    Ref<TinkrelRelicPrefabAssetArchive> m_tinkrelRelicPrefabAssetArchive;
    Ref<BeaconVisualsAssetArchive> m_beaconVisualsAssetArchive;
    Ref<RelicPrefabAssetArchive> m_relicPrefabAssetArchive;
    Ref<RaidHatAssetArchive> m_raidHatAssetArchive;
    Ref<RegionDecoratorVisualsAssetArchive> m_regionDecoratorVisualsArchive;
};

} // namespace Tavro
