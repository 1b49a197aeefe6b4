/*
 * Checks pooled promises and futures, whose handles may outlive their use. A promise completes its
 * futures one after another, and handlers leave letters in calls to show their order. Once
 * completed and disposed, the objects go back to a pool, which the active counts reveal; old
 * handles must then have no effect on the next user. Further tests cover cancelling, combining
 * futures, awaiting them and receipts.
 */
#include "foundation/promises/PromiseUtil.h"
#include "foundation/promises/Receipt.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PlatformLog.h"

namespace Veltrix::Platform::Promises {
namespace {

using namespace PromisePoolUsageTracker;
using testing::HasSubstr;
using testing::ThrowsMessage;

class PromisesTest : public EngineTest {
protected:
    // Accepts any arguments, so the same marker serves success, failure, completion and cancel
    // handlers.
    auto Mark(char letter)
    {
        return Unowned([this, letter](const auto&...) { calls += letter; });
    }

    std::string calls;
};

TEST_F(PromisesTest, OutcomeHandlersRunBeforeCompletionHandlersOneFutureAtATime)
{
    Future<int> first;
    const auto promise = Promise<int>::Create(first);
    const IFuture second = first.Clone();
    second.OnSucceeded(Mark('d'));
    // The first future runs its outcome handlers "ab", then its completion handler "c". The
    // clone's "d" follows, although it was registered earlier. Handlers added after completion run
    // at once, in the order they are added: "ef".
    first.OnCompleted(Mark('c')).OnSucceeded(Mark('a')).OnFailed(Mark('!')).OnSucceeded(Mark('b'));

    promise.CompleteSucceeded(7);
    promise.CompleteFailed(Error("late"));
    first.OnCompleted(Mark('e')).OnSucceeded(Mark('f')).OnFailed(Mark('!'));

    EXPECT_EQ(calls, "abcdef");
    EXPECT_EQ(first.Clone().SucceededValue(), 7);
    EXPECT_THAT([&] { promise.CreateFuture(); },
                ThrowsMessage<InvalidOperationError>(HasSubstr("Called Promise<T>.CreateFuture after completion.")));
}

TEST_F(PromisesTest, EveryFutureGetsTheSameFailureAndWarns)
{
    CapturePlatformLog();
    Future<> first;
    const auto promise = Promise<>::Create(first);
    const Future<> second = promise.CreateFuture().OnSucceeded(Mark('!')).OnFailed(Mark('a'));

    promise.CompleteFailed(IoError("no route"));

    EXPECT_EQ(calls, "a");
    EXPECT_TRUE(first.FailedException().As<IoError>());
    EXPECT_EQ(first.FailedException(), second.FailedException());
    // One warning for each future, including the first, which has no failure handler.
    EXPECT_EQ(TakeLog(LogLevel::Warning, "Platform promise failed with exception: no route"), 2);
}

TEST_F(PromisesTest, DisposedFutureKeepsItsHandlersAndThenReturnsToThePool)
{
    Future<int> future;
    const auto promise = Promise<int>::Create(future);
    // Disposing a waiting future keeps the handler it has, refuses new ones and leaves it active
    // until the promise completes.
    future.OnSucceeded(Mark('a')).Dispose();
    future.OnSucceeded(Mark('!'));
    EXPECT_EQ(FutureActiveCount(), 1);

    promise.CompleteSucceeded(1);
    // A second Dispose must not return the future to the pool again; the counts below would show
    // it.
    future.Dispose();

    EXPECT_EQ(calls, "a");
    EXPECT_EQ(FutureActiveCount(), 0);
    EXPECT_EQ(PromiseActiveCount(), 0);
}

TEST_F(PromisesTest, HandlerThatRunsAtOnceMayDisposeAndForgetItsFuture)
{
    auto future = PromiseUtil::GetSucceededFuture(std::string(40, 'x'));
    future
        .OnSucceeded(Unowned([&](const std::string& value) {
            // Empties the variable and disposes the future while its handler is running. The value
            // is read afterwards, so it has to outlive both; its 40 characters exceed the usual
            // in-place string buffer, which makes a dangling reference more likely to show.
            std::exchange(future, {}).Dispose();
            calls = value;
        }))
        .OnCompleted(Mark('!'));
    EXPECT_EQ(calls, std::string(40, 'x'));
}

TEST_F(PromisesTest, StaleHandlesNeverReachTheNextUser)
{
    CancellableFuture<int> staleFuture, future;
    const auto stalePromise = CancellablePromise<int>::Create(staleFuture);
    stalePromise.CompleteSucceeded(1);
    staleFuture.Dispose();
    // Created after the first pair went back to the pool, so it may well reuse the same objects
    // that the stale handles point to.
    const auto promise = CancellablePromise<int>::Create(future);

    stalePromise.CompleteCancelled();
    staleFuture.RequestCancel();
    staleFuture.OnCompleted(Mark('!')).Dispose();

    EXPECT_FALSE(promise.IsCancelRequested());
    future.OnSucceeded(Mark('a'));
    promise.CompleteSucceeded(2);
    EXPECT_EQ(calls, "a");
    // A stale handle reads a default value, neither its old 1 nor the new user's 2.
    EXPECT_EQ(staleFuture.SucceededValue(), 0);
}

TEST_F(PromisesTest, HandlerThatCompletesItsOwnPromisePoolsItOnce)
{
    Future<int> first, other;
    const auto promise = Promise<int>::Create(first);
    const auto second = first.Clone();
    // Completes the promise again from inside its own completion. The outer value 1 must still
    // reach the second future.
    first.OnCompleted(Unowned([&] { promise.CompleteSucceeded(2); }));

    promise.CompleteSucceeded(1);

    EXPECT_EQ(second.SucceededValue(), 1);
    EXPECT_EQ(PromiseActiveCount(), 0);
    // Had the promise been pooled twice, these two calls would receive the same object.
    EXPECT_NE(Promise<int>::Create(first), Promise<int>::Create(other));
}

TEST_F(PromisesTest, ThrowingHandlerReachesTheProducerAndLeavesLaterFuturesWaiting)
{
    Future<> first;
    const auto promise = Promise<>::Create(first);
    const auto second = first.Clone();
    first.OnSucceeded([] { throw Error("handler"); });

    EXPECT_THROW(promise.CompleteSucceeded(), Error);
    // The throw ends the round before the second future's turn, and the promise remains open, so
    // completing it again reaches the one still waiting.
    EXPECT_FALSE(second.IsCompleted());
    promise.CompleteSucceeded();
    EXPECT_TRUE(second.IsCompleted());
}

TEST_F(PromisesTest, OnlyTheFirstCancelRequestCountsAndCompletesNothing)
{
    CancellableFuture<int> future;
    const auto promise = CancellablePromise<int>::Create(future);
    promise.OnCancelRequested(Mark('a'));

    future.RequestCancel();
    future.Clone().RequestCancel();
    // The request has already been made, so this handler runs at once. The repeated request
    // through the clone did not run 'a' again.
    promise.OnCancelRequested(Mark('b'));
    promise.CompleteSucceeded(3);

    EXPECT_EQ(calls, "ab");
    EXPECT_EQ(future.SucceededValue(), 3);
}

TEST_F(PromisesTest, CancellingDoesNotRunTheHandlersOfARetryThatReusesThePromise)
{
    CapturePlatformLog();
    CancellableFuture<int> future, retry;
    const auto promise = CancellablePromise<int>::Create(future);
    promise.OnCancelRequested(Unowned([&] {
        // Completing here can free the promise for the pool, so the retry may get the same object
        // while RequestCancel is still working on it. The retry's handler must not be taken for
        // one of the old ones.
        promise.CompleteCancelled();
        CancellablePromise<int>::Create(retry).OnCancelRequested(Mark('!'));
    }));

    future.RequestCancel();

    EXPECT_EQ(calls, "");
    EXPECT_TRUE(future.FailedException().As<PromiseCancelledException>());
    EXPECT_EQ(TakeLog(LogLevel::Warning, "Platform promise was force cancelled with exception"), 1);
}

TEST_F(PromisesTest, WhenAllWaitsForTheLastInput)
{
    Future<int> typed;
    Future<> plain;
    const auto typedPromise = Promise<int>::Create(typed);
    const auto plainPromise = Promise<>::Create(plain);
    std::shared_ptr<PromiseUtil::ReferenceWrapper<int>> number;
    const IFuture all =
        PromiseUtil::WhenAllThenDisposeParams({PromiseUtil::AsUntypedFutureThenDisposeParams(typed, number), plain});
    // Disposed right after registration, yet the handler runs once both inputs are done; number
    // holds the typed result by then.
    all.OnSucceeded(Unowned([&] { calls = std::to_string(number->Value); })).Dispose();

    plainPromise.CompleteSucceeded();
    EXPECT_EQ(calls, "");
    typedPromise.CompleteSucceeded(5);

    EXPECT_EQ(calls, "5");
    EXPECT_EQ(FutureActiveCount(), 0);
    EXPECT_TRUE(PromiseUtil::WhenAll({}).IsCompleted());
}

TEST_F(PromisesTest, WhenAllSumsUpFailures)
{
    using namespace PromiseUtil;
    const IFuture broken = GetFailedFuture<int>(IoError("broken"));
    const IFuture cancelled = GetFailedFuture(PromiseCancelledException());

    // A lone failure is passed on as it is. If the inputs were all cancelled the result counts as
    // cancelled, and a mixture becomes an aggregate in input order.
    EXPECT_EQ(WhenAll({GetSucceededFuture(), broken}).FailedException(), broken.FailedException());
    EXPECT_TRUE(WhenAll({cancelled, cancelled}).FailedException().As<PromiseCancelledException>());
    const Failure mixed = WhenAll({cancelled, broken}).FailedException();
    ASSERT_TRUE(mixed.As<AggregateException>());
    EXPECT_EQ(mixed.As<AggregateException>()->InnerExceptions,
              (std::vector{cancelled.FailedException(), broken.FailedException()}));
}

Task<int> Doubled(Future<int> future)
{
    // Awaits a finished future first, so both the ready and the waiting case are covered.
    co_await PromiseUtil::GetSucceededFuture();
    co_return 2 * co_await future;
}

TEST_F(PromisesTest, FuturesCanBeAwaited)
{
    Future<int> future;
    const auto promise = Promise<int>::Create(future);
    const Task<int> task = Doubled(future);
    promise.CompleteSucceeded(4);
    RunFrames();

    EXPECT_EQ(task.Result(), 8);
    EXPECT_THROW(Doubled(PromiseUtil::GetFailedFuture<int>(IoError("broken"))).Result(), IoError);
}

TEST_F(PromisesTest, ReceiptRunsItsOwnCleanUpOnce)
{
    Receipt first;
    first = Receipt::Create(Unowned([&] {
        calls += 'a';
        // The clean-up completes its own receipt, which must not start it a second time.
        first.Complete();
    }));
    static_assert(std::is_abstract_v<IReceipt>);
    const IReceipt& held = first;
    held.Complete();
    const Receipt second = Receipt::Create([] { throw Error("clean-up"); });
    // The second receipt may have taken over the first one's pooled object; if this stale call
    // reached it, its clean-up would throw here.
    first.Complete();

    EXPECT_EQ(calls, "a");
    EXPECT_TRUE(first.Completed());
    EXPECT_THROW(second.Complete(), Error);
    EXPECT_FALSE(second.Completed());
    // A clean-up that throws leaves its receipt uncompleted and therefore still active.
    EXPECT_EQ(ReceiptActiveCount(), 1);
}

} // namespace
} // namespace Veltrix::Platform::Promises
