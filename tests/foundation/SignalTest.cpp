/*
 * Checks how one signal calls its commands and listeners, and how a manager keeps a signal for a
 * key. A string or a sum collects what was really called. Exceptions thrown inside a dispatch do
 * not reach the caller but end up in the error log, so the tests count log entries; misuse of a
 * key does throw.
 */
#include "foundation/tarrow/signals/SignalManager.h"
#include "tests/support/EngineTest.h"

namespace Tarrow {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using DelegateSignalTest = EngineTest;

struct Hearer : virtual Object {
    void Hear(int value) { sum += value; }
    int sum = 0;
};

struct AppendC : ICommand<std::string&> {
    void Execute(std::string& calls) override { calls += 'c'; }
};

// Derives from AppendC to show that RemoveCommand<AppendC>() takes derived commands too: this
// error is logged for the first dispatch and not for the second.
struct Faulty : AppendC {
    void Execute(std::string&) override { throw Error("bad command"); }
};

TEST_F(DelegateSignalTest, CommandsRunFirstAndFaultsStopNothing)
{
    Signal<std::string&> signal;
    signal.AddListener([](std::string&) { throw Error("bad listener"); });
    signal.AddListener({});
    signal.AddListener([](std::string&) { throw 7; });
    signal.AddListener([](std::string& calls) { calls += 'l'; });
    signal.AddCommand<Faulty>();
    signal.AddCommand(nullptr);
    signal.AddCommand<AppendC>();

    std::string calls;
    signal.Dispatch(calls);
    signal.RemoveCommand<AppendC>();
    signal.Dispatch(calls);

    // The first dispatch adds "cl", although the listener was added before the command; the second
    // has lost the command and adds "l".
    EXPECT_EQ(calls, "cll");
    EXPECT_EQ(TakeErrors("'bad command' when executing command"), 1);
    EXPECT_EQ(TakeErrors("'bad listener' when invoking method 'added at SignalTest.cpp"), 2);
    EXPECT_EQ(TakeErrors("'An exception of unknown type' when invoking method"), 2);
    EXPECT_EQ(TakeErrors("null command listener when dipatching"), 2);
    EXPECT_EQ(TakeErrors("null action listener when dipatching"), 2);
}

TEST_F(DelegateSignalTest, ListenersComeAndGoDuringADispatch)
{
    Signal<int> signal;
    Hearer twice, gone, late;
    signal.AddListener({&twice, &Hearer::Hear});
    signal.AddListener({&twice, &Hearer::Hear});
    // Takes away one of the two equal entries, which leaves a sum of 1.
    signal.RemoveListener({&twice, &Hearer::Hear});
    // Runs before the turn of gone, which therefore hears nothing, while late joins in the middle
    // of the dispatch and still hears its value.
    signal.AddListener(Unowned([&](int) {
        gone.EndLifetime();
        signal.AddListener({&late, &Hearer::Hear});
    }));
    signal.AddListener({&gone, &Hearer::Hear});

    signal.Dispatch(1);

    EXPECT_EQ(std::tuple(twice.sum, gone.sum, late.sum), std::tuple(1, 0, 1));
}

TEST_F(DelegateSignalTest, FirstListenerFixesTheArgumentsOfAKey)
{
    SignalManager<std::string> manager;
    Hearer hearer;
    // A dispatch to a key without listeners does nothing and does not fix its arguments, or adding
    // the int listener next would throw.
    manager.Dispatch("score");
    manager.AddListener<int>("score", {&hearer, &Hearer::Hear});
    manager.Dispatch("score", 2);
    manager.RemoveListener<int>("score", {&hearer, &Hearer::Hear});
    manager.Dispatch("score", 2);

    EXPECT_EQ(hearer.sum, 2);
    // The key still expects one int, although its last listener has been removed.
    EXPECT_THAT([&] { manager.Dispatch("score"); },
                ThrowsMessage<InvalidOperationError>(HasSubstr("dispatch signal score (0 arguments given, ")));
    EXPECT_THAT([&] { manager.Dispatch("score", 1, 2.f); },
                ThrowsMessage<InvalidOperationError>(HasSubstr("(int, float given, ")));
    EXPECT_THROW(manager.AddListener("score", [] {}), InvalidOperationError);
}

} // namespace
} // namespace Tarrow
