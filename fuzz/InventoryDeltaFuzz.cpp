/*
 * Feeds one parsed reply through the inventory service and checks what the inventory holds
 * afterwards. Each run makes its own root container, and InstallInventory has to fill and start it
 * before the service and the inventory are resolved from it. An input that does not parse ends the
 * run before anything is applied.
 */
#include "core/rpc/NetworkingSystemInstaller.h"
#include "di/Container.h"
#include "di/Context.h"
#include "engine/base/Log.h"
#include "engine/content/Content.h"
#include "engine/runtime/Runtime.h"
#include "inventory/Inventory.h"
#include "inventory/api/InventorySignals.h"
#include "inventory/service/VXInventoryService.h"
#include "protocol/platform/Inventory.h"
#include "signals/CharacterSignals.h"
#include "signals/PlayerSignals.h"
#include "signals/SignalBusInstaller.h"

#include <cstdlib>

using namespace Tavro;

namespace {

void InstallInventory(Container& container)
{
    container.Install<SignalBusInstaller>();
    // The endpoint is on the loopback host, so a request made during a run has no outside server
    // to reach.
    const auto networking = Instantiate(Content::Parse<NetworkingSystemInstaller>(
        R"({"NetworkingSystemInstaller": {"m_endpointURL": {"m_url": "https://127.0.0.1:9/plfe"},
            "m_repositoryManagerTemplate": {"RPCRepositoryManager": {}},
            "m_rpcManagerTemplate": {"RPCManager": {"m_requestBundler": "."}, "RPCRequestBundler": {}}}})"));
    networking->InstallBindings(container);
    DeclareSignals<LoginDidSucceedSignal, GameStateDidHardResetSignal, MapRegionStateDidChangeSignal,
                   GameMasterTemplateDidUpdateSignal<IItemGameMasterTemplates>, ItemRecordDidUpdateSignal,
                   QuoriteRecordDidUpdateSignal, MapResourceRecordDidUpdateSignal, CharacterModRecordDidUpdateSignal,
                   RelicItemRecordDidUpdateSignal, RelicUnlockerRecordDidUpdateSignal, ContactThreadsDidUpdateSignal,
                   SendOnlyGiftsDidUpdateSignal, TinkrelRecordDidUpdateSignal, PlayerProgressionDidUpdateSignal,
                   PlayerProgressionDidUpdateSignalV2, CharacterContactsDidUpdateSignal,
                   BeaconsInventoryDidUpdateSignal>(container);
    container.Bind<VXInventoryService>().WithInterfaces();
    container.Bind<Inventory>().WithInterfaces();
    // Starting comes last, once every signal is declared and every binding made.
    container.Start();
}

} // namespace

// A delta reply as the server sends it, its entries holding encoded items and keys: whatever it holds, the inventory
// keeps only what it can read, and never an item that the server has said is gone.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The empty handler drops the log lines that bad entries would otherwise print on every run.
    const LogSink quiet([](LogLevel, std::string_view) {});
    const Runtime runtime;
    Container& root = Contexts::CreateRoot();
    InstallInventory(root);
    Veltrix::Platform::Inventory::GetInventoryResponseProto reply;
    try {
        reply = Veltrix::Platform::Inventory::GetInventoryResponseProto::Parse(ByteView(data, size));
    } catch (const Protocol::DecodeError&) {
        return 0;
    }
    auto& service = *root.Resolve<VXInventoryService>();
    service.ApplyInventoryDelta(reply);
    service.ApplyInventoryDelta(reply); // Absolute values: twice is once.
    const auto& inventory = *root.Resolve<Inventory>();
    // A record with amount zero stands for an item that is gone, so finding one after the delta
    // aborts the run.
    for (const auto& record : inventory.ItemRecords()) {
        if (record->Amount() == 0)
            std::abort();
    }
    // Compared only for a successful reply. A reply without a delta is measured against the
    // default delta's timestamp, through OrDefault.
    if (reply.Success && service.LatestInventoryTimestamp() != reply.InventoryDelta.OrDefault().NewTimestamp)
        std::abort();
    return 0;
}
