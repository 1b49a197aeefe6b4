#include "sandbox/tour/UiStage.h"

#include "sandbox/tour/OpenBundles.h"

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
