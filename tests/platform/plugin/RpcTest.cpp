/*
 * Checks how requests are packed into a native batch and how replies, failures and cancellations
 * come back. Send hands a batch to the scripted native side, the test answers it through
 * native.Reply, and the continuations run at the next drain, so the test decides what happens
 * between arrival and delivery. The later tests cover typed sends with promises, sends around the
 * plugin's end, and replies racing cancellation from two threads.
 */
#include "platform/plugin/rpc/ActionRequest.h"
#include "platform/plugin/rpc/CancellableRpcGroup.h"
#include "tests/platform/plugin/BridgeTest.h"
#include "tests/support/PlatformLog.h"

#include <barrier>

namespace Veltrix::Quarnix {
namespace {

using namespace Platform::Promises;

class RpcTest : public BridgeTest {
protected:
    /// Its outcome goes to `outcomes`: the reply's text, or the error's.
    ActionRequestPtr Request(int32_t method, std::string text = {}, CancellationTokenPtr token = nullptr)
    {
        const auto onReady = Unowned([this](const ResponseFuture& future) {
            try {
                outcomes.push_back(Note::Parse(future.Value().CodedInputStream()).ReturnValue);
            } catch (const RpcException& error) {
                outcomes.push_back(EnumName(error.Status()));
            }
        });
        return rpc.CreateActionRequest(method, NoteOf(std::move(text)), onReady, std::move(token));
    }

    std::vector<std::string> Outcomes()
    {
        Drain();
        return std::exchange(outcomes, {});
    }

