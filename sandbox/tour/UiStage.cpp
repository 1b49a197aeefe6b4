#include "sandbox/tour/UiStage.h"

#include "assets/bundles/IAssetBundleManager.h"
#include "assets/contexts/IAssetContext.h"
#include "assets/contexts/IAssetContextManager.h"
#include "core/audio/AudioAssetManager.h"
#include "core/config/gates/GlobalGameFeatureGateSettings.h"
#include "core/localization/LocalizationDataStore.h"
#include "core/options/GameOptions.h"
#include "di/Container.h"
#include "di/Installer.h"
#include "engine/content/Content.h"
#include "engine/reflect/TypeBuilder.h"
#include "sandbox/content/Authored.h"
#include "signals/AssetSignals.h"
#include "signals/AudioSignals.h"
#include "signals/GameStateSignals.h"
#include "signals/PlayerSignals.h"
#include "signals/SignalBusInstaller.h"
#include "ui/menu/MenuTabIconAssetArchive.h"
#include "ui/menu/MenuTabIconTemplates.h"

namespace Sandbox {

using namespace Tavro;

namespace {

/// Serves the packed bundles without a download, and the built-in files as one more. Every context is active.
class OpenBundles final : public IAssetBundleManager, public IAssetContextManager {
public:
    OpenBundles() { Authored::OpenAllBundles(); }

    bool HasDownloadedInitialRequiredBundles() const override { return true; }
    bool HasDownloadedAllRequiredBundles() const override { return true; }
    bool IsDownloading() const override { return false; }
    bool HasLoadedInitialRequiredBundles() const override { return true; }
    BundleNames LoadedAssetBundleNames() const override { return {}; }
    std::vector<std::shared_ptr<AssetBundle>> LoadedAssetBundles() const override { return {}; }
    BundleNames AvailableAssetBundles() const override { return {}; }
    bool IsAssetBundleAvailable(const std::string& name) const override { return bool(Find(name)); }
    bool IsAssetBundleLoaded(const std::string& name) const override { return bool(Find(name)); }
    std::optional<std::string> TryGetAssetBundleNameFromShortName(std::string_view) const override { return {}; }

    Task<std::shared_ptr<AssetBundle>> LoadAssetBundleAsync(std::string, LoadedAssetBundleHandler) override
    {
        throw NotSupportedError("The stage lends out assets, not bundles");
    }
    void UnloadAssetBundle(const std::string& name, UnloadedAssetBundleHandler onComplete, bool,
                           const BundleNameSet&) override
    {
        onComplete(name, false);
    }
    Task<> UnloadUnusedAssetsFromMemoryAsync(bool) override { return {}; }

    Ref<Object> TryLoadAsset(const std::string& bundle, std::string_view asset, const Type& type) override
    {
        const Ref<ContentSource> source = Find(bundle);
        return source ? source->Load(asset, type) : nullptr;
    }
    Task<Ref<Object>> TryLoadAssetAsync(std::string bundle, std::string asset, const Type& type) override
    {
        co_await NextFrame();
        co_return TryLoadAsset(bundle, asset, type);
    }
    std::optional<AssetList<>> TryLoadAssetsWithSubAssets(const std::string&, std::string_view, const Type&) override
    {
        return {};
    }
    Task<AssetList<>> LoadAssetsWithSubAssetsAsync(std::string, std::string, const Type&) override { co_return {}; }

    std::vector<Ref<IAssetContext>> ActivatedContexts() const override { return {}; }
    std::vector<Ref<IAssetContext>> SubscribedContexts() const override { return {}; }
    void Subscribe(IAssetContext& context) override { context.OnContextActivated(context.AssetBundleNames()); }
    void Unsubscribe(IAssetContext&) override {}
    void RequestBundleWithinContext(const std::string&, LoadedAssetBundleHandler onComplete) override
    {
        onComplete(nullptr);
    }
    void RequestUnloadBundleWithinContext(const std::string& name, UnloadedAssetBundleHandler onComplete, bool,
                                          const BundleNames&) override
    {
        onComplete(name, false);
    }

private:
    static Ref<ContentSource> Find(std::string_view name)
    {
        return name == Content::BUILT_IN ? Ref(&Content::BuiltIn()) : Ref<ContentSource>(BundleArchive::Find(name));
    }
};

std::unique_ptr<MenuTabIconTemplates> MakeTabIconTemplates(Container&)
{
    using enum Protos::UI::MenuTabIcon;
    auto templates = std::make_unique<MenuTabIconTemplates>();
    for (const auto& [icon, sprite] : {std::pair(MENU_TAB_ICON_DEFAULT, "Default"),
                                       {MENU_TAB_ICON_ITEMS, "Items"},
                                       {MENU_TAB_ICON_PROFILE_FRIENDS, "Friends"}})
        templates->AddOrUpdateTemplate({.Portrait = icon, .Icon = sprite});
    return templates;
}

} // namespace

/// Binds what the UI's own installer expects to find.
class UiStageInstaller final : public InstallerComponent {
public:
    static void Describe(TypeBuilder<UiStageInstaller>& type) { type.Field<&UiStageInstaller::m_archives>("archives"); }

    void InstallBindings(Container& container) override
    {
        container.Install<SignalBusInstaller>();
        DeclareSignals<AssetBundleDidLoadSignal, GameStateDidChangeSignal, GameStateDidHardResetSignal,
                       TutorialDidCompleteSignal, SettingsMusicVolumeDidChangeSignal, SettingsSFXVolumeDidChangeSignal>(
            container);
        container.Bind<UiStage>().WithInterfaces();
        container.Bind<OpenBundles>().InterfacesOnly();
        container.Bind<GlobalGameFeatureGateSettings>().WithInterfaces();
        container.Bind<MenuTabIconTemplates>().From(&MakeTabIconTemplates).InterfacesOnly();
        container.Bind<MenuTabIconAssetArchive>();
        container.BindInstance(GetComponent<GameOptions>());
        container.BindInstance(GetComponent<AudioAssetManager>());
        container.BindInstance(GetComponent<LocalizationDataStore>());
        for (const Ref<Asset>& archive : m_archives)
            container.BindInstance(archive).AsOwnClass().Queued();
    }

private:
    std::vector<Ref<Asset>> m_archives;
};

const Type& STAGE_INSTALLER = RegisterType<UiStageInstaller>();

} // namespace Sandbox
