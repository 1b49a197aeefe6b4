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
    /// The addresses that one pass has collected, and how many of its replies are still to come.
    struct AddressPass {
        std::vector<AssetUrlProto> addresses;
        size_t awaited = 0;
    };

    Task<> GetStringBundleAssets();
    Task<> GetBundleAssets();
    /// Adds the digest's pages to those held; false when the server refuses.
    Task<bool> GetAssetDigests();
    /// Asks for what the history lacks of every entry held so far.
    void GetAssetUrls();
    Task<> CollectAssetUrls(std::shared_ptr<AddressPass> pass, Protos::Asset::GetAssetUrlsProto request);

    Ref<IRPCManager> m_rpcManager;
    Ref<ILocalizationManager> m_localizationManager;
    Ref<IAssetBundleHistoryManager> m_assetBundleHistoryManager;
    Ref<SignalBus> m_signalBus;

    /// Every entry received since start-up, in their order: the server may list only what changed since the page
    /// stamp, and what an earlier pass could not get is asked for again.
    std::vector<Protos::Asset::AssetDigestEntryProto> m_digestEntryProtos;
    std::string m_applicationVersion;
    int64_t m_digestPageLastUpdatedMs = 0;
};

} // namespace Tavro
