/*
 * Checks how tutorial messages from the server become the client's own types: completion times,
 * tutorial numbers and reply statuses. The tests build the messages directly and need no engine,
 * container or server.
 */
#include "account/api/ftue/PlayerTutorial.h"
#include "protocol/tutorial/TutorialRpc.h"

#include <gtest/gtest.h>

namespace Tavro {
namespace {

using Protos::Tutorial::CompleteTutorialOutProto;
using Protos::Tutorial::Tutorial;
using Protos::Tutorial::TutorialProto;
using ResultStatus = CompletePlayerTutorialResultStatus;

TEST(PlayerTutorialTest, ACompletionTimeOfOneOrMoreMeansCompleted)
{
    // Zero and negative times both count as not completed, so neither may yield a completion date.
    EXPECT_FALSE(PlayerTutorial(TutorialProto{.Tutorial = Tutorial(3), .CompletionMs = 0}).Completed());
    EXPECT_FALSE(PlayerTutorial(TutorialProto{.Tutorial = Tutorial(3), .CompletionMs = -5}).Completed());

    const PlayerTutorial done(TutorialProto{.Tutorial = Tutorial(16), .CompletionMs = 1'700'000'000'123});
    EXPECT_EQ(done.Type, PlayerTutorialType::Birthdate);
    ASSERT_TRUE(done.Completed());
    // The trailing 123 shows that the milliseconds are not rounded away to whole seconds.
    EXPECT_EQ(done.CompletedAt->ToUnixMilliseconds(), 1'700'000'000'123);
    // One millisecond is the smallest time that counts, and the tutorial's number plays no part in
    // it.
    EXPECT_TRUE(PlayerTutorial(TutorialProto{.CompletionMs = 1}).Completed());
}

TEST(PlayerTutorialTest, NumbersPassUnchangedBothWays)
{
    // The casts accept numbers whether or not an enumerator names them, and each must come out as
    // itself, 77 as 77, with no fallback value.
    for (const int number : {0, 24, 100, 111, 154, 205, 77, 999}) {
        EXPECT_EQ(int(ToParsed(Tutorial(number))), number);
        EXPECT_EQ(int(ToRaw(PlayerTutorialType(number))), number);
    }
}

TEST(PlayerTutorialTest, OnlyTheKnownReplyStatusesAreKept)
{
    using Wire = CompleteTutorialOutProto::Types::Status;
    // Unlike tutorial numbers, statuses outside 0 to 3 fall back: 4 and 9 both become None.
    const std::pair<int, ResultStatus> cases[] = {
        {0, ResultStatus::None},
        {1, ResultStatus::Success},
        {2, ResultStatus::InvalidTutorial},
        {3, ResultStatus::AlreadyCompleted},
        {4, ResultStatus::None},
        {9, ResultStatus::None},
    };
    for (const auto& [wire, status] : cases)
        EXPECT_EQ(CompletePlayerTutorialResult(CompleteTutorialOutProto{.Status = Wire(wire)}).Status, status) << wire;

    const CompletePlayerTutorialResult withTutorial(CompleteTutorialOutProto{
        .Status = Wire::SUCCESS, .CompletedTutorial = TutorialProto{.Tutorial = Tutorial(2), .CompletionMs = 10}});
    ASSERT_TRUE(withTutorial.Tutorial);
    EXPECT_EQ(withTutorial.Tutorial->Type, PlayerTutorialType::Map);
    // A reply without a tutorial leaves the field empty instead of holding a default one.
    EXPECT_FALSE(CompletePlayerTutorialResult(CompleteTutorialOutProto{.Status = Wire::SUCCESS}).Tutorial);
}

} // namespace
} // namespace Tavro
