#include "bench/support/Bounds.h"
#include "engine/runtime/Runtime.h"
#include "platform/plugin/AsyncTaskQueue.h"
#include "platform/plugin/rpc/RpcManager.h"
#include "protocol/platform/PlatformGameAction.h"
#include "tests/support/ScriptedPlugin.h"

namespace Veltrix::Quarnix {
namespace {

using Platform::Protos::PingRequestProto;

constexpr int ACTIONS = 100;
constexpr size_t LARGE_PAYLOAD = 1 << 20;

/// The bridge's whole share of a round trip, over a native side that answers at once.
struct RoundTrips {
    void Run(std::vector<ActionRequestPtr> batch, const std::vector<Bytes>& replies)
    {
        rpc.Send(std::move(batch), 1, 1);
        native.Reply(native.batches.back(), RpcStatus::Success, replies);
        QxEntryPoints::DeleteCallbackImpl(native.batches.back().handle);
        AsyncTaskQueue::GetInstance().ProcessOnMain(10);
        native.batches.clear();
        native.TakeLog(LogLevel::Info);
    }

    ActionRequestPtr Request(size_t size)
    {
        return rpc.CreateActionRequest(
            1, PingRequestProto{.ReturnValue = std::string(size, 'x')},
            [](const ResponseFuture& future) { benchmark::DoNotOptimize(future.Value().CodedInputStream()); });
    }

    Runtime runtime;
    ScriptedPlugin native;
    RpcManager rpc;
};

/// The same number of actions, in batches of the given size.
void RpcBatches(benchmark::State& state)
{
    RoundTrips trips;
    const std::vector<Bytes> replies(static_cast<size_t>(state.range()), Bytes(200));
    for (auto _ : state) {
        for (int64_t sent = 0; sent < ACTIONS; sent += state.range()) {
            std::vector<ActionRequestPtr> batch;
            for (int64_t i = 0; i < state.range(); ++i)
                batch.push_back(trips.Request(200));
            trips.Run(std::move(batch), replies);
        }
    }
}
BENCHMARK(RpcBatches)->Arg(10)->Arg(ACTIONS);

void RpcLargePayload(benchmark::State& state)
{
    RoundTrips trips;
    const std::vector<Bytes> replies{Bytes(LARGE_PAYLOAD)};
    const Bench::AllocationCounter allocations(state);
    for (auto _ : state)
        trips.Run({trips.Request(LARGE_PAYLOAD)}, replies);
}
BENCHMARK(RpcLargePayload);

const Bench::Bounds BOUNDS{
    Bench::RatioAtMost("RpcBatches/100", "RpcBatches/10", 1),
    // The message and the native side's copy are not the bridge's. It adds the block, and one copy of the reply.
    Bench::FigureAtMost("RpcLargePayload", "allocated bytes", 4.05 * LARGE_PAYLOAD),
};

} // namespace
} // namespace Veltrix::Quarnix
