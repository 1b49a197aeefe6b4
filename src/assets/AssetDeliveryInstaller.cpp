/*
 * Fills the dependency container with what asset delivery needs: objects assigned to this
 * component are bound as ready instances, and the remaining services are bound by type for the
 * container to create. Describe exposes the assigned references, and InstallBindings hands them
 * over in one pass, ending with the signals.
 */
#include "assets/AssetDeliveryInstaller.h"

#include "assets/bundles/AssetBundleManager.h"
#include "assets/bundles/ShaderCollectionManager.h"
#include "assets/contexts/BuiltInAssetContexts.h"
#include "assets/contexts/PreloadableAssetBundleConfig.h"
#include "assets/contexts/SerializableAssetContextConfiguration.h"
#include "assets/delivery/AssetBundleDataStore.h"
#include "assets/delivery/AssetBundleDownloadProgress.h"
#include "assets/delivery/AssetBundleHistoryManager.h"
#include "assets/delivery/DynamicDeliveryConfigManager.h"
#include "assets/editor/AssetSource.h"
#include "signals/SignalBusInstaller.h"

namespace Tavro {

// The dynamic delivery config alone may be left unassigned; InstallBindings has a matching check,
// and the two must change together.
void AssetDeliveryInstaller::Describe(TypeBuilder<AssetDeliveryInstaller>& type)
{
    type.Field<&AssetDeliveryInstaller::m_assetBundleManager>()
        .Field<&AssetDeliveryInstaller::m_assetBundleDataStore>()
        .Field<&AssetDeliveryInstaller::m_assetBundleDeliveryConfig>()
        .Field<&AssetDeliveryInstaller::m_dynamicBundleDeliveryConfig>(Optional)
        .Field<&AssetDeliveryInstaller::m_preloadableAssetBundleConfig>()
        .Field<&AssetDeliveryInstaller::m_ftuePreloadedAssetConfiguration>()
        .Field<&AssetDeliveryInstaller::m_basePreloadedAssetConfiguration>();
}

void AssetDeliveryInstaller::InstallBindings(Container& container)
{
    container.Bind<AssetBundleHistoryManager>().WithInterfaces().Eager();
    container.Bind<AssetBundleDownloadProgress>().WithInterfaces().Eager();
    container.BindInstance(m_assetBundleManager).WithInterfaces();
    container.BindInstance(m_assetBundleDataStore).Eager();

    container.Bind<FTUEAssetContext>().WithInterfaces().Eager();
    // Both preload configurations have the same type, so each is restricted to the one context
    // that may receive it. Without OnlyFor the container could not tell which of the two a context
    // wants.
    container.BindInstance(m_ftuePreloadedAssetConfiguration).WithInterfaces().OnlyFor<FTUEAssetContext>();
    container.Bind<AlwaysLoadedAssetContext>().WithInterfaces().Eager();
    container.BindInstance(m_basePreloadedAssetConfiguration).WithInterfaces().OnlyFor<AlwaysLoadedAssetContext>();

    container.BindInstance(m_assetBundleDeliveryConfig).WithInterfaces().Queued();
    // Bound only when assigned, so whoever asks for this config has to cope with its absence.
    if (m_dynamicBundleDeliveryConfig)
        container.BindInstance(m_dynamicBundleDeliveryConfig).WithInterfaces().Queued();
    container.BindInstance(m_preloadableAssetBundleConfig).WithInterfaces();

    container.Bind<ShaderManagement::ShaderCollectionManager>().WithInterfaces().Eager();
    container.Bind<EditorAssetSourceSetter>().WithInterfaces().Eager();
    // AssetSource is not bound to a value of its own: it is read through the getter of
    // EditorAssetSourceSetter, which therefore has to be bound as well.
    container.Bind<AssetSource>().FromGetter(&EditorAssetSourceSetter::EditorAssetSource);

    // A new delivery signal belongs in this list too, so that it is declared in the same container
    // as the services above.
    DeclareSignals<AssetBundleDigestReceivedSignal, FTUEAssetBundlesWillDownloadSignal,
                   FTUEAssetBundlesDidDownloadSignal, FTUEAssetBundlesDidLoadSignal, BaseAssetBundlesWillDownloadSignal,
                   BaseAssetBundlesDidDownloadSignal, BaseAssetBundlesDidLoadSignal,
                   DeferredAssetBundlesWillDownloadSignal, DeferredAssetBundlesDidDownloadSignal,
                   AssetBundleDidDownloadSignal, AssetBundleDidLoadSignal, AssetLoadRequestedFromBundleSignal,
                   ReleaseAssetMemorySignal>(container);
}

} // namespace Tavro
