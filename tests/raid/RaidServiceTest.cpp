/*
 * Checks what the raid service hands its callers, logs and shows as toasts when the server answers
 * with failures or incomplete data. Each request goes through the real service to the sandbox
 * server; StartWith replaces the server's answer to START_RAID, while the details and rewards test
 * uses the server's own replies. Ask turns the callback style into a returned result by running
 * until the answer has come.
 */
#include "protocol/core/Rpc.h"
#include "protocol/raid/RaidRpc.h"
#include "raid/service/RaidServiceResults.h"
#include "tests/raid/RaidTest.h"

namespace Tavro {
namespace {

namespace Raid = Protos::Raid;
using Method = Protos::Method;
using StartStatus = Raid::StartRaidOutProto_Result;

class RaidServiceTest : public RaidTest {
protected:
    RaidServiceTest() { m_service = Resolve<IRaidService>(); }

    template <class Result, class Operation>
    Result Ask(Operation operation)
    {
        std::optional<Result> answer;
        operation(Callback<void(const Result&)>(Unowned([&](const Result& result) { answer = result; })));
        EXPECT_TRUE(RunUntil([&] { return answer.has_value(); }));
        // If no answer came, the wait above has already failed the test; a result with a zero
        // status is returned so that the caller's checks can still run.
        return answer.value_or(Result(typename Result::ResultType{}));
    }

    StartRaidResult StartWith(Raid::StartRaidOutProto reply)
    {
        // The reply is captured by value because the handler stays with the server after this
        // function has returned.
        GetServer().On<Method::START_RAID>([reply](Sandbox::Call&, const Raid::StartRaidProto&) { return reply; });
        const MapRaidData raid = HomeRaid();
        return Ask<StartRaidResult>([&](auto callback) {
            // The lobby ID and the combat template ID are arbitrary; the test looks for the same
            // values in the request the server received.
            m_service->StartRaid(LobbyID{{4, 0, 7}}, raid.RegionInfo.ID, raid.RegionInfo.Coordinates, "COMBAT_X",
                                 std::move(callback));
        });
    }

    Ref<IRaidService> m_service;
};

TEST_F(RaidServiceTest, StartFailuresThatAPlayerCanMendShowAToastAndEveryFailureIsLogged)
{
    struct Case {
        StartStatus status;
        const char* toast; ///< None for a failure that only the log tells.
        const char* log;
    };
    const Case cases[] = {
        {StartStatus::ERROR_RAID_CLOSING, "Raid is closing!", "ERROR_RAID_CLOSING"},
        {StartStatus::ERROR_PASS_REQUIRED, "Buy a Raid Pass!", "ERROR_PASS_REQUIRED"},
        {StartStatus::ERROR_REGION_NOT_REVEALED, "Reveal this Region first!", "ERROR_REGION_NOT_REVEALED"},
        {StartStatus::ERROR_RAID_EXPIRED, nullptr, "StartRaid Failed: ERROR_RAID_EXPIRED"},
    };
    for (const Case& c : cases) {
        // The recorder keeps toasts from earlier cases, so it is emptied to count this case's
        // alone.
        m_toasts->clear();
        const StartRaidResult result = StartWith({.Result = c.status});
        EXPECT_FALSE(result.DidSucceed());
        EXPECT_EQ(result.Result, c.status);
        // Exactly one matching error is expected for every status, with or without a toast.
        EXPECT_EQ(TakeErrors(c.log), 1) << c.log;
        // ASSERT rather than EXPECT, since the lines below index the first toast.
        ASSERT_EQ(m_toasts->size(), c.toast ? 1u : 0u) << c.log;
        if (c.toast) {
            EXPECT_EQ((*m_toasts)[0].Message, c.toast);
            EXPECT_EQ((*m_toasts)[0].Type, UIToastType::Error);
            EXPECT_FALSE((*m_toasts)[0].ShowDuringFTUE);
        }
    }
    // Looks at the newest request, the one from the last case, to check that the arguments were
    // passed on unchanged.
    const auto sent = GetServer().Received<Method::START_RAID>().back();
    EXPECT_EQ(sent.LobbyId, (std::vector<int32_t>{4, 0, 7}));
    EXPECT_EQ(sent.CombatCharacterTemplateId, "COMBAT_X");

    // The reply reports success and has the raid info but no metadata, so the service must leave
    // RaidMetadata empty rather than build half a raid.
    const StartRaidResult halfRaid =
        StartWith({.Result = StartStatus::SUCCESS, .RaidInfo = Raid::ClientRaidInfoProto{}});
    EXPECT_TRUE(halfRaid.DidSucceed());
    EXPECT_FALSE(halfRaid.RaidMetadata) << "a raid needs both its parts";
}

TEST_F(RaidServiceTest, DetailsAndRewardsAreHandedOnEvenWhenTheyFail)
{
    const MapRaidData raid = HomeRaid();
    const GetRaidDetailsResult details = Ask<GetRaidDetailsResult>([&](auto callback) {
        // One past the home raid's ID does not match the region's raid, which draws the server's
        // own error instead of a scripted one.
        m_service->GetRaidDetails(raid.ID + 1, raid.RegionInfo.ID, raid.RegionInfo.Coordinates, std::move(callback));
    });
    EXPECT_EQ(details.Result, Raid::GetRaidDetailsOutProto_Result::ERROR_INVALID_RAID_ID);
    // On failure the callback still gets a result, with ID 0 and no enemies.
    EXPECT_EQ(details.RaidMetadata.ID(), 0);
    EXPECT_TRUE(details.RaidMetadata.Enemies.empty());
    EXPECT_EQ(TakeErrors("GetRaidDetails failed: ERROR_INVALID_RAID_ID"), 1);

    // Nobody asks for these rewards, and the raid was never started.
    m_service->GetRaidRewards(raid.ID, raid.RegionInfo.ID, raid.RegionInfo.Coordinates, {});
    ASSERT_TRUE(RunUntil([&] { return GetServer().Count(Method::GET_RAID_REWARDS) == 1; }));
    // The count rises when the server gets the request; the reply still has to travel back before
    // the client can log the failure.
    Settle();
    EXPECT_EQ(TakeErrors("GetRaidRewards Failed: ERROR_INVALID_RAID_STATE"), 1);
    const GetRaidRewardsResult rewards = Ask<GetRaidRewardsResult>([&](auto callback) {
        m_service->GetRaidRewards(raid.ID, raid.RegionInfo.ID, raid.RegionInfo.Coordinates, std::move(callback));
    });
    ASSERT_TRUE(rewards.Rewards) << "a reply always brings rewards, empty ones without a message";
    EXPECT_TRUE(rewards.Rewards->Rewards.empty());
    // The first failure was taken from the log above, so the one left belongs to the second
    // request.
    EXPECT_EQ(TakeErrors("GetRaidRewards Failed"), 1);
}

} // namespace
} // namespace Tavro
