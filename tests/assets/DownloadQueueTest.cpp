/*
 * Checks the order in which a download queue hands out its records: by ascending priority, and by
 * arrival among equals. Names() reads that order without taking anything out, so a test can
 * compare it before it drains the queue.
 */
#include "assets/api/delivery/AssetBundleDownloadQueue.h"
#include "tests/support/EngineTest.h"

namespace Tavro {
namespace {

using testing::ElementsAre;

class DownloadQueue : public EngineTest {
protected:
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const AssetBundleCacheData& record : queue.Records())
            names.push_back(record.Name);
        return names;
    }

    AssetBundleDownloadQueue queue;
};

TEST_F(DownloadQueue, ServesSmallerPrioritiesFirstAndEqualOnesInTurn)
{
    for (const auto& [name, priority] : {std::pair{"five", 5}, {"one", 1}, {"five again", 5}, {"zero", 0}})
        queue.Enqueue({name, "url"}, priority);
    EXPECT_THAT(Names(), ElementsAre("zero", "one", "five", "five again"));
    EXPECT_EQ(queue.Count(), 4);

    // A name may be queued twice. With 2 the new record stands between "one" and the older "five",
    // and the update that follows moves just one of the two to the front.
    queue.Enqueue({"five", "url"}, 2);
    EXPECT_TRUE(queue.TryUpdatePriority("five", INT32_MIN));
    EXPECT_TRUE(queue.TryUpdatePriority("five again", INT32_MIN));
    EXPECT_FALSE(queue.TryUpdatePriority("unknown", INT32_MIN));
    EXPECT_THAT(Names(), ElementsAre("five", "five again", "zero", "one", "five"));

    for (const char* name : {"five", "five again", "zero", "one", "five"})
        EXPECT_EQ(queue.Dequeue().Name, name);
    // Caught by hand because the message is compared too, not just the type.
    try {
        queue.Dequeue();
        ADD_FAILURE() << "An empty queue gave a record";
    } catch (const InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "Dequeue failed: The queue is empty");
    }
}

} // namespace
} // namespace Tavro
