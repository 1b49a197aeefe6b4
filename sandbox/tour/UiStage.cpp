/*
 * Fills the dependency container for a stage that shows the game's UI on its own. UiStageInstaller
 * binds the signals, the services and the archives, taking its assets from its described fields
 * and some components from its own object. The factories above it build the template stores from
 * the same robot and companion tables that the sandbox's server uses, so asset names agree on both
 * sides. The companions' inventory and its requests are bound last, and only where the platform
 * plugin is present.
 */
#include "sandbox/tour/UiStage.h"

#include "sandbox/tour/OpenBundles.h"

#include "assets/api/bundles/IAssetBundleManager.h"
#include "assets/api/contexts/IAssetContext.h"
#include "assets/api/contexts/IAssetContextManager.h"
#include "assets/archives/AssetGameMasterTemplates.h"
#include "assets/contexts/SerializableAssetContextConfiguration.h"
#include "core/audio/AudioAssetManager.h"
#include "core/config/gates/GlobalGameFeatureGateSettings.h"
#include "core/localization/LocalizationDataStore.h"
#include "core/options/GameOptions.h"
#include "core/rpc/NetworkingSignals.h"
#include "core/rpc/RPCManager.h"
#include "core/rpc/RPCRepositoryManager.h"
#include "di/Container.h"
#include "di/Installer.h"
#include "engine/content/Content.h"
#include "engine/ports/HostSettings.h"
#include "engine/reflect/TypeBuilder.h"
#include "inventory/Inventory.h"
#include "inventory/service/VXInventoryService.h"
#include "platform/plugin/native/QxEntryPoints.h"
#include "robots/art/CharacterPrefabArchives.h"
#include "robots/art/TinkrelPrefabArchives.h"
#include "robots/models/CharacterFactory.h"
#include "robots/tinkrels/TinkrelFactoryImpl.h"
#include "sandbox/content/Authored.h"
#include "sandbox/server/features/characters/CharacterLoadouts.h"
#include "sandbox/server/features/companions/Tinkrels.h"
#include "signals/AssetSignals.h"
#include "signals/AudioSignals.h"
#include "signals/GameStateSignals.h"
#include "signals/MapSignals.h"
#include "signals/PlayerSignals.h"
#include "signals/RPCSignals.h"
#include "signals/SignalBusInstaller.h"
#include "signals/TemplateSignals.h"
#include "ui/menu/MenuTabIconAssetArchive.h"
#include "ui/menu/MenuTabIconTemplates.h"

namespace Sandbox {

using namespace Tavro;

namespace {

std::unique_ptr<MenuTabIconTemplates> MakeTabIconTemplates(Container&)
{
    using enum Protos::UI::MenuTabIcon;
    auto templates = std::make_unique<MenuTabIconTemplates>();
    // The list takes its element type from the first entry, so that one must go on spelling out
    // std::pair while the others can be bare braces.
    for (const auto& [icon, sprite] : {std::pair(MENU_TAB_ICON_DEFAULT, "Default"),
                                       {MENU_TAB_ICON_ITEMS, "Items"},
                                       {MENU_TAB_ICON_PROFILE_FRIENDS, "Friends"}})
        templates->AddOrUpdateTemplate({.Portrait = icon, .Icon = sprite});
    return templates;
}

/// The robots' and companions' bundles and models, as the sandbox's server names them in its templates.
std::unique_ptr<AssetGameMasterTemplates> MakeAssetTemplates(Container&)
{
    // Robots get one entry each, companions one for each level, because a companion's model
    // depends on its level.
    auto templates = std::make_unique<AssetGameMasterTemplates>();
    for (const Robot& robot : Robots())
        templates->SetCharacterAssetData(RobotAssets(robot));
    for (const TinkrelKind& kind : TinkrelKinds()) {
        // Levels count from 1, so the last one equals the size of the table: five requirements
        // would give levels 1 to 5.
        for (int32_t level = 1; level <= int32_t(std::size(TINKREL_SHARD_REQUIREMENTS)); ++level)
            templates->SetTinkrelAssetData(TinkrelAssets(kind, level));
    }
    return templates;
}

} // namespace

/// Binds what the UI's own installer expects to find.
class UiStageInstaller final : public InstallerComponent {
public:
    static void Describe(TypeBuilder<UiStageInstaller>& type)
    {
        // The strings are the names under which a template stores these fields, and they differ
        // from the members' names. Renaming a member is harmless, but renaming a string cuts the
        // field off from its stored value.
        type.Field<&UiStageInstaller::m_archives>("archives")
            .Field<&UiStageInstaller::m_uiCharacterPrefabConfiguration>("robotModels")
            .Field<&UiStageInstaller::m_uiTinkrelPrefabConfiguration>("companionModels")
            .Field<&UiStageInstaller::m_requests>("requests")
            .Field<&UiStageInstaller::m_requestRepositories>("requestRepositories");
    }