    IRpcManager& rpc = *plugin.RpcManager();
    std::vector<std::string> outcomes;
};

TEST_F(RpcTest, PacksABatchIntoOneBlock)
{
    EXPECT_EQ(rpc.Send({Request(7, "abc"), Request(8), Request(9, "vwxyz")}, 123, 45), 1);
    const auto& batch = native.batches.at(0);
    EXPECT_THAT(batch.methods, ElementsAre(7, 8, 9));
    // Text plus tag and length byte gives 3 + 2 and 5 + 2, and an empty note encodes to nothing.
    // The bodies follow one another without separators, so the sizes alone tell them apart.
    EXPECT_THAT(batch.sizes, ElementsAre(5, 0, 7));
    // The length is written in octal because a hex escape would swallow the letters abc that
    // follow.
    EXPECT_EQ(AsText(batch.bodies), "\x22\003abc\x22\005vwxyz");
    EXPECT_EQ(std::pair(batch.timeoutMs, batch.retryDelayMs), std::pair(123, 45));
}

TEST_F(RpcTest, SplitsAReplyAmongTheRequestsOnce)
{
    const Bytes a = NoteOf("a").ToBytes();
    const Bytes b = NoteOf("b").ToBytes();
    // One payload too few gives the second request BadResponse, one too many is left out, and
    // either logs an error. A success with no payloads at all is no mismatch and gives empty
    // replies.
    const struct {
        RpcStatus status;
        std::vector<Bytes> payloads;
        std::vector<std::string> outcomes;
        size_t errors;
    } CASES[] = {
        {RpcStatus::Success, {a, {}}, {"a", ""}, 0},
        {RpcStatus::Success, {a}, {"a", "BadResponse"}, 1},
        {RpcStatus::Success, {a, b, a}, {"a", "b"}, 1},
        {RpcStatus::Success, {}, {"", ""}, 0},
        {RpcStatus::ServerError, {}, {"ServerError", "ServerError"}, 0},
    };
    for (const auto& row : CASES) {
        rpc.Send({Request(1), Request(2)}, 1, 1);
        native.Reply(native.batches.back(), row.status, row.payloads);
        // A repeated reply must change nothing: the outcomes and errors below are those of one.
        native.Reply(native.batches.back(), row.status, row.payloads);
        EXPECT_THAT(outcomes, IsEmpty()) << "continuations wait for the drain";
        EXPECT_EQ(Outcomes(), row.outcomes);
        EXPECT_EQ(Errors().size(), row.errors);
    }
}

TEST_F(RpcTest, SendsThatCannotLeave)
{
    EXPECT_EQ(rpc.Send(std::vector<ActionRequestPtr>(), 1, 1), 0);
    // With an invalid id the request gets no outcome, whereas a failed native call ends it with
    // DispatchError.
    native.nextRpcId = 0;
    EXPECT_EQ(rpc.Send(Request(1), 1, 1), 0);
    EXPECT_THAT(native.batches, IsEmpty());

    native.result = ApiError::PluginNotReady;
    rpc.Send(Request(1), 1, 1);
    EXPECT_THAT(Outcomes(), ElementsAre("DispatchError"));
    EXPECT_THAT(Errors(), ElementsAre(": RPC : Cannot call Send with no requests!",
                                      ": RPC : Invalid Id. The plugin may be malfunctioning.",
                                      ": Plugin API RpcBindings.Send failed with PluginNotReady"));
}

TEST_F(RpcTest, CancelledBatchesAndTokensRunNoContinuation)
{
    const auto early = std::make_shared<CancellationToken>();
    const auto late = std::make_shared<CancellationToken>();
    // Cancellation comes at three points: the whole first batch after sending, `early` before the
    // reply, `late` after the reply but before the drain. The request without a token is the one
    // left to run.
    rpc.Cancel(rpc.Send(Request(1), 1, 1));
    rpc.Send({Request(1, "", early), Request(1, "", late), Request(1)}, 1, 1);
    early->Cancel();
    for (const auto& batch : native.batches)
        native.Reply(batch, RpcStatus::ActionError);
    late->Cancel();
    EXPECT_THAT(Outcomes(), ElementsAre("ActionError"));
}

TEST_F(RpcTest, AFutureIsSetOnceAndLogsWhatItsContinuationThrows)
{
    const auto future = RpcFuture::Create([](const ResponseFuture& ready) { ready.Value(); }, nullptr);
    const auto response = std::make_shared<ActionResponse>(17, RpcStatus::ServerError, Bytes());
    future->Set(response);
    // The response is set, but its value cannot be read before the drain delivers it.
    EXPECT_THROW(future->Value(), InvalidOperationError);
    EXPECT_THROW(future->Set(response), InvalidOperationError);
    Drain();
    EXPECT_THAT(Errors(),
                ElementsAre(testing::MatchesRegex(R"(RPC-17: .*RpcException: RPC error \(17\): ServerError)")));
}

TEST_F(RpcTest, TypedSendsEndInEveryCase)
{
    CapturePlatformLog();
    RpcHelper helper(rpc);
    const auto replied = [&](RpcStatus status, Bytes payload) {
        const auto future = helper.SendRpc<Note>(5, Note());
        native.Reply(native.batches.back(), status, {payload});
        Drain();
        return future;
    };
    EXPECT_EQ(replied(RpcStatus::Success, NoteOf("a").ToBytes()).SucceededValue().ReturnValue, "a");
    // A single byte is no complete message here, so the reply succeeds but decoding fails.
    EXPECT_TRUE(replied(RpcStatus::Success, {0x0A}).FailedException().As<Protocol::DecodeError>());
    EXPECT_TRUE(replied(RpcStatus::ServerError, {}).FailedException().As<RpcException>());
    EXPECT_EQ(TakeErrors("Quarnix: RPC failed!  Rpc Method: 5, Rpc Id: 3, Rpc Status: ServerError"), 1);

    CancellableRpcGroup group(helper);
    const std::array futures{group.SendRpc<Note>(5, Note()), group.SendRpc<Note>(5, Note()),
                             group.SendRpc<Note>(5, Note())};
    // Three sends came before, so the group's batches begin at index 3. The first is delivered and
    // keeps its result; the second has arrived and the third is unanswered, and cancelling fails
    // both.
    native.Reply(native.batches.at(3), RpcStatus::Success);
    Drain();
    native.Reply(native.batches.at(4), RpcStatus::Success); // Arrived, but not yet delivered.
    group.CancelAllRpcsInProgress();
    Drain();
    EXPECT_TRUE(futures[0].IsCompleted() && !futures[0].FailedException());
    EXPECT_TRUE(futures[1].FailedException().As<PromiseCancelledException>());
    EXPECT_TRUE(futures[2].FailedException().As<PromiseCancelledException>());

    native.nextRpcId = 0;
    // A send refused for its id fails its promise at once, with no drain needed.
    EXPECT_TRUE(group.SendRpc<Note>(5, Note()).FailedException().As<RpcException>());
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("Invalid Id")));
}

