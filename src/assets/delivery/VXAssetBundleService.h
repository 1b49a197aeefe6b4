#pragma once

#include "assets/api/delivery/AssetBundleCacheData.h"
#include "engine/routine/Task.h"
#include "protocol/asset/AssetRpc.h"
#include "signals/ISignalListener.h"
#include "signals/PlayerSignals.h"

namespace Tavro {

class IAssetBundleHistoryManager;
class ILocalizationManager;
class IRPCManager;
class SignalBus;

class IAssetBundleService : public virtual Object {};

/// After each sign-in, asks the server what content there is and where the device gets what it lacks: the content
/// bundles for the bundle manager, and the string bundles for the localization manager.
class VXAssetBundleService final : public IAssetBundleService, public ISignalListener<AuthDidSucceedSignal> {
public:
    static void Describe(TypeBuilder<VXAssetBundleService>& type);

    void OnSignalFired(const AuthDidSucceedSignal& signal) override;

private:
    using Digest = std::vector<Protos::Asset::AssetDigestEntryProto>;
    using Addresses = std::vector<AssetUrlProto>;

    Task<> GetStringBundleAssets();
    Task<> GetBundleAssets();
    /// These give nothing when the server refuses.
    Task<std::optional<Digest>> GetAssetDigests();
    Task<std::optional<Addresses>> GetAssetUrls(Digest digest);

    Ref<IRPCManager> m_rpcManager;
    Ref<ILocalizationManager> m_localizationManager;
    Ref<IAssetBundleHistoryManager> m_assetBundleHistoryManager;
    Ref<SignalBus> m_signalBus;

    std::string m_applicationVersion;
    int64_t m_digestPageLastUpdatedMs = 0;
    uint32_t m_exchange = 0; ///< Counts the sign-ins; what an earlier one still receives is dropped.
};

} // namespace Tavro
