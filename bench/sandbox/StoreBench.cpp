#include "bench/support/Bounds.h"
#include "engine/reflect/TypeBuilder.h"
#include "sandbox/server/Store.h"
#include "tests/support/TempFolder.h"

// The sandbox server's store is saved after every exchange. Most exchanges read a small record and change nothing,
// while the account also keeps its fights, each with its whole log: a save costs what the exchange touched.

namespace Sandbox {

// Outside the unnamed namespace, so that their stored names are plain.
struct BenchFights {
    static void Describe(TypeBuilder<BenchFights>& type) { type.Field<&BenchFights::logs>(); }
    std::vector<Bytes> logs; ///< One fight's whole log each, stored as its message is.
};

struct BenchWho {
    static void Describe(TypeBuilder<BenchWho>& type) { type.Field<&BenchWho::name>(); }
    std::string name = "player-1";
};

namespace {

constexpr int FIGHTS = 40;
constexpr size_t LOG_BYTES = 4096;

struct KeptAccount {
    KeptAccount()
        : store(folder / "account.json")
    {
        BenchFights& fights = store.Get<BenchFights>();
        for (int fight = 0; fight < FIGHTS; ++fight)
            fights.logs.emplace_back(LOG_BYTES, static_cast<uint8_t>(fight));
        store.Get<BenchWho>();
        store.Save();
    }

    TempFolder folder;
    Store store;
};

/// An exchange that reads who the player is, and then the save.
void StoreSaveAfterAQuietExchange(benchmark::State& state)
{
    KeptAccount account;
    for (auto _ : state) {
        benchmark::DoNotOptimize(account.store.Get<BenchWho>().name);
        account.store.Save();
    }
}
BENCHMARK(StoreSaveAfterAQuietExchange);

/// The same, with the fights read too: a save that has to look at everything kept.
void StoreSaveAfterReadingEverything(benchmark::State& state)
{
    KeptAccount account;
    for (auto _ : state) {
        benchmark::DoNotOptimize(account.store.Get<BenchWho>().name);
        benchmark::DoNotOptimize(account.store.Get<BenchFights>().logs.size());
        account.store.Save();
    }
}
BENCHMARK(StoreSaveAfterReadingEverything);

const Bench::Bounds BOUNDS{
    Bench::RatioAtMost("StoreSaveAfterAQuietExchange", "StoreSaveAfterReadingEverything", 0.05),
};

} // namespace
} // namespace Sandbox
