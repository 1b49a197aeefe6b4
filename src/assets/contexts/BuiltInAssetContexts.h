#pragma once

#include "assets/api/contexts/IAssetContext.h"

namespace Tavro {

class AssetBundleDeliveryConfig;
class IAssetBundleManager;
class PreloadableAssetBundleConfig;
class SerializableAssetContextConfiguration;
class SignalBus;

/// A context that the context manager subscribes by itself. Its scope and flags are authored.
class BuiltInAssetContext : public IAssetContext {
public:
    static void Describe(TypeBuilder<BuiltInAssetContext>& type);

    GameState Scope() const override;
    bool ActivateImmediately() const override;
    bool RequiresAllBundlesLoaded() const override;

protected:
    Ref<SignalBus> m_signalBus;
    BundleNames m_bundleNames;

private:
    Ref<SerializableAssetContextConfiguration> m_assetContextConfiguration;
};

/// Those of the preloadable bundles that the device holds.
class AlwaysLoadedAssetContext final : public BuiltInAssetContext {
public:
    static void Describe(TypeBuilder<AlwaysLoadedAssetContext>& type);

    const BundleNames& AssetBundleNames() override;
    void OnContextActivated(const BundleNames& loadedBundles) override;
    void OnContextDeactivated(const BundleNames& unloadedBundles) override;

private:
    Ref<PreloadableAssetBundleConfig> m_definitions;
    Ref<IAssetBundleManager> m_assetBundleManager;
};

/// The bundles of the install-time wave.
class FTUEAssetContext final : public BuiltInAssetContext {
public:
    static void Describe(TypeBuilder<FTUEAssetContext>& type);

    const BundleNames& AssetBundleNames() override;
    void OnContextActivated(const BundleNames& loadedBundles) override;
    void OnContextDeactivated(const BundleNames& unloadedBundles) override;

private:
    Ref<AssetBundleDeliveryConfig> m_deliveryConfig;
};

} // namespace Tavro