TEST_F(RpcTest, ASendStillOpenWhenThePluginGoesLeavesNothingBehind)
{
    // The plugin and its manager go with the request unanswered; the leak checker judges what is left of the promise.
    RpcHelper helper(rpc);
    const auto future = helper.SendRpc<Note>(5, Note());
    future.OnFailed(Unowned([](const Failure&) { FAIL() << "nothing answers it"; }));
    EXPECT_FALSE(future.IsCompleted());
}

TEST_F(RpcTest, ASendAfterThePluginStoppedIsNotSentAndIsNoError)
{
    // As a screen that closes at the quit may ask; the stopped native side would refuse it.
    plugin.Destroy();
    // Would turn a send that still reached the native side into a logged error, as in
    // SendsThatCannotLeave.
    native.result = ApiError::PluginNotReady;
    EXPECT_EQ(rpc.Send({Request(1), Request(2)}, 1, 1), 0);
    EXPECT_THAT(native.batches, IsEmpty());
    EXPECT_THAT(Outcomes(), IsEmpty());
    EXPECT_THAT(Errors(), IsEmpty());
}

using RpcThreads = RpcTest;

TEST_F(RpcThreads, CancelRacesReply)
{
    constexpr size_t ROUNDS = 200;
    constexpr size_t BATCHES_PER_ROUND = 100;
    const size_t handlesBefore = PluginUtils::LiveHandleCount();
    // Each round meets twice: once when the batches are ready and once when both threads are done
    // with them. In between the list is read by both and changed by neither, so it needs no lock.
    std::barrier meeting(2);
    const std::jthread replier([&] {
        for (size_t round = 0; round < ROUNDS; ++round) {
            meeting.arrive_and_wait();
            for (const auto& batch : native.batches) {
                native.Reply(batch, RpcStatus::Success);
                QxEntryPoints::DeleteCallbackImpl(batch.handle);
            }
            meeting.arrive_and_wait();
        }
    });

    std::vector<int> runs(ROUNDS * BATCHES_PER_ROUND);
    for (size_t round = 0; round < ROUNDS; ++round) {
        native.batches.clear();
        for (size_t i = round * BATCHES_PER_ROUND; i < (round + 1) * BATCHES_PER_ROUND; ++i)
            rpc.Send(rpc.CreateActionRequest(1, Note(), Unowned([&runs, i](const ResponseFuture&) { ++runs[i]; })), 1,
                     1);
        meeting.arrive_and_wait();
        // From the other end, so that the two threads cross. Odd batches are left to their replies.
        for (const auto& batch : native.batches | std::views::reverse) {
            if (batch.rpcId % 2 == 0)
                rpc.Cancel(batch.rpcId);
            // Draining between cancellations mixes delivery into the race; the continuations run
            // on this thread alone, so `runs` needs no lock.
            Drain();
        }
        meeting.arrive_and_wait();
    }
    Drain();
    // Batch i has id i + 1, so an odd i has an even id and may have been cancelled, which allows 0
    // runs. The others must run exactly once.
    for (size_t i = 0; i < runs.size(); ++i)
        ASSERT_TRUE(runs[i] == 1 || (runs[i] == 0 && i % 2 == 1))
            << "batch " << i + 1 << " ran " << runs[i] << " times";
    EXPECT_EQ(PluginUtils::LiveHandleCount(), handlesBefore);
}

} // namespace
} // namespace Veltrix::Quarnix
