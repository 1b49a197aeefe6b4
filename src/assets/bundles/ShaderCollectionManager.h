#pragma once

#include "assets/api/bundles/AssetLoading.h"
#include "assets/editor/AssetSource.h"
#include "signals/AssetSignals.h"
#include "signals/ISignalListener.h"

namespace Tavro {
class IAssetBundleManager;
}

namespace Tavro::ShaderManagement {

/// Compiles the listed shader variants once the base bundles are open, so that play does not stutter over them.
class ShaderCollectionManager final : public ISignalListener<BaseAssetBundlesDidLoadSignal> {
public:
    static void Describe(TypeBuilder<ShaderCollectionManager>& type);

    void OnSignalFired(const BaseAssetBundlesDidLoadSignal&) override { LoadShaderBundle(); }
    void LoadShaderBundle();

private:
    Task<> Process(std::shared_ptr<AssetBundle> assetBundle);

    Ref<IAssetBundleManager> m_assetBundleManager;
    AssetSource m_assetSource = AssetSource::RemoteBundles; ///< The warm-up is the same for either.
    bool m_shadersAreReady = false;
};

} // namespace Tavro::ShaderManagement
