#pragma once

#include "inventory/Inventory.h"
#include "inventory/api/InventorySignals.h"
#include "inventory/service/VXInventoryService.h"
#include "protocol/platform/PlatformGameAction.h"
#include "sandbox/server/features/inventory/Inventory.h"
#include "signals/UISignals.h"
#include "tests/support/RPCTest.h"

namespace Tavro {

/// The inventory and its service against the sandbox, signed in as a player whose bag the server has stocked.
class InventoryFixture : public RPCTest {
protected:
    static constexpr auto GET_INVENTORY = Veltrix::Platform::Protos::PlatformClientAction::GET_INVENTORY;

    InventoryFixture()
    {
        InstallRPC();
        DeclareInventorySignals();
        GetContainer().Bind<VXInventoryService>().WithInterfaces();
        GetContainer().Bind<Inventory>().WithInterfaces();
        m_items = &Record<ItemRecordDidUpdateSignal>();
        m_toasts = &Record<ShowUIToastSignal>();
        m_account = Connect();
    }

    /// What the core, player and map installers declare in the client.
    static void DeclareInventorySignals()
    {
        Declare<LoginDidSucceedSignal, GameStateDidHardResetSignal, MapRegionStateDidChangeSignal,
                GameMasterTemplateDidUpdateSignal<IItemGameMasterTemplates>>();
    }

    static Inventory& Model() { return *Resolve<Inventory>(); }
    static VXInventoryService& Service() { return *Resolve<VXInventoryService>(); }

    /// Asks for the delta and runs until it is applied.
    void Refresh()
    {
        bool isApplied = false;
        Rpc().Send(Service().MakeGetInventoryRequest(Unowned([&] { isApplied = true; })));
        ASSERT_TRUE(RunUntil([&] { return isApplied; }));
    }

    /// Changes the player's bag on the server, behind the client's back.
    template <class Change>
    void OnServer(Change change)
    {
        const auto account = GetServer().GetAccount(m_account);
        Sandbox::PlayerInventory inventory(GetServer(), *account);
        change(inventory);
    }

    std::string m_account;
    std::vector<ItemRecordDidUpdateSignal>* m_items = nullptr;
    std::vector<ShowUIToastSignal>* m_toasts = nullptr;
};

} // namespace Tavro
