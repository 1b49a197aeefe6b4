#include "core/rpc/repositories/RPCRepository.h"
#include "engine/reflect/TypeBuilder.h"
#include "inventory/api/service/IInventoryService.h"
#include "protocol/platform/PlatformGameAction.h"
#include "signals/AssetSignals.h"

namespace Tavro {

// Only content names these, so they need no header. Their replies go to the inventory service.

/// Polls for the inventory's changes since the last delta.
class GetInventoryRPCRepository final : public RPCRepository {
public:
    static void Describe(TypeBuilder<GetInventoryRPCRepository>& type)
    {
        type.Inject(&GetInventoryRPCRepository::m_inventoryService);
    }

    RPCAction MethodOrAction() const override { return Veltrix::Platform::Protos::PlatformClientAction::GET_INVENTORY; }
    ActionRequestPtr MakeRequest(const RPCContext&) override { return m_inventoryService->MakeGetInventoryRequest(); }

private:
    Ref<IInventoryService> m_inventoryService;
};

/// Polls for how far the paired relics have got.
class GetRelicUnlockProgressDetailsRPCRepository final : public RPCRepository {
public:
    static void Describe(TypeBuilder<GetRelicUnlockProgressDetailsRPCRepository>& type)
    {
        type.Inject(&GetRelicUnlockProgressDetailsRPCRepository::m_inventoryService);
    }

    RPCAction MethodOrAction() const override { return Protos::Method::GET_RELIC_UNLOCK_PROGRESS_DETAILS; }
    ActionRequestPtr MakeRequest(const RPCContext&) override
    {
        return m_inventoryService->GetRelicUnlockProgressDetails();
    }

private:
    Ref<IInventoryService> m_inventoryService;
};

/// Polls for the contact threads of the stories, once the bundles that hold the stories are there.
class GetContactThreadsRPCRepository final : public RPCRepository,
                                             public ISignalListener<BaseAssetBundlesDidDownloadSignal>,
                                             public ISignalListener<FTUEAssetBundlesDidDownloadSignal> {
public:
    static void Describe(TypeBuilder<GetContactThreadsRPCRepository>& type)
    {
        type.Inject(&GetContactThreadsRPCRepository::m_inventoryService);
    }

    RPCAction MethodOrAction() const override { return Protos::Method::GET_CONTACT_THREADS; }
    ActionRequestPtr MakeRequest(const RPCContext&) override
    {
        return m_baseAssetsDownloaded ? m_inventoryService->MakeGetContactThreadsRequest() : nullptr;
    }

    void OnSignalFired(const BaseAssetBundlesDidDownloadSignal&) override { m_baseAssetsDownloaded = true; }
    void OnSignalFired(const FTUEAssetBundlesDidDownloadSignal&) override { m_baseAssetsDownloaded = true; }
    using RPCRepository::OnSignalFired;

private:
    Ref<IInventoryService> m_inventoryService;
    bool m_baseAssetsDownloaded = false;
};

} // namespace Tavro
