#include "protocol/localstory/LocalStory.h"
#include "core/rpc/ServerTime.h"
#include "map/regions/localstories/LocalStoryNPCManager.h"
#include "tests/map/regions/ServerClock.h"

#include <gtest/gtest.h>

namespace Tavro {
namespace {

using Corvane::SharedProtos::LocalStory::ClientLocalStoryInfoProto;
using Corvane::SharedProtos::LocalStory::LocalStory;

const DateTime NOON = DateTime(2026, 6, 1, 12, 0, 0);

/// A story from noon for an hour.
LocalStoryInfo Story(int64_t thread = 0, bool completed = false)
{
    const ClientLocalStoryInfoProto proto{.LocalStoryId = (int64_t(5) << 32) | 9,
                                          .LocalStoryStartMs = NOON.ToUnixMilliseconds(),
                                          .LocalStoryEndMs = NOON.AddHours(1).ToUnixMilliseconds(),
                                          .LocalStoryType = LocalStory::LOCAL_STORY_TORVIK_QUEST,
                                          .Completed = completed,
                                          .ContactThreadId = thread};
    return LocalStoryInfo(proto, "region", {});
}

TEST(LocalStoryTest, OnlyTheServersTwoKindsOfStoryAreKnown)
{
    EXPECT_EQ(LocalStoryInfo::ToLocalStoryType(LocalStory::LOCAL_STORY_TORVIK_QUEST), LocalStoryType::TorvikQuest);
    EXPECT_EQ(LocalStoryInfo::ToLocalStoryType(LocalStory::LOCAL_STORY_DROPSHIP_RAID), LocalStoryType::Dropship);
    EXPECT_EQ(LocalStoryInfo::ToLocalStoryType(LocalStory(7)), LocalStoryType::Unset);
}

TEST(LocalStoryTest, AStoryStandsFromItsStartUntilItsEndUnlessCompleted)
{
    struct Case {
        DateTime now;
        bool completed;
        bool isValid;
    };
    for (const Case& row : {Case{NOON, false, true}, Case{NOON.AddSeconds(-1), false, false},
                            Case{NOON.AddHours(1), false, false}, Case{NOON.AddMinutes(30), true, false}}) {
        const ServerClock clock(row.now);
        EXPECT_EQ(Story(0, row.completed).IsSpawnValid(), row.isValid) << row.now.ToUnixMilliseconds();
    }
}

TEST(LocalStoryTest, AStoryIsNamedByItsIdsHashAndHasAThreadOnlyOnceStarted)
{
    EXPECT_EQ(Story().GetHashCode(), 5 ^ 9);
    EXPECT_FALSE(Story(0).ContactThreadID);
    EXPECT_EQ(Story(12).ContactThreadID, 12);
}

} // namespace
} // namespace Tavro