    void InstallBindings(Container& container) override
    {
        // The bus goes in ahead of the signals that are declared for it.
        container.Install<SignalBusInstaller>();
        // TourScreen fires GameStateDidChangeSignal and GameStateDidHardResetSignal, so both have
        // to be declared even on a stage without the game's own states.
        DeclareSignals<AssetBundleDidLoadSignal, GameStateDidChangeSignal, GameStateDidHardResetSignal,
                       TutorialDidCompleteSignal, SettingsMusicVolumeDidChangeSignal, SettingsSFXVolumeDidChangeSignal>(
            container);
        container.Bind<UiStage>().WithInterfaces();
        // Found only as IAssetBundleManager or IAssetContextManager, so nothing can come to depend
        // on the stage's own class.
        container.Bind<OpenBundles>().InterfacesOnly();
        container.Bind<GlobalGameFeatureGateSettings>().WithInterfaces();
        container.Bind<MenuTabIconTemplates>().From(&MakeTabIconTemplates).InterfacesOnly();
        container.Bind<MenuTabIconAssetArchive>();
        // These three are looked up on the installer's own object, so they must be components
        // beside it.
        container.BindInstance(GetComponent<GameOptions>());
        container.BindInstance(GetComponent<AudioAssetManager>());
        container.BindInstance(GetComponent<LocalizationDataStore>());
        // The field holds plain Asset references. Binding each under its own class lets a consumer
        // ask for the archive it needs, where a binding as Asset would make them
        // indistinguishable.
        for (const Ref<Asset>& archive : m_archives)
            container.BindInstance(archive).AsOwnClass().Queued();
        BindModels(container);
    }

private:
    using CompanionModels = TinkrelFactoryImpl<UITinkrelPrefabArchive>;

    /// The models that the UI's factories make in screens: the robots' and companions' own, from the bundles that the
    /// sandbox's templates name. A companion's model is that of its level, which the game's inventory gives; the
    /// inventory asks the sandbox's server through the game's requests.
    void BindModels(Container& container)
    {
        // Declared here and not with the others because they serve the models and the requests
        // bound below.
        DeclareSignals<GameMasterTemplateDidUpdateSignal<IAssetGameMasterTemplates>, LoginDidSucceedSignal,
                       MapRegionStateDidChangeSignal, GameMasterTemplateDidUpdateSignal<IItemGameMasterTemplates>,
                       RPCRequestSentSignal, RPCRequestReceivedSignal>(container);
        container.Bind<AssetGameMasterTemplates>().From(&MakeAssetTemplates).WithInterfaces();
        container.Bind<UICharacterPrefabArchive>().WithInterfaces();
        // Both model configurations have the same type, so each is restricted to the archive it
        // belongs to. Without OnlyFor, an archive could not tell which of the two is meant for it.
        container.BindInstance(m_uiCharacterPrefabConfiguration).WithInterfaces().OnlyFor<UICharacterPrefabArchive>();
        container.Bind<UITinkrelPrefabArchive>().WithInterfaces();
        container.BindInstance(m_uiTinkrelPrefabConfiguration).WithInterfaces().OnlyFor<UITinkrelPrefabArchive>();

        // The requests go through the phone's platform plugin: a stage on a phone without one has no inventory,
        // and no screen there shows a companion.
        if (!HostSettings::Find(Veltrix::Quarnix::QxEntryPoints::LIBRARY_SETTING))
            return;
        // From here on the bindings exist only where the plugin does, so one that must hold on all
        // stages belongs above the return. They form a chain, each visible only to its user: the
        // companion factory sees the inventory, the inventory its service, and both of these the
        // requests.
        container.Bind<Inventory>().WithInterfaces().OnlyFor<CompanionModels>();
        container.Bind<VXInventoryService>().WithInterfaces().OnlyFor<Inventory>();
        // Binds a copy placed under the installer's transform, leaving the referenced object
        // itself as a template.
        container.BindCopyOf(m_requests, GetTransform()).WithInterfaces().OnlyFor<Inventory, VXInventoryService>();
        container.BindCopyOf(m_requestRepositories, GetTransform()).WithInterfaces().OnlyFor<RPCManager>();
        // Bound for RPCManager alone, unlike the signals declared above, so no other class can ask
        // for these two.
        container.Bind<RequestsWillSendSignal>().OnlyFor<RPCManager>();
        container.Bind<RequestsDidSendSignal>().OnlyFor<RPCManager>();
    }

    // Of mixed classes; each is bound under its own.
    std::vector<Ref<Asset>> m_archives;
    Ref<SerializableAssetContextConfiguration> m_uiCharacterPrefabConfiguration;
    Ref<SerializableAssetContextConfiguration> m_uiTinkrelPrefabConfiguration;
    // This and the repositories are the originals from which BindModels makes copies.
    Ref<RPCManager> m_requests;
    Ref<RPCRepositoryManager> m_requestRepositories;
};

// Registers the installer while statics are initialised, so that its type is known before a
// template naming it is loaded. The registration is the point; the reference merely gives it a
// place to happen.
const Type& STAGE_INSTALLER = RegisterType<UiStageInstaller>();

} // namespace Sandbox
