/*
 * Registers the game's asset archives, and the factories and repositories that draw on them, with
 * the dependency container. Describe exposes the member fields by name so that authored content
 * can fill them, and InstallBindings then turns the filled fields into container rows. Three
 * routes are used: ready-made archives are bound as instances, context archives are made by the
 * container from a configuration reserved for them, and the rest are plain classes that the
 * container builds. The null-checking helpers log a missing archive and carry on, so one gap in
 * the content doesn't stop the rows after it.
 */
#include "startup/AssetArchiveInstaller.h"

#include "ar/moments/ARMomentAssetOverrideArchive.h"
#include "ar/vivur/spawned/SpawnableObjectsService.h"
#include "assets/archives/ArtworkArchives.h"
#include "assets/archives/CombatArchives.h"
#include "assets/archives/IconArchives.h"
#include "assets/archives/TavroBundledSpriteAtlasManager.h"
#include "assets/contexts/SerializableAssetContextConfiguration.h"
#include "characters/boostcores/BoostCoreArchives.h"
#include "characters/models/CharacterModelSettings.h"
#include "combat/views/hud/StatusEffectView.h"
#include "companions/art/TinkrelPortraitArchive.h"
#include "companions/reveal/TinkrelRevealObjects.h"
#include "di/Container.h"
#include "engine/base/Log.h"
#include "inventory/relics/RelicModels.h"
#include "inventory/rewards/RewardIconRepository.h"
#include "map/regions/beacons/BeaconVisuals.h"
#include "map/regions/characters/MapRegionDecoratorObjectManager.h"
#include "map/regions/geodes/MapRegionGeode.h"
#include "map/regions/geodes/MapTinkrel.h"
#include "map/regions/geodes/MapTinkrelFactory.h"
#include "map/regions/patrols/MapPatrolCharacterObject.h"
#include "map/regions/raids/MapRegionRaidPOI.h"
#include "map/visuals/Skybox.h"
#include "raid/emotes/RaidEmoteAssetArchive.h"
#include "robots/art/CharacterPrefabArchives.h"
#include "robots/art/TinkrelPrefabArchives.h"
#include "robots/tinkrels/TinkrelFactoryImpl.h"
#include "social/guilds/GuildProfilePictureAssetArchive.h"
#include "ui/menu/MenuTabIconAssetArchive.h"
#include "ui/modals/MultipageAlertModalBannerImageView.h"
#include "ui/screens/UITemplateArchives.h"
#include "ui/views/UIProps.h"
#include "widgets/cards/CombatCardComposableIconImageAssetArchive.h"
#include "widgets/cards/CombatCardComposableImageAssetArchive.h"
#include "widgets/lootbox/LootBox.h"
#include "widgets/xp/ProfilePictureAssetArchive.h"

