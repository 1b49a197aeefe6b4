#pragma once

#include "engine/scene/Component.h"
#include "store/iap/IapManager.h"
#include "store/iap/IapSettings.h"

namespace Veltrix::Quarnix {
class IRpcManager;
}

namespace Veltrix::Platform::InAppPurchases {

/// Hosts one IapManager on a scene object: builds its collaborators from the settings, updates it each frame
/// unless the application is paused, and disposes of it with the object.
class IapManagerComponent final : public Component {
public:
    Event<const std::shared_ptr<const StoreInfo>&> StoreInfoCacheRefreshed;

    /// The collaborators that are not given are built from the settings.
    void Initialize(const IapSettings& settings, Ref<Quarnix::IRpcManager> rpcManager,
                    std::shared_ptr<IServerStoreInfoProvider> serverStoreInfoProvider = nullptr,
                    std::shared_ptr<IVendorHandler> vendorHandler = nullptr,
                    std::shared_ptr<IGameSkuPurchaser> gameSkuPurchaser = nullptr);
    bool HasInitialized() const { return m_hasInitialized; }

    std::shared_ptr<const StoreInfo> TryGetCachedStoreInfo() const;
    Promises::Future<GetStoreInfoResult> GetStoreInfo(bool forceRefresh);
    Promises::Future<PurchaseResult> PurchaseItem(const std::string& skuId);

    static SamsungOperationMode GetSamsungOperationMode(const IapSettings& settings);

protected:
    void OnApplicationPause(bool isPaused) override;
    void OnDestroy() override;

private:
    void OnUpdate() override;
    static std::shared_ptr<IVendorHandler> CreateVendorHandler(const IapSettings& settings,
                                                               Ref<Quarnix::IRpcManager> rpcManager);
    void OnStoreInfoCacheRefreshed(const std::shared_ptr<const StoreInfo>& info) { StoreInfoCacheRefreshed(info); }

    std::unique_ptr<IapManager> m_iapManager;
    bool m_hasInitialized = false;
    bool m_isPaused = false;
};

} // namespace Veltrix::Platform::InAppPurchases
