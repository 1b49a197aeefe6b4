/*
 * Checks promises and receipts that call back directly and may be completed repeatedly. Callbacks
 * append letters or error texts to the shared calls string, so one comparison shows which ran, how
 * often and in what order. Tests register callbacks, complete or fail the promise, and then read
 * the string.
 */
#include "foundation/callback_promises/Promise.h"
#include "foundation/callback_promises/Receipt.h"
#include "tests/support/EngineTest.h"

namespace Veltrix::Promises {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

class CallbackPromisesTest : public EngineTest {
protected:
    Callback<> Mark(char letter)
    {
        return Unowned([this, letter] { calls += letter; });
    }

    ErrorHandler Append()
    {
        return Unowned([this](const std::string& text) { calls += text; });
    }

    std::string calls;
};

using CallbackPromisesThreads = CallbackPromisesTest;

TEST_F(CallbackPromisesTest, EveryOutcomeRunsItsCallbacksButFinallyRunsOnce)
{
    const Promise<> inner, promise;
    inner.Error(promise.ErrorForwarder());
    // Traced: the forwarded error gives "1f", Complete adds "t", the second error "2". The late
    // Then and Error run at once and add "u2", and the last Complete runs both Then callbacks,
    // "tu". Finally has had its one run.
    promise.Finally(Mark('f')).Then(Mark('t')).Error(Append());

    inner.Error("1");
    promise.Complete();
    promise.Error("2");
    promise.Then(Mark('u')).Error(Append());
    promise.Complete();

    EXPECT_EQ(calls, "1ft2u2tu");
    EXPECT_THROW(promise.Then({}), ArgumentError);
}

TEST_F(CallbackPromisesTest, FaultStopsItsOwnListAndIsRaisedAtTheEnd)
{
    const Promise<std::string> typed;
    // The throw skips '!' but not the callbacks before it, and the original error travels nested
    // in the one raised.
    typed.Then(Append()).Then(Mark('a')).Then([] { throw IoError("inner"); }).Then(Mark('!'));
    try {
        typed.Complete("v");
        ADD_FAILURE();
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), "Promise<T>.Then threw an exception");
        EXPECT_THROW(std::rethrow_if_nested(error), IoError);
    }
    EXPECT_EQ(calls, "av");

    const Promise<> plain;
    // Finally still runs after Then has thrown, and its fault is the one reported, even though it
    // throws a plain int.
    plain.Then([] { throw Error("then"); }).Finally([] { throw 7; });
    EXPECT_THAT([&] { plain.Complete(); }, ThrowsMessage<Error>(StrEq("Promise.Finally threw an exception")));
}

TEST_F(CallbackPromisesTest, BecomesATask)
{
    const Promise<int> succeeding;
    const Promise<> failing;
    const Task<int> task = succeeding.ToTask();
    succeeding.Complete(3);
    failing.Error("refused");

    EXPECT_EQ(task.Result(), 3);
    EXPECT_THAT([&] { failing.ToTask().Result(); }, ThrowsMessage<Error>(StrEq("refused")));
}

TEST_F(CallbackPromisesTest, ReceiptRunsItsCallbackEveryTime)
{
    static_assert(std::is_abstract_v<IReceipt>, "a receipt's user sees only the interface");
    const Receipt receipt(Mark('a'));
    const IReceipt& held = receipt;
    held.Complete();
    receipt.Complete();
    // Must come before the completion below: Empty() hands out one shared receipt, which stays
    // completed.
    EXPECT_FALSE(Receipt::Empty().Completed());
    Receipt::Empty().Complete();

    EXPECT_EQ(calls, "aa");
    EXPECT_TRUE(receipt.Completed());
    EXPECT_TRUE(Receipt::Empty().Completed());
    EXPECT_THROW(Receipt{Callback<>()}, ArgumentError);
}

TEST_F(CallbackPromisesThreads, WrongThreadIsReportedAndGoesOn)
{
    ThreadChecker::InvokedFromWrongThread() = Mark('w');
    const Promise<> promise;
    promise.Then(Mark('t'));

    // Joining ends the other thread before calls is read; the report 'w' precedes the callback.
    std::thread([&] { promise.Complete(); }).join();

    EXPECT_EQ(calls, "wt");
}

} // namespace
} // namespace Veltrix::Promises
