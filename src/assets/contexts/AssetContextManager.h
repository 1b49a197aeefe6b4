#pragma once

#include "assets/api/contexts/IAssetContextManager.h"
#include "di/Lifecycle.h"
#include "engine/base/OrderedMap.h"
#include "signals/AssetSignals.h"
#include "signals/GameStateSignals.h"
#include "signals/ISignalListener.h"

namespace Tavro {

class AlwaysLoadedAssetContext;
class AssetBundleDeliveryConfig;
class AssetContextScopeBypass;
class FTUEAssetContext;
class IAssetBundleManager;
class IFTUEState;
class SignalBus;

/// When the game state changes, closes the bundles of the contexts that leave, opens those of the contexts that
/// enter, and says when they are ready. A scene transition waits for that.
class AssetContextManager : public IAssetContextManager,
                            public IDisposable,
                            public ISignalListener<GameStateWillChangeSignal>,
                            public ISignalListener<BaseAssetBundlesDidDownloadSignal>,
                            public ISignalListener<FTUEAssetBundlesDidDownloadSignal> {
public:
    static void Describe(TypeBuilder<AssetContextManager>& type);

    std::vector<Ref<IAssetContext>> ActivatedContexts() const override;
    std::vector<Ref<IAssetContext>> SubscribedContexts() const override;
    void Subscribe(IAssetContext& assetContext) override;
    void Unsubscribe(IAssetContext& assetContext) override;
    void RequestBundleWithinContext(const std::string& assetBundleName,
                                    LoadedAssetBundleHandler onComplete = {}) override;
    void RequestUnloadBundleWithinContext(const std::string& assetBundleName,
                                          UnloadedAssetBundleHandler onComplete = {}, bool forceUnload = false,
                                          const BundleNames& exceptedBundles = {}) override;

    /// For development: logs what a switch from the last state to the current one changes. No switch calls it.
    void LogAssetBundleChanges(const std::vector<Ref<IAssetContext>>& deactivating,
                               const std::vector<Ref<IAssetContext>>& activating, const BundleNames& bundlesToUnload,
                               const BundleNames& bundlesToLoad) const;

    void Dispose() override;
    void OnSignalFired(const GameStateWillChangeSignal& signal) override;
    void OnSignalFired(const BaseAssetBundlesDidDownloadSignal& signal) override;
    void OnSignalFired(const FTUEAssetBundlesDidDownloadSignal& signal) override;

protected:
    Ref<SignalBus> m_signalBus;

private:
    using Contexts = std::vector<Ref<IAssetContext>>;
    template <class T>
    using OrderedSet = OrderedMap<T, std::monostate>;

    struct Change {
        Contexts deactivating;
        Contexts activating;
    };

    struct Work {
        BundleNames toUnload;
        BundleNames toLoad;
        BundleNameSet toRemainLoaded;
    };

    void PostConstruct();
    bool IsActive(const Ref<IAssetContext>& context) const { return m_activatedContexts.contains(context); }
    bool IsBundleLoadedOrConfiguredForOnDemand(const std::string& bundleName) const;
    BundleNames BundlesToLoadFor(IAssetContext& context) const;
    Contexts LivingActiveContexts() const;
    Contexts ContextsBoundTo(GameState scope) const;
    void Activate(IAssetContext& context);

    void ActivateSingleContext(IAssetContext& context);
    void FinishSingleActivation(const Ref<IAssetContext>& context);
    void DeactivateSingleContext(IAssetContext& context);

    Change GetUpdatingContexts() const;
    Work PlanWork(const Change& change) const;
    void UpdateContexts(const Change& change);
    void HandleContextDeactivation(const Contexts& deactivating);
    void OnLoadedBundle(const std::string& name, const std::shared_ptr<AssetBundle>& bundle);
    void SendProgress(size_t iteration, size_t count);
    void CheckForCompletedBundleProcessing();
    void CompleteSwitch();

    Ref<IAssetBundleManager> m_assetBundleManager;
    Ref<AlwaysLoadedAssetContext> m_alwaysLoadedAssetContext;
    Ref<FTUEAssetContext> m_ftueAssetContext;
    Ref<AssetContextScopeBypass> m_assetContextScopeBypass;
    Ref<AssetBundleDeliveryConfig> m_assetBundleDeliveryConfig;
    Ref<IFTUEState> m_ftue;

    GameState m_currentScope = GameState::None;
    GameState m_previousScope = GameState::None;
    /// Each with the states that it subscribed for, in the order of subscribing.
    OrderedMap<Ref<IAssetContext>, GameState> m_contextBindings;
    OrderedSet<Ref<IAssetContext>> m_activatedContexts;
    /// The contexts that are being activated on their own, and the bundles that each still waits for.
    std::unordered_map<Ref<IAssetContext>, BundleNames> m_awaitedBundles;

    uint32_t m_switchCount = 0;
    BundleNameSet m_processingBundles;
    size_t m_bundlesTotalToProcessCount = 0; ///< Zero when no switch is waiting.
};

} // namespace Tavro
