#include "sandbox/journeys/Companions.h"

#include "di/Context.h"
#include "engine/ui/RectTransform.h"
#include "inventory/IInventory.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/Inventory.h"
#include "sandbox/server/features/Tinkrels.h"

namespace Sandbox::Companions {

void Grant(Journey& journey, Kind type, int32_t level, int32_t shards)
{
    Server& server = journey.GetServer();
    auto account = server.GetAccount(server.AccountIds().at(0));
    PlayerInventory inventory(server, *account);
    SetTinkrel(inventory, {.Type = type, .Level = level, .ShardCount = shards});
}

void SetQuorite(Journey& journey, int32_t amount)
{
    Server& server = journey.GetServer();
    auto account = server.GetAccount(server.AccountIds().at(0));
    PlayerInventory(server, *account).SetQuorite(Protos::Common::QuoriteType::QUORITE_PURE, amount);
}

int32_t LevelOnServer(Journey& journey, Kind type)
{
    Server& server = journey.GetServer();
    auto account = server.GetAccount(server.AccountIds().at(0));
    PlayerInventory inventory(server, *account);
    const auto tinkrel = TinkrelOf(inventory, type);
    return tinkrel ? tinkrel->Level : 0;
}

void WaitForCompanions(Journey& journey, size_t count)
{
    const auto inventory = Contexts::Root()->Resolve<Tavro::IInventory>();
    journey.WaitFor("the companions to reach the client", [&] { return inventory->Tinkrels().size() == count; });
}

void TapOn(Journey& journey, const Engine::Component& component)
{
    journey.TapAt(RectTransform::Of(component.GetTransform()).ScreenRect().Center());
}

} // namespace Sandbox::Companions
