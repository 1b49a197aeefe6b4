/*
 * Checks a ring buffer and two priority queues by short sequences with known results, and the
 * indexed queue also by a long random run against a sorted map. Misuse is expected to throw, while
 * popping an empty priority queue yields a default value.
 */
#include "engine/base/Random.h"
#include "foundation/tarrow/collections/CircularQueue.h"
#include "foundation/tarrow/collections/IndexedPriorityQueue.h"
#include "foundation/tarrow/collections/PriorityQueue.h"

#include <gmock/gmock.h>

namespace Tarrow {
namespace {

using testing::ElementsAre;

TEST(CircularQueueTest, KeepsTheMostRecentItems)
{
    CircularQueue<int> queue(3);
    for (const int digit : {1, 2, 3, 4})
        queue.Enqueue(digit);
    EXPECT_FALSE(queue.Contains(1));
    EXPECT_EQ(queue.Dequeue(), 2);
    // The queue held 3 and 4 after 1 was pushed out and 2 was taken, so 5 fits without loss.
    queue.Enqueue(5);

    std::array<int, 4> copy{};
    queue.CopyTo(copy, 1);
    EXPECT_THAT(copy, ElementsAre(0, 3, 4, 5));
    // From index 2 the array has two places left for three items.
    EXPECT_THROW(queue.CopyTo(copy, 2), ArgumentError);
}

TEST(CircularQueueTest, RefusesMisuse)
{
    EXPECT_THROW(CircularQueue<int>(0), OutOfRangeError);
    CircularQueue<int> queue(2);
    queue.Enqueue(1);
    auto walk = queue.begin();
    queue.Clear();
    EXPECT_THROW(++walk, InvalidOperationError);
    EXPECT_THROW(queue.Peek(), InvalidOperationError);
}

TEST(PriorityQueueTest, LeastLeavesFirstAndTiesInAFixedOrder)
{
    // Letters are all equal, and come after digits.
    const auto compare = [](char a, char b) { return std::min(a, 'A') - std::min(b, 'A'); };
    const std::tuple<std::string, bool, std::string> cases[] = {
        {"5138276", false, "1235678"}, {"5138276", true, "1235678"}, {"ABC", false, "BAC"},
        {"ABCD", false, "DBAC"},       {"ABC", true, "ABC"},         {"ABCD", true, "ABDC"},
    };
    for (const auto& [pushed, isReadFirst, expected] : cases) {
        PriorityQueue<char> queue(0, compare);
        // A Pop on the empty queue is harmless but changes how ties leave: "ABC" comes out as
        // "ABC" instead of "BAC".
        if (isReadFirst)
            queue.Pop();
        for (const char item : pushed)
            queue.Push(item);
        std::string popped;
        for (; queue.Count() > 0; queue.Pop())
            popped += queue.Top();
        EXPECT_EQ(popped, expected);
        EXPECT_EQ(queue.Top(), 0);
    }
}

TEST(IndexedPriorityQueueTest, AgreesWithASortedMap)
{
    constexpr int SLOTS = 16;
    Random random(5);
    IndexedPriorityQueue<int> queue(SLOTS);
    std::map<int, int> slotsByValue;
    for (int step = 0; step < 2000; ++step) {
        const int slot = random.Range(0, SLOTS);
        // Makes values unique across slots, as the map is keyed by value: slot 3 with a draw of 2
        // gives 2 * 16 + 3 = 35, and 35 % 16 leads back to 3.
        const int value = random.Range(0, 100) * SLOTS + slot;
        // A non-zero count means that the slot is occupied and must be changed through Set or the
        // index; Insert would throw.
        if (std::erase_if(slotsByValue, [&](const auto& entry) { return entry.second == slot; })) {
            if (step % 2 == 0)
                queue.Set(slot, value);
            else
                queue[slot] = value;
        } else
            queue.Insert(slot, value);
        slotsByValue[value] = slot;
        // Taking the least from both sides also frees its slot, so that later steps insert there
        // again.
        if (step % 3 == 0)
            ASSERT_EQ(queue.Pop(), slotsByValue.extract(slotsByValue.begin()).key());
    }
}

TEST(IndexedPriorityQueueTest, RefusesMisuse)
{
    IndexedPriorityQueue<int> queue(2);
    queue.Insert(1, 10);
    EXPECT_THROW(queue.Insert(1, 5), InvalidOperationError);
    EXPECT_THROW(queue.Insert(2, 5), OutOfRangeError);
    EXPECT_THROW(queue.Set(0, 5), InvalidOperationError);
    queue.Clear();
    EXPECT_EQ(queue.Pop(), 0);
    // Clear empties the order but leaves the slot's stored value readable.
    EXPECT_EQ(queue[1], 10);
}

} // namespace
} // namespace Tarrow