namespace Tavro {

namespace {

// Binds an authored archive under its interfaces as well as its class. A null reference is logged
// and skipped rather than thrown, so InstallBindings goes on to its next row and a gap shows up
// later, when something asks the container for that archive.
template <class TArchive>
void BindArchiveInstance(Container& container, const Ref<TArchive>& instance)
{
    if (instance)
        container.BindInstance(instance).WithInterfaces().Queued();
    else
        LogError("Unable to bind archive: TArchive is null");
}

/// By its own class: archives of models of one kind of key share their interface.
template <class TArchive>
void BindModelArchive(Container& container, const Ref<TArchive>& instance)
{
    // Same null handling as BindArchiveInstance; only the key differs. With the shared interface
    // as key, a request for it would match several of these archives at once.
    if (instance)
        container.BindInstance(instance).AsOwnClass().Queued();
    else
        LogError("Unable to bind archive: TArchive is null");
}

} // namespace

// Maps the authored fields to members, so it has to stay in step with the header: a member left
// out here keeps its default, which for a Ref is null and for the two bundle names is the
// initializer. Optional marks a field that content may leave empty. Of the three such fields, the
// two that InstallBindings uses are tested for null there before they are bound.
void AssetArchiveInstaller::Describe(TypeBuilder<AssetArchiveInstaller>& type)
{
    type.Field<&AssetArchiveInstaller::m_combatCharacterPrefabConfiguration>()
        .Field<&AssetArchiveInstaller::m_mapCharacterPrefabConfiguration>()
        .Field<&AssetArchiveInstaller::m_raidPoiCharacterPrefabConfiguration>()
        .Field<&AssetArchiveInstaller::m_uiCharacterPrefabConfiguration>()
        .Field<&AssetArchiveInstaller::m_raidBackgroundCharacterPrefabConfiguration>()
        .Field<&AssetArchiveInstaller::m_characterPortraitConfiguration>()
        .Field<&AssetArchiveInstaller::m_tinkrelPrefabConfiguration>()
        .Field<&AssetArchiveInstaller::m_mapTinkrelPrefabConfiguration>()
        .Field<&AssetArchiveInstaller::m_uiTinkrelPrefabConfiguration>()
        .Field<&AssetArchiveInstaller::m_tinkrelPortraitConfiguration>()
        .Field<&AssetArchiveInstaller::m_profilePictureConfiguration>()
        .Field<&AssetArchiveInstaller::m_tinkrelRevealCartArchive>()
        .Field<&AssetArchiveInstaller::m_tinkrelRevealModelArchive>()
        .Field<&AssetArchiveInstaller::m_tinkrelRelicPrefabAssetArchive>()
        .Field<&AssetArchiveInstaller::m_beaconVisualsAssetArchive>()
        .Field<&AssetArchiveInstaller::m_characterModelSettings>()
        .Field<&AssetArchiveInstaller::m_boostCoreIconAssetBundle>()
        .Field<&AssetArchiveInstaller::m_boostCoreSlotRestrictionAssetBundle>()
        .Field<&AssetArchiveInstaller::m_composableIconImageAssetArchive>()
        .Field<&AssetArchiveInstaller::m_narrativeStoryArchive>()
        .Field<&AssetArchiveInstaller::m_statusEffectArchive>()
        .Field<&AssetArchiveInstaller::m_statusEffectIconArchive>(Optional)
        .Field<&AssetArchiveInstaller::m_combatHitEffectsArchive>()
        .Field<&AssetArchiveInstaller::m_rewardIconAssetArchive>()
        .Field<&AssetArchiveInstaller::m_combinerARSpawnableArchive>(Optional)
        .Field<&AssetArchiveInstaller::m_xpIconArchive>()
        .Field<&AssetArchiveInstaller::m_botOrvanisNameArchive>()
        .Field<&AssetArchiveInstaller::m_uiFTUEAssetArchive>()
        .Field<&AssetArchiveInstaller::m_bountyBoardFrameArchive>()
        .Field<&AssetArchiveInstaller::m_bountyBoardCharacterIconArchive>()
        .Field<&AssetArchiveInstaller::m_bountyBoardMissionIconArchive>()
        .Field<&AssetArchiveInstaller::m_currencyIconArchive>()
        .Field<&AssetArchiveInstaller::m_characterUnlockRewardIconArchive>()
        .Field<&AssetArchiveInstaller::m_splashImageArchive>()
        .Field<&AssetArchiveInstaller::m_enemyCharacterImageArchive>()
        .Field<&AssetArchiveInstaller::m_characterPortraitAssetArchive>()
        .Field<&AssetArchiveInstaller::m_bundledSpriteAtlasArchive>()
        .Field<&AssetArchiveInstaller::m_uiJITModalBannerAssetArchive>()
        .Field<&AssetArchiveInstaller::m_skyboxAssetArchive>()
        .Field<&AssetArchiveInstaller::m_arMomentOverrideArchive>(Optional)
        .Field<&AssetArchiveInstaller::m_uiPropsAssetArchive>()
        .Field<&AssetArchiveInstaller::m_uiViewControllerAssetArchive>()
        .Field<&AssetArchiveInstaller::m_uiViewAssetArchive>()
        .Field<&AssetArchiveInstaller::m_lootBoxPrefabArchive>()
        .Field<&AssetArchiveInstaller::m_relicIconAssetArchive>()
        .Field<&AssetArchiveInstaller::m_relicUnlockerIconAssetArchive>()
        .Field<&AssetArchiveInstaller::m_relicPairedIconAssetArchive>()
        .Field<&AssetArchiveInstaller::m_unpairedRelicUnlockerPrefabArchive>()
        .Field<&AssetArchiveInstaller::m_pairedRelicUnlockerPrefabArchive>()
        .Field<&AssetArchiveInstaller::m_relicEncryptedCartridgePrefabArchive>()
        .Field<&AssetArchiveInstaller::m_relicEncryptedCartridgeRevealPrefabArchive>()
        .Field<&AssetArchiveInstaller::m_relicPrefabAssetArchive>()
        .Field<&AssetArchiveInstaller::m_raidHatAssetArchive>()
        .Field<&AssetArchiveInstaller::m_regionDecoratorVisualsArchive>();
}

// Pairs a container-made archive with its configuration. The configurations all have the same C++
// type, so type alone can't tell the container which one an archive needs; the template argument
// does, by naming both the archive and the sole receiver of the configuration. The body stands in
// this source file, so only code here can instantiate it.
template <class TArchive>
void AssetArchiveInstaller::BindContextArchive(Container& container,
                                               const Ref<SerializableAssetContextConfiguration>& configuration)
{
    container.Bind<TArchive>().WithInterfaces();
    // Without the OnlyFor condition, the configurations bound through this helper would compete
    // for every request of that type, and an archive could be matched with several of them.
    container.BindInstance(configuration).WithInterfaces().OnlyFor<TArchive>();
}

// Adds rows only; it loads no asset itself. Some rows lean on others: the factories near the end
// name prefab archives that are bound near the top, so removing an archive row also breaks the
// factory that takes it as template argument.
void AssetArchiveInstaller::InstallBindings(Container& container)
{
    // The archive class and the configuration must be matched by hand in these calls. Swapping the
    // configurations of two rows still compiles, and would give, for example, the map archive the
    // combat setup.
    BindContextArchive<CombatCharacterPrefabArchive>(container, m_combatCharacterPrefabConfiguration);
    BindContextArchive<MapCharacterPrefabArchive>(container, m_mapCharacterPrefabConfiguration);
    BindContextArchive<RaidPOICharacterPrefabArchive>(container, m_raidPoiCharacterPrefabConfiguration);
    BindContextArchive<UICharacterPrefabArchive>(container, m_uiCharacterPrefabConfiguration);
    BindContextArchive<RaidBackgroundCharacterPrefabArchive>(container, m_raidBackgroundCharacterPrefabConfiguration);
    BindContextArchive<CharacterPortraitArchive>(container, m_characterPortraitConfiguration);
    // TinkrelPrefabArchive and MapTinkrelPrefabArchive from these rows are the template arguments
    // of the two tinkrel factories bound further down.
    BindContextArchive<TinkrelPrefabArchive>(container, m_tinkrelPrefabConfiguration);
    BindContextArchive<MapTinkrelPrefabArchive>(container, m_mapTinkrelPrefabConfiguration);
    BindContextArchive<UITinkrelPrefabArchive>(container, m_uiTinkrelPrefabConfiguration);
    // Bound without a null test, since Describe doesn't mark this field Optional: the content is
    // expected to supply it. The icon archive after it is Optional and therefore tested.
    container.BindInstance(m_statusEffectArchive).InterfacesOnly();
    // An empty field adds no row at all, so a class that asks for these icons has to cope with the
    // container having none.
    if (m_statusEffectIconArchive)
        container.BindInstance(m_statusEffectIconArchive).InterfacesOnly();
    BindContextArchive<TinkrelPortraitArchive>(container, m_tinkrelPortraitConfiguration);
    // The large and small portrait archives are keyed by their own classes, so a caller picks the
    // size through the type it asks for. Neither takes a configuration here, unlike the portrait
    // archive bound just before them.
    container.Bind<TinkrelLargePortraitArchive>().AsOwnClass();
    container.Bind<TinkrelSmallPortraitArchive>().AsOwnClass();
    BindContextArchive<ProfilePictureAssetArchive>(container, m_profilePictureConfiguration);
    // Made at start, so that the guilds' bundle of pictures is open before a screen asks for one.
    container.Bind<GuildProfilePictureAssetArchive>().WithInterfaces().Eager();
    // The instance rows from here to the helper calls go straight to the container. Only the
    // optional spawnable archive among them is tested for null, so the other fields must be filled
    // by the content.
    container.BindInstance(m_combatHitEffectsArchive).WithInterfaces();
    container.BindInstance(m_characterModelSettings).WithInterfaces().Queued();
    // The bundle name is handed over as a construction argument. Both boost core archives default
    // to the same bundle, "ui/items", yet have separate fields, so content can move one without
    // the other.
    container.Bind<ModItemSlotRestrictionIconAssetArchive>(m_boostCoreSlotRestrictionAssetBundle).WithInterfaces();
    container.Bind<ModItemIconAssetArchive>(m_boostCoreIconAssetBundle).WithInterfaces();
    // Keyed by the interface from emote type to sprite, so callers depend on that pair of types
    // and not on this class.
    container.Bind<RaidEmoteAssetArchive>().As<IAsyncAssetArchive<Protos::Emote::EmoteType, Sprite>>();
    container.BindInstance(m_narrativeStoryArchive).InterfacesOnly().Queued();
    container.BindInstance(m_rewardIconAssetArchive).WithInterfaces();
    // Optional in Describe, so content without it simply gets no row. When present it can be asked
    // for by interface or by class.
    if (m_combinerARSpawnableArchive)
        container.BindInstance(m_combinerARSpawnableArchive).WithInterfaces().AsOwnClass().Queued();
    container.Bind<CombatCardComposableImageAssetArchive>();
    container.BindInstance(m_xpIconArchive).Queued();
    container.Bind<MenuTabIconAssetArchive>().WithInterfaces();

    // From here on the authored archives pass through the helpers, which turn a null field into a
    // logged error. A new required archive belongs in this run, together with its line in Describe
    // and its member in the header.
    BindArchiveInstance(container, m_composableIconImageAssetArchive);
    BindArchiveInstance(container, m_botOrvanisNameArchive);
    BindArchiveInstance(container, m_uiFTUEAssetArchive);
    BindArchiveInstance(container, m_uiJITModalBannerAssetArchive);
    BindArchiveInstance(container, m_skyboxAssetArchive);
    BindArchiveInstance(container, m_bountyBoardFrameArchive);
    BindArchiveInstance(container, m_bountyBoardCharacterIconArchive);
    BindArchiveInstance(container, m_bountyBoardMissionIconArchive);
    BindArchiveInstance(container, m_currencyIconArchive);
    BindArchiveInstance(container, m_characterUnlockRewardIconArchive);
    BindArchiveInstance(container, m_splashImageArchive);
    BindArchiveInstance(container, m_enemyCharacterImageArchive);
    BindArchiveInstance(container, m_characterPortraitAssetArchive);
    BindArchiveInstance(container, m_uiPropsAssetArchive);
    BindArchiveInstance(container, m_bundledSpriteAtlasArchive);
    BindArchiveInstance(container, m_uiViewControllerAssetArchive);
    BindArchiveInstance(container, m_uiViewAssetArchive);
    BindArchiveInstance(container, m_lootBoxPrefabArchive);
    BindArchiveInstance(container, m_relicIconAssetArchive);
    BindArchiveInstance(container, m_relicUnlockerIconAssetArchive);
    BindArchiveInstance(container, m_relicPairedIconAssetArchive);
    // These four prefab archives go by class instead of interface. Using BindArchiveInstance for
    // them would put several under one shared interface key and make a request for it ambiguous.
    BindModelArchive(container, m_unpairedRelicUnlockerPrefabArchive);
    BindModelArchive(container, m_pairedRelicUnlockerPrefabArchive);
    BindModelArchive(container, m_relicEncryptedCartridgePrefabArchive);
    BindModelArchive(container, m_relicEncryptedCartridgeRevealPrefabArchive);
    BindArchiveInstance(container, m_relicPrefabAssetArchive);
    BindArchiveInstance(container, m_tinkrelRelicPrefabAssetArchive);
    BindArchiveInstance(container, m_raidHatAssetArchive);
    BindArchiveInstance(container, m_regionDecoratorVisualsArchive);
    BindArchiveInstance(container, m_beaconVisualsAssetArchive);
    BindArchiveInstance(container, m_tinkrelRevealCartArchive);
    BindArchiveInstance(container, m_tinkrelRevealModelArchive);
    // Callers of these factories see only the abstract factory type, so an implementation can be
    // replaced by changing its one row here.
    container.Bind<LootBoxFactoryImpl>().As<LootBoxFactory>();
    container.Bind<UnpairedRelicUnlockerFactoryImpl>().As<UnpairedRelicUnlockerFactory>();
    container.Bind<PairedRelicUnlockerFactoryImpl>().As<PairedRelicUnlockerFactory>();
    container.Bind<RelicEncryptedCartridgePairedFactoryImpl>().As<RelicEncryptedCartridgeFactory>();
    container.Bind<RelicEncryptedCartridgeRevealFactoryImpl>().As<RelicEncryptedCartridgeRevealFactory>();
    // Eager, so it is made at start instead of when the first reward icon is wanted.
    container.Bind<RewardIconRepository>().WithInterfaces().Eager();
    // One factory template serves both places: the archive argument decides whose prefabs are
    // used, here the general ones and in the next row the map's. The abstract types differ too, so
    // a caller can't receive the map's factory by mistake.
    container.Bind<TinkrelFactoryImpl<TinkrelPrefabArchive>>().As<TinkrelFactory>();
    container.Bind<MapTinkrelFactoryImpl<MapTinkrelPrefabArchive>>().As<MapTinkrelFactory>();
    container.Bind<MapPatrolCharacterObjectFactoryImpl>().As<MapPatrolCharacterObjectFactory>();
    // The point-of-interest effects and their factory are bound by the map: they are templates of the map's own bundle.

    container.Bind<TavroBundledSpriteAtlasManager>().WithInterfaces().Eager();
}

} // namespace Tavro
