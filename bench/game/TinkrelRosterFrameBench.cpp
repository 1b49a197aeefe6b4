#include "bench/game/JourneyFrames.h"
#include "companions/roster/TinkrelsViewController.h"
#include "di/Context.h"
#include "engine/scene/Scene.h"
#include "inventory/api/IInventory.h"
#include "protocol/core/Rpc.h"
#include "protocol/settings/ClientGameMasterTemplates.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/companions/Tinkrels.h"
#include "sandbox/server/features/core/TemplateCatalog.h"
#include "sandbox/server/features/inventory/Inventory.h"

// The whole client with a roster of 500 companions open, sorted anew and scrolled, then left still.

namespace Sandbox {
namespace {

using JourneyFrames::QUIET_FRAMES;

constexpr int ROSTER_SIZE = 500;
/// Kinds above the sandbox's own, so that each is new to the client.
constexpr int32_t FIRST_BENCH_KIND = 9000;

benchmark::State* measured = nullptr;

Protos::Tinkrel::TinkrelV3Type BenchKind(int i)
{
    return Protos::Tinkrel::TinkrelV3Type(FIRST_BENCH_KIND + i);
}

/// The templates of the bench's kinds, in the look of the sandbox's first companion, served from the first sign-in.
void AddTemplates(Server& server)
{
    const TinkrelKind& look = TinkrelKinds().front();
    auto catalog = server.State<TemplateCatalog>();
    auto added = server.State<AddedTinkrelKinds>();
    for (int i = 0; i < ROSTER_SIZE; ++i) {
        added->cardOf[int32_t(BenchKind(i))] = look.type;
        Protos::Settings::TinkrelV3TemplateProto tinkrel{
            .Type = BenchKind(i), .NameStringTemplateId = fmt::format("Companion {:03}", (i * 7919) % ROSTER_SIZE)};
        tinkrel.Level.push_back({.UpgradeShardRequirement = 0,
                                 .AssetKey = Protos::Tinkrel::Tinkrel(int32_t(look.type) / 100 * 1000
                                                                      + int32_t(look.type) / 10 % 10 * 100)});
        tinkrel.Level.push_back({.UpgradeShardRequirement = 3});
        catalog->Set(fmt::format("TINKREL_BENCH_{}", i), &TemplateCatalog::Template::SetTinkrelProgressionTemplate,
                     tinkrel);
    }
}

Ref<Tavro::TinkrelsViewController> Roster()
{
    return Scenes::FindComponent<Tavro::TinkrelsViewController>();
}

void OpenTheRosterAndMeasure(Journey& journey)
{
    AddTemplates(journey.GetServer());
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheTown(journey);
    {
        Server& server = journey.GetServer();
        PlayerInventory inventory(server, *server.GetAccount(server.AccountIds().at(0)));
        for (int i = 0; i < ROSTER_SIZE; ++i)
            SetTinkrel(inventory, {.Type = BenchKind(i), .Level = 1 + i % 2, .ShardCount = i % 3});
    }
    const auto inventory = Contexts::Root()->Resolve<Tavro::IInventory>();
    journey.WaitFor("the companions to reach the client",
                    [&] { return std::ssize(inventory->Tinkrels()) == ROSTER_SIZE; });
    journey.Tap("Companions");
    journey.WaitFor("a card of each companion",
                    [] { return Roster() && std::ssize(Roster()->CardGridViews()) == ROSTER_SIZE; });
    journey.Tap("Sort/Dropdown");
    journey.Tap("Highest level");
    journey.WaitFor("the cards in their new order",
                    [] { return Roster() && std::ssize(Roster()->CardGridViews()) == ROSTER_SIZE; });
    journey.Drag("List", {0, -1200}, 0.5);
    journey.RunSeconds(3);
    // The map asks for its objects now and then: the measured frames follow one such request, far from the next.
    // Its answer restates each region's threat, which the signal posts take up 0.4 s later, each starting a fade.
    Server& server = journey.GetServer();
    const int queries = server.Count(Protos::Method::GET_MAP_OBJECTS);
    journey.WaitFor("the map's next query", [&] { return server.Count(Protos::Method::GET_MAP_OBJECTS) > queries; });
    journey.RunSeconds(0.5);
    JourneyFrames::MeasureBetweenPolls(journey, *measured);
}

const Script ROSTER_OPEN(Script::Stage{"measured"}, &OpenTheRosterAndMeasure);

/// Frames with a roster of 500 companions open and still, between two of the plugin's polls.
void TinkrelRosterFrameBetweenPolls(benchmark::State& state)
{
    measured = &state;
    JourneyFrames::Play(ROSTER_OPEN, state);
}
BENCHMARK(TinkrelRosterFrameBetweenPolls)->Iterations(QUIET_FRAMES)->Unit(benchmark::kMicrosecond);

const Bench::Bounds BOUNDS{Bench::AllocatesNothing("TinkrelRosterFrameBetweenPolls")};

} // namespace
} // namespace Sandbox
