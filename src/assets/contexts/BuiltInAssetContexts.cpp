/*
 * Supplies the two contexts that the manager subscribes by itself, with scope and flags read from
 * an authored configuration. Each derives its bundle list anew when asked, and announces its
 * activation with a signal of its own that other systems can start from.
 */
#include "assets/contexts/BuiltInAssetContexts.h"

#include "assets/api/bundles/IAssetBundleManager.h"
#include "assets/contexts/PreloadableAssetBundleConfig.h"
#include "assets/contexts/SerializableAssetContextConfiguration.h"
#include "assets/delivery/AssetBundleDeliveryConfig.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "signals/AssetSignals.h"
#include "signals/SignalBus.h"

namespace Tavro {

void BuiltInAssetContext::Describe(TypeBuilder<BuiltInAssetContext>& type)
{
    type.Inject(&BuiltInAssetContext::m_assetContextConfiguration).Inject(&BuiltInAssetContext::m_signalBus);
}

GameState BuiltInAssetContext::Scope() const
{
    return m_assetContextConfiguration->Scope();
}

bool BuiltInAssetContext::ActivateImmediately() const
{
    return m_assetContextConfiguration->ActivateImmediately();
}

bool BuiltInAssetContext::RequiresAllBundlesLoaded() const
{
    return m_assetContextConfiguration->RequiresAllBundlesLoaded();
}

void AlwaysLoadedAssetContext::Describe(TypeBuilder<AlwaysLoadedAssetContext>& type)
{
    type.Inject(&AlwaysLoadedAssetContext::m_definitions).Inject(&AlwaysLoadedAssetContext::m_assetBundleManager);
}

const BundleNames& AlwaysLoadedAssetContext::AssetBundleNames()
{
    // Rebuilt on each call, so bundles that have become available since then are included, and the
    // manager can load them for a context that is already active. The returned reference is to a
    // member, so its content changes with the next call.
    m_bundleNames = m_assetBundleManager->AvailableAssetBundles();
    std::erase_if(m_bundleNames, [this](const std::string& name) { return !m_definitions->IsPreloadable(name); });
    return m_bundleNames;
}

void AlwaysLoadedAssetContext::OnContextActivated(const BundleNames& loadedBundles)
{
    // ShaderCollectionManager starts its warm-up on this signal. Whether all bundles are open by
    // then depends on the authored RequiresAllBundlesLoaded flag: without it, the first completed
    // load can activate the context.
    m_signalBus->Fire<BaseAssetBundlesDidLoadSignal>();
    LogInfo("[AlwaysLoadedAssetContext] List of preloaded asset bundles: (Click to see more)\n{}",
            fmt::join(loadedBundles, "\n"));
}

void AlwaysLoadedAssetContext::OnContextDeactivated(const BundleNames&)
{
    LogInfo("Unloading AlwaysLoadedAssetContext. If this is occuring before application close, you may experience "
            "problems.");
}

void FTUEAssetContext::Describe(TypeBuilder<FTUEAssetContext>& type)
{
    type.Inject(&FTUEAssetContext::m_deliveryConfig);
}

const BundleNames& FTUEAssetContext::AssetBundleNames()
{
    // The delivery configuration alone decides this list; bundles not available on the device are
    // filtered out later, in BundlesToLoadFor.
    m_bundleNames =
        ToAssetBundleNames(m_deliveryConfig->GetBundlesByDeliveryMode(AssetBundleDeliveryMode::InstallTime));
    return m_bundleNames;
}

void FTUEAssetContext::OnContextActivated(const BundleNames& loadedBundles)
{
    m_signalBus->Fire<FTUEAssetBundlesDidLoadSignal>();
    LogInfo("[FTUEAssetContext] List of FTUE asset bundles: (Click to see more)\n{}", fmt::join(loadedBundles, "\n"));
}

void FTUEAssetContext::OnContextDeactivated(const BundleNames&)
{
    LogInfo("Unloading FTUEAssetContext.");
}

} // namespace Tavro
