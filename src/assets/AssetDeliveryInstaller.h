/*
 * Declares the installer component through which a scene supplies the objects of asset delivery.
 * Forward declarations suffice for the references, which keeps the delivery headers out of the
 * files that include this one.
 */
#pragma once

#include "di/Installer.h"

namespace Tavro {

class AssetBundleDataStore;
class AssetBundleDeliveryConfig;
class AssetBundleManager;
class DynamicDeliveryConfigManager;
class PreloadableAssetBundleConfig;
class SerializableAssetContextConfiguration;

/// Binds the bundle manager with the services, settings and built-in contexts around it, and declares their signals.
class AssetDeliveryInstaller final : public InstallerComponent {
public:
    static void Describe(TypeBuilder<AssetDeliveryInstaller>& type);

    void InstallBindings(Container& container) override;

private:
    Ref<AssetBundleManager> m_assetBundleManager;
    Ref<AssetBundleDataStore> m_assetBundleDataStore;
    Ref<AssetBundleDeliveryConfig> m_assetBundleDeliveryConfig;
    // May be empty, in which case nothing is bound for it.
    Ref<DynamicDeliveryConfigManager> m_dynamicBundleDeliveryConfig;
    Ref<PreloadableAssetBundleConfig> m_preloadableAssetBundleConfig;
    // Goes to FTUEAssetContext alone; the base configuration below, of the same type, goes to
    // AlwaysLoadedAssetContext.
    Ref<SerializableAssetContextConfiguration> m_ftuePreloadedAssetConfiguration;
    Ref<SerializableAssetContextConfiguration> m_basePreloadedAssetConfiguration;
};

} // namespace Tavro
