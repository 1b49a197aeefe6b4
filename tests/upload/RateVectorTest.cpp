/*
 * Runs the rate list of the sandbox's upload library through its editing, copying and enumerating
 * operations. The elements are application rates that count their steps, so a test learns which
 * rate sits at an index by processing the element and looking for the counter that moved. Tests
 * compare the order as a string of letters and failures by their exact message. The fixture owns
 * the rates; a list only refers to them.
 */
#include "tests/support/EngineTest.h"
#include "tests/support/SandboxTest.h"
#include "upload/binding/NativeUpload.h"
#include "upload/binding/Rates.h"

#include <functional>

namespace Drovan {
namespace {

/// A rate of the application that counts the steps it is given, so that a list's element tells which rate it is.
class Counted final : public ApplicationRate {
public:
    void process() override { ++processed; }

    int processed = 0;

private:
    friend class ApplicationRate;
    // Private, so that instances come from ApplicationRate::Make, which reaches the constructor
    // through the friend declaration.
    Counted()
        : ApplicationRate({.process = true})
    {
    }
};

// Turns a throw into its message so that exact texts can be compared. An operation that
// unexpectedly succeeds yields "no error", which then shows up as a mismatch.
std::string ErrorOf(const std::function<void()>& operation)
{
    try {
        operation();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "no error";
}

/// The list of the sandbox's upload library, holding three rates of the application, a, b and c.
class RateVectorTest : public Sandbox::WithSandbox<Di::EngineTest> {
protected:
    // Runs before the base class's destructor, so the rates are disposed while the sandbox still
    // stands.
    ~RateVectorTest() override
    {
        for (const auto& rate : rates)
            rate->Dispose();
    }

    /// Which rate each element is, stepping each one through a plain rate read back from the list.
    std::string Order(const RateVector& list)
    {
        std::string order;
        for (uint32_t index = 0; index < list.Count(); ++index) {
            // The counters keep growing from call to call, so they are noted anew before each
            // element is stepped. For a list c, a the first step moves only rates[2] and adds 'c',
            // the second moves only rates[0] and adds 'a', giving "ca". The same rate twice in a
            // list gives its letter twice.
            std::vector<int> before;
            for (const auto& rate : rates)
                before.push_back(rate->processed);
            list[static_cast<int32_t>(index)]->process();
            for (size_t which = 0; which < rates.size(); ++which)
                if (rates[which]->processed != before[which])
                    order += static_cast<char>('a' + which);
        }
        return order;
    }

    // Must be declared before a, b and c: members are initialized in declaration order, and the
    // references bind to these elements.
    std::vector<std::shared_ptr<Counted>> rates{ApplicationRate::Make<Counted>(), ApplicationRate::Make<Counted>(),
                                                ApplicationRate::Make<Counted>()};
    Rate& a = *rates[0];
    Rate& b = *rates[1];
    Rate& c = *rates[2];
};

TEST_F(RateVectorTest, ListOperationsKeepTheRatesInTheirOrder)
{
    Rate* const initial[] = {&a, &b};
    RateVector list(initial);
    EXPECT_EQ(Order(list), "ab");

    // Each step edits the list the step before it left, so the rows cannot be reordered. Number
    // pairs are a start and a count: Reverse(0, 2) turns "cba" into "bca", and RemoveRange(1, 3)
    // takes "caa" out of "bcaaba" and leaves "bba".
    const struct {
        const char* operation;
        std::function<void(RateVector&)> run;
        const char* order;
    } steps[] = {
        {"Add", [&](RateVector& l) { l.Add(c); }, "abc"},
        {"Insert", [&](RateVector& l) { l.Insert(0, c); }, "cabc"},
        {"RemoveAt", [](RateVector& l) { l.RemoveAt(0); }, "abc"},
        {"Reverse", [](RateVector& l) { l.Reverse(); }, "cba"},
        {"Reverse part", [](RateVector& l) { l.Reverse(0, 2); }, "bca"},
        {"Set", [&](RateVector& l) { l.Set(2, b); }, "bcb"},
        {"SetRange", [&](RateVector& l) { l.SetRange(1, *RateVector::Repeat(a, 2)); }, "baa"},
        {"AddRange", [](RateVector& l) { l.AddRange(*l.GetRange(0, 2)); }, "baaba"},
        {"InsertRange", [&](RateVector& l) { l.InsertRange(1, *RateVector::Repeat(c, 1)); }, "bcaaba"},
        {"RemoveRange", [](RateVector& l) { l.RemoveRange(1, 3); }, "bba"},
    };
    for (const auto& step : steps) {
        step.run(list);
        EXPECT_EQ(Order(list), step.order) << step.operation;
    }

    const RateVector copy(list);
    list.Clear();
    EXPECT_EQ(list.Count(), 0u);
    EXPECT_EQ(Order(copy), "bba") << "a copy keeps references of its own";
}

TEST_F(RateVectorTest, ARefusedOperationRaisesTheLibrarysErrorAndChangesNothing)
{
    Rate* const initial[] = {&a, &b};
    RateVector list(initial);
    // With two elements, Insert may go no further than index 2, and a range starting at 1 may hold
    // one element only.
    const std::function<void()> refused[] = {
        [&] { list.RemoveAt(2); },
        [&] { list.Insert(3, c); },
        [&] { list.GetRange(1, 2); },
        [&] { list.RemoveRange(-1, 1); },
        [&] { list.Reverse(1, 2); },
        [&] { list.Set(5, c); },
        [&] { list.SetRange(1, *RateVector::Repeat(c, 2)); },
        [&] { list[2]; },
    };
    for (const auto& operation : refused)
        EXPECT_THROW(operation(), Native::UploadLibraryError);
    EXPECT_EQ(Order(list), "ab");

    const RateVector roomy(16);
    EXPECT_GE(roomy.Capacity(), 16u);
    const uint32_t capacity = list.Capacity();
    // The list holds two rates, so a capacity of one could not keep them.
    EXPECT_THROW(list.SetCapacity(1), Engine::OutOfRangeError);
    EXPECT_EQ(list.Capacity(), capacity);
    list.SetCapacity(12);
    EXPECT_GE(list.Capacity(), 12u);
}

TEST_F(RateVectorTest, CopiesChecksEverythingBeforeCopyingAnything)
{
    Rate* const initial[] = {&a, &b, &c};
    const RateVector list(initial);
    std::vector<std::unique_ptr<Rate>> shortArray(2);
    EXPECT_EQ(ErrorOf([&] { list.CopyTo(shortArray); }), "Number of elements to copy is too large.");
    EXPECT_EQ(ErrorOf([&] { list.CopyTo(0, shortArray, -1, 1); }), "Value is less than zero (Parameter 'arrayIndex')");
    // Only one element remains from index 2, though the array has room for both.
    EXPECT_EQ(ErrorOf([&] { list.CopyTo(2, shortArray, 0, 2); }), "Number of elements to copy is too large.");
    EXPECT_TRUE(!shortArray[0] && !shortArray[1]);

    // List elements 1 and 2 land in slots 0 and 1, so slot 1 is rate c.
    list.CopyTo(1, shortArray, 0, 2);
    const int before = rates[2]->processed;
    shortArray[1]->process();
    EXPECT_EQ(rates[2]->processed, before + 1) << "the copied element is the list's third rate";
    EXPECT_EQ(list.ToArray().size(), 3u);
}

TEST_F(RateVectorTest, AnEnumeratorStopsOnceTheListChanges)
{
    const RateVector empty;
    RateVectorEnumerator none = empty.GetEnumerator();
    EXPECT_EQ(ErrorOf([&] { none.Current(); }), "Enumeration not started.");
    EXPECT_FALSE(none.MoveNext());
    EXPECT_EQ(ErrorOf([&] { none.Current(); }), "Enumeration finished.");

    Rate* const initial[] = {&a, &b};
    RateVector list(initial);
    RateVectorEnumerator all = list.GetEnumerator();
    int steps = 0;
    while (all.MoveNext()) {
        all.Current().process();
        ++steps;
    }
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(rates[0]->processed + rates[1]->processed, 2);
    EXPECT_EQ(ErrorOf([&] { all.Current(); }), "Enumeration finished.");

    RateVectorEnumerator changed = list.GetEnumerator();
    EXPECT_TRUE(changed.MoveNext());
    // The change comes while the enumerator stands on an element. MoveNext then just returns
    // false, while Current and Reset raise the error.
    list.Add(c);
    EXPECT_FALSE(changed.MoveNext());
    EXPECT_EQ(ErrorOf([&] { changed.Current(); }), "Collection modified.");
    EXPECT_EQ(ErrorOf([&] { changed.Reset(); }), "Collection modified.");
}

} // namespace
} // namespace Drovan
