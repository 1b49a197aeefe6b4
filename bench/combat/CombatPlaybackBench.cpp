#include "bench/support/Bounds.h"
#include "di/Context.h"
#include "engine/runtime/Runtime.h"
#include "signals/SignalBusInstaller.h"
#include "tests/combat/scene/CombatStage.h"

// The combat scene's playback and combatants over the robots' combat models.

namespace Tavro {
namespace {

using State = CombatStage::State;
using Action = CombatStage::Action;

/// A stage whose two robots have joined and whose playback has gone idle.
struct JoinedStage {
    JoinedStage()
        : bundles(Sandbox::Authored::OpenAllBundles())
    {
        Contexts::CreateRoot().Install<SignalBusInstaller>();
        stage = std::make_unique<CombatStage>(*Contexts::Root());
        stage->Start();
        auto join = CombatStage::Message(State::PICK_MOVE, "ada");
        join->CombatLog = {CombatStage::Step("ada", Action::COMBAT_ACTION_JOIN_COMBAT, 1),
                           CombatStage::Step("npc", Action::COMBAT_ACTION_JOIN_COMBAT, 2)};
        stage->queue->Enqueue(join);
        for (int frame = 0; frame < 600 && (stage->queue->Count() > 0 || stage->list->Count() > 0); ++frame)
            runtime.RunFrame();
    }

    Runtime runtime;
    std::vector<Ref<BundleArchive>> bundles;
    std::unique_ptr<CombatStage> stage;
};

/// The fight between moves: both robots breathe in their idle loops, and no action is queued.
void CombatFrameWithIdlePlayback(benchmark::State& state)
{
    JoinedStage joined;
    if (joined.stage->list->Count() > 0) {
        state.SkipWithError("The intros did not end");
        return;
    }
    for (int frame = 0; frame < 10; ++frame)
        joined.runtime.RunFrame();
    const Bench::AllocationCounter allocations(state);
    for (auto _ : state)
        joined.runtime.RunFrame();
}
BENCHMARK(CombatFrameWithIdlePlayback);

/// One record whose log holds that many upkeep steps, turned into actions and played to its end.
void CombatLogPlayback(benchmark::State& state)
{
    JoinedStage joined;
    CombatStage& stage = *joined.stage;
    auto record = CombatStage::Message(State::PICK_MOVE, "ada");
    for (int64_t id = 0; id < state.range(); ++id)
        record->CombatLog.push_back(
            CombatStage::Step(id % 2 ? "npc" : "ada", Action::COMBAT_ACTION_PROCESS_UPKEEP, id + 10));
    for (auto _ : state) {
        stage.sessions->SetState(*CombatStage::Message(State::OPPONENT_UPKEEP, "ada"));
        stage.sessions->SetState(*CombatStage::Message(State::UPKEEP, "ada"));
        stage.playback->AddCombatActions(record);
        while (stage.list->Count() > 0)
            joined.runtime.RunFrame();
    }
}
BENCHMARK(CombatLogPlayback)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

const Bench::Bounds BOUNDS{
    Bench::AllocatesNothing("CombatFrameWithIdlePlayback"),
    // The actions of a log of 100 steps fit one core's second cache level and those of 1,000 do not: their playback
    // reads some 147 lines a step from the third level, which all cores share, and costs 9 to 15 times the smaller
    // one's for 9.9 times the instructions, as the other cores' load has it. The growth is judged where both fit.
    Bench::RatioAtMost("CombatLogPlayback/100", "CombatLogPlayback/10", 12),
    Bench::RatioShown("CombatLogPlayback/1000", "CombatLogPlayback/100"),
};

} // namespace
} // namespace Tavro
