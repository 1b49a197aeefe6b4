/*
 * Exercises the social module's helpers one at a time: text and URL filters, day counting, enum
 * and settings conversion, lookups, queued callbacks, chained futures and frame-driven animation.
 * Most tests are direct calls compared with fixed results, so they share nothing beyond the
 * fixture, which captures the platform log before each body runs. Bad input is usually expected to
 * give a usable result plus a logged message, and TakeErrors and TakeLog count those messages
 * right after the call that caused them. The time tests set the engine's clock or UTC offset
 * before they ask for a result, and the scheduler test has to run frames for its callbacks to
 * proceed.
 */
#include "tests/support/EngineTest.h"
#include "tests/support/PlatformLog.h"

#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "foundation/promises/PromiseUtil.h"
#include "platform/social/core/AppInfo.h"
#include "platform/social/core/ClientSettings.h"
#include "platform/social/core/OnEventActionQueue.h"
#include "platform/social/core/PlayerProfileDetails.h"
#include "platform/social/core/PromiseHelper.h"
#include "platform/social/core/Scheduler.h"
#include "platform/social/core/ServiceLocator.h"
#include "platform/social/core/SocialUtil.h"
#include "platform/social/core/SystemLanguageUtil.h"
#include "protocol/platform/SocialClientSettings.h"

namespace Veltrix::Platform::CrossGameSocial {
namespace {

using namespace Internal;
using namespace Promises;
using testing::ElementsAre;

// GoogleTest builds a new fixture object for every test, so the capture in the constructor is in
// place before any test body can log.
class SocialUtilTest : public EngineTest {
protected:
    SocialUtilTest()
    {
        CapturePlatformLog(); // Each engine starts with no stream of the platform's log.
    }
};

TEST_F(SocialUtilTest, EmojisAndWhatTheyJoinAreFilteredOut)
{
    // A joiner (U+200D) takes the unit after it along, so "a", joiner, "b" leaves only "a". The
    // variation selector U+FE0F goes alone and keeps its neighbour. An emoji outside the basic
    // plane is two UTF-16 units, and both must go.
    const std::pair<std::u16string, std::u16string> ROWS[] = {
        {u"a\u200Db", u"a"},          {u"x\uFE0Fy", u"xy"},        {u"plain letters", u"plain letters"},
        {u"hi \U0001F600!", u"hi !"}, {u"a\u200D\u200Dbc", u"ac"}, // a joiner after a joiner also drops the unit after
                                                                   // it
    };
    for (const auto& [input, expected] : ROWS)
        EXPECT_EQ(StringExt::FilterOutEmojis(Text::FromUtf16(input)), Text::FromUtf16(expected));
}

TEST_F(SocialUtilTest, SafeUrlsKeepAnySpellingOfTheirScheme)
{
    EXPECT_EQ(WebHelper::GetSafeUrl("example.test/a"), "http://example.test/a");
    EXPECT_EQ(WebHelper::GetSafeUrl("https://example.test"), "https://example.test");
    EXPECT_EQ(WebHelper::GetSafeUrl("http://example.test"), "http://example.test");
    EXPECT_EQ(WebHelper::GetSafeUrl("HTTPS://example.test"), "HTTPS://example.test");
    EXPECT_EQ(WebHelper::GetSafeUrl("Http://x"), "Http://x");
}

TEST_F(SocialUtilTest, DaysAgoCountsLocalDays)
{
    // Ten hours east of UTC, at 23:30 local time: an instant at 22:00 UTC on the day before is 08:00 local today.
    Time::SetUtcOffset(Duration::FromHours(10));
    // Day 20,000 at 13:30 UTC is 23:30 local with the ten-hour offset, half an hour before the
    // local day ends.
    const DateTime now = DateTime::FromUnixMilliseconds(0).AddDays(20'000).AddHours(13.5);
    Time::SetUtcNow(now);
    const int64_t earlier = now.AddHours(-15.5).ToUnixMilliseconds(); // 22:00 UTC the day before
    // In UTC this instant lies on the previous day, so counting UTC days would give 1. Both ends
    // have to be shifted to local time before their dates are compared.
    EXPECT_EQ(TimeFormatUtil::DaysAgo(earlier), 0);
    EXPECT_EQ(TimeFormatUtil::DaysAgo(now.AddDays(-1).ToUnixMilliseconds()), 1);
    EXPECT_EQ(TimeFormatUtil::DaysAgo(now.AddDays(-7).ToUnixMilliseconds()), 7);
    // A future instant gives a negative count, which the key lookup below has to accept.
    EXPECT_EQ(TimeFormatUtil::DaysAgo(now.AddDays(2).ToUnixMilliseconds()), -2);

    // Negative counts share the key of today, so a timestamp ahead of the device's clock still
    // gets a sensible text. From there 1 means yesterday, and 7 falls under the key for two days
    // or more.
    EXPECT_STREQ(TimeFormatUtil::KeyForDaysAgo(-3), "last_played_today");
    EXPECT_STREQ(TimeFormatUtil::KeyForDaysAgo(0), "last_played_today");
    EXPECT_STREQ(TimeFormatUtil::KeyForDaysAgo(1), "last_played_yesterday");
    EXPECT_STREQ(TimeFormatUtil::KeyForDaysAgo(7), "last_played_two_plus_days_ago");
}

TEST_F(SocialUtilTest, ATimeBeyondTheCalendarIsHeldInsideIt)
{
    // Both signs of offset matter: going west moves the earliest instant below year 1, and going
    // east moves the latest past year 9999. The value must therefore still be within range after
    // the offset is applied.
    for (const Duration offset : {Duration::FromHours(-12), Duration::FromHours(14)}) {
        Time::SetUtcOffset(offset);
        EXPECT_EQ(TimeUtil::MsToCulturalString(INT64_MAX, "yyyy", ""), "9999");
        EXPECT_EQ(TimeUtil::MsToCulturalString(INT64_MIN, "yyyy", ""), "0001");
        EXPECT_EQ(TimeFormatUtil::TimestampToDateTime(INT64_MAX).Year(), 9999);
        // Year 1 lies about 719,000 days before 1970, and the end of year 9999 about 2,933,000
        // days after it. The bounds are loose because this test doesn't set the current time.
        EXPECT_GT(TimeFormatUtil::DaysAgo(INT64_MIN), 700'000);
        EXPECT_LT(TimeFormatUtil::DaysAgo(INT64_MAX), -2'900'000);
    }
    // Inside the calendar it is the plain reading.
    EXPECT_EQ(TimeFormatUtil::TimestampToDateTime(1'000), DateTime::UnixEpoch().AddSeconds(1));
}

TEST_F(SocialUtilTest, ListsSplitIntoChunksAndABadSizeEnds)
{
    const std::vector<int> five{1, 2, 3, 4, 5};
    // The last chunk holds what remains: five items in twos give 2, 2 and 1.
    EXPECT_THAT(ListExt::SplitList(five, 2), ElementsAre(ElementsAre(1, 2), ElementsAre(3, 4), ElementsAre(5)));
    EXPECT_TRUE(ListExt::SplitList(std::vector<int>(), 3).empty());
    // A size of 0 would never advance through the list. The call logs an error and still returns,
    // with a single chunk.
    EXPECT_EQ(ListExt::SplitList(five, 0).size(), 1u);
    EXPECT_EQ(TakeErrors("Make sure that chunk size is larger than 0"), 1);
}

TEST_F(SocialUtilTest, InviteStatusesConvertBothWays)
{
    using NewStatus = Protos::UpdateIncomingGameInviteRequest::Types::NewStatus;
    using WireStatus = Protos::GetIncomingGameInvitesResponse::Types::IncomingGameInvite::Types::Status;
    // NEW is a state the server must not be sent, so it is written as SEEN and an error is logged.
    // READ and UNSET pass through unchanged.
    EXPECT_EQ(InviteStatusExt::ToNewStatus(InviteStatus::NEW), NewStatus::SEEN);
    EXPECT_EQ(TakeErrors("Should never write NEW to the server. Writing SEEN to server."), 1);
    EXPECT_EQ(InviteStatusExt::ToNewStatus(InviteStatus::READ), NewStatus::READ);
    EXPECT_EQ(InviteStatusExt::ToNewStatus(InviteStatus::UNSET), NewStatus::UNSET);
    EXPECT_EQ(InviteStatusExt::ToInviteStatus(WireStatus(0)), InviteStatus::UNSET);
    EXPECT_EQ(InviteStatusExt::ToInviteStatus(WireStatus::SEEN), InviteStatus::SEEN);
    // READ counts as seen too, since a read invite has been past that stage; only the comparison
    // with NEW below is false.
    EXPECT_TRUE(InviteStatusExt::IsSeen(InviteStatus::READ));
    EXPECT_FALSE(InviteStatusExt::IsSeen(InviteStatus::NEW));
    EXPECT_EQ(OnboardingTypeExt::ToTutorialType(OnboardingType::ADDRESS_BOOK_IMPORT),
              Protos::SocialSettings::Types::TutorialType::ADDRESS_BOOK_IMPORT);
    // A value with no tutorial counterpart becomes UNSET and is not cast across.
    EXPECT_EQ(OnboardingTypeExt::ToTutorialType(OnboardingType(6)), Protos::SocialSettings::Types::TutorialType::UNSET);
}

TEST_F(SocialUtilTest, ALocatorRefusesASecondEntryAndLogsAMissingOne)
{
    struct Thing : virtual Object {};
    ServiceLocator locator;
    locator.AddInstance(std::make_shared<Thing>());
    // The second entry is refused both ways, by an exception and by a logged error, and the lookup
    // that follows shows that an entry is still registered.
    EXPECT_THROW(locator.AddInstance(std::make_shared<Thing>()), ArgumentError);
    EXPECT_EQ(TakeErrors("already registered"), 1);
    EXPECT_TRUE(locator.TryGet<Thing>());
    locator.RemoveInstance<Thing>();
    EXPECT_FALSE(locator.TryGet<Thing>());
    // A failed lookup returns nothing but logs an error, so TryGet is not a silent probe. Removing
    // an absent type, further down, is only a warning.
    EXPECT_EQ(TakeErrors("Have not registered type"), 1);
    locator.RemoveInstance<Thing>();
    EXPECT_EQ(TakeLog(LogLevel::Warning, "without registered instance"), 1);
}

TEST_F(SocialUtilTest, ClientSettingsFallBackFieldByField)
{
    using namespace Protos;
    // An empty reply gives all the defaults. The sync interval is in milliseconds: 1,728,000,000 /
    // 86,400,000 is 20 days.
    EXPECT_EQ(ClientSettingsExt::ToClientSettings({}),
              (ClientSettings{
                  .ContactListSyncPageSize = 20, .MaxConcurrentRpcs = 10, .ContactListSyncInterval = 1'728'000'000}));

    GetClientFeatureFlagsResponse reply;
    using WireFeature = SocialClientFeatures::Types::CrossGameSocialClientSettingsProto::Types::FeatureType;
    reply.FeatureFlags.Mutable().CrossGameSocialSettings.Mutable().DisabledFeatures = {WireFeature(2), WireFeature(8),
                                                                                       WireFeature(12)};
    reply.GlobalSettings.Mutable().CrossGameSocialSettings.Mutable().ContactListSyncPageSize = 5;
    reply.GlobalSettings.Mutable().CrossGameSocialSettings.Mutable().ContactListSyncIntervalMs = -1;
    const ClientSettings settings = ClientSettingsExt::ToClientSettings(reply);
    // The wire numbers 2 and 8 have counterparts here. The unknown 12 is logged and kept as UNSET,
    // so the list keeps its length and order.
    EXPECT_THAT(settings.DisabledFeatures,
                ElementsAre(FeatureType::ONLINE_STATUS, FeatureType::RECEIVE_GAME_INVITE, FeatureType::UNSET));
    EXPECT_EQ(TakeErrors("Unrecognized feature type enum returned from the server 12"), 1);
    EXPECT_EQ(settings.ContactListSyncPageSize, 5);
    // Other values pass through as sent, even negative ones, so a caller can meet an interval
    // below zero.
    EXPECT_EQ(settings.ContactListSyncInterval, -1) << "only 0 selects the default";
}

TEST_F(SocialUtilTest, TheCatalogueFindsGamesByTheirExactKey)
{
    AppInfoList catalogue;
    // Two entries share a key on purpose: the lookup returns the first, and its Android id goes
    // into the store address.
    catalogue.InfoList = {{.AppKey = "tq", .GameIdAndroid = "a.b.c"}, {.AppKey = "tq", .GameIdAndroid = "second"}};
    ASSERT_TRUE(catalogue.GetInfoForApp("tq"));
    EXPECT_EQ(catalogue.GetInfoForApp("tq")->GetApplicationUrl(), "market://details?id=a.b.c");
    EXPECT_FALSE(catalogue.GetInfoForApp("TQ"));
}

TEST_F(SocialUtilTest, ProfilesKeepTheFirstEntryOfEachGame)
{
    using Entry = PlayerProfileDetails::Entry;
    // The entry without a key and the second "a" must be skipped. Their values are chosen to show
    // up if they were counted: sign-up times 1 and 10 would beat 500, and 99 km would beat 4.5.
    const std::vector<Entry> entries{
        {.AppKey = "", .Codename = "Z", .SignedUpTimestampMs = 1},
        {.AppKey = "a",
         .Codename = "X",
         .SignedUpTimestampMs = 1000,
         .LastPlayedTimestampMs = 5,
         .PlayerTotalWalkKm = 3},
        {.AppKey = "a", .Codename = "Y", .SignedUpTimestampMs = 10, .PlayerTotalWalkKm = 99},
        {.AppKey = "b",
         .Codename = "",
         .SignedUpTimestampMs = 500,
         .LastPlayedTimestampMs = 7,
         .PlayerTotalWalkKm = 4.5},
    };
    const auto named = [&](const char* appKey) {
        return PlayerProfileDetails({.ProfileNameAppKey = appKey, .ProfileName = "Profile"}, entries);
    };
    // The name comes from the codename in the game that ProfileNameAppKey points at. An empty
    // codename, or a key with no entry, falls back to ProfileName.
    EXPECT_EQ(named("a").Name(), "X");
    EXPECT_EQ(named("b").Name(), "Profile") << "the codename there is hidden";
    EXPECT_EQ(named("c").Name(), "Profile");
    const PlayerProfileDetails profile = named("a");
    EXPECT_EQ(profile.AppPlayerDetailsList().size(), 2u);
    // The earliest sign-up among the kept entries: the smaller of 1000 and 500.
    EXPECT_EQ(profile.YearJoinedMs(), 500);
    // The largest distance of one game and not the sum, which would be 7.5.
    EXPECT_EQ(profile.DistanceWalked(), 4.5);
    // One kept entry with an empty codename is enough to set this. Both kept entries have a
    // last-played time, so the next flag stays false.
    EXPECT_TRUE(profile.IsShowCodeNamesDisabled());
    EXPECT_FALSE(profile.IsLastPlayedDisabled());

    const PlayerProfileDetails empty({}, {});
    // With no entries the minimum and maximum have nothing to work on, and the results are 0.
    EXPECT_EQ(empty.YearJoinedMs(), 0);
    EXPECT_EQ(empty.DistanceWalked(), 0);
    EXPECT_FALSE(empty.IsShowCodeNamesDisabled());
    EXPECT_FALSE(empty.IsLastPlayedDisabled());
}

TEST_F(SocialUtilTest, LanguageCodesUseTheModulesOlderForms)
{
    EXPECT_EQ(SystemLanguageUtil::LanguageCodeForLanguage(SystemLanguage::Thai), "th");
    EXPECT_EQ(SystemLanguageUtil::LanguageCodeForLanguage(SystemLanguage::ChineseTraditional), "zh");
    // "iw" is the older code for Hebrew and "he" the current one. The first is written, while the
    // reverse lookup below accepts the second.
    EXPECT_EQ(SystemLanguageUtil::LanguageCodeForLanguage(SystemLanguage::Hebrew), "iw");
    // The fallbacks differ by direction: an unknown language becomes "en", but an unknown code
    // becomes Unknown and not English.
    EXPECT_EQ(SystemLanguageUtil::LanguageCodeForLanguage(SystemLanguage(60)), "en");
    EXPECT_EQ(SystemLanguageUtil::LanguageOfCode("he"), SystemLanguage::Hebrew);
    EXPECT_EQ(SystemLanguageUtil::LanguageOfCode("pt"), SystemLanguage::Portuguese);
    EXPECT_EQ(SystemLanguageUtil::LanguageOfCode("xx"), SystemLanguage::Unknown);
}

TEST_F(SocialUtilTest, QueuedActionsRunOnceInOrder)
{
    OnEventActionQueue queue;
    std::vector<int> ran;
    const Object owner;
    // Kept in a variable because Remove needs the same callback that was added.
    const Callback<> second{&owner, [&] { ran.push_back(2); }};
    queue.Add({&owner, [&] { ran.push_back(1); }});
    queue.Add(second);
    queue.Add({&owner, [&] { ran.push_back(3); }});
    queue.Remove(second);
    queue.InvokeEvent();
    // The second call finds nothing left to run; otherwise 1 and 3 would be recorded twice.
    queue.InvokeEvent();
    // Adding after the event has fired does not run the action on the spot, so 4 is missing from
    // the result.
    queue.Add({&owner, [&] { ran.push_back(4); }});
    EXPECT_THAT(ran, ElementsAre(1, 3));
    EXPECT_TRUE(queue.EventInvoked());
}

TEST_F(SocialUtilTest, SequentialFuturesStopAtTheFirstFailure)
{
    std::vector<int> called;
    auto factories = std::make_shared<std::vector<PromiseHelper::FutureFactory>>();
    // The comma operator records the call first and then yields the future, so the list shows
    // which factories were invoked and in what order.
    factories->push_back([&] { return called.push_back(1), PromiseUtil::GetSucceededFuture(); });
    factories->push_back([&] { return called.push_back(2), PromiseUtil::GetFailedFuture(Error("second")); });
    factories->push_back([&] { return called.push_back(3), PromiseUtil::GetSucceededFuture(); });
    const auto result = PromiseHelper::AllSequentially(factories);
    EXPECT_EQ(result.FailedException().Message(), "second");
    // Factories are called one by one, each after the one before has succeeded. The failure of the
    // second means the third is never started.
    EXPECT_THAT(called, ElementsAre(1, 2));
    // A null list counts as nothing to do and succeeds.
    EXPECT_EQ(PromiseHelper::AllSequentially(nullptr).Status(), PromiseStatus::CompletedSucceeded);
}

TEST_F(SocialUtilTest, TheSchedulerAnimatesFromZeroToOne)
{
    const Ref<Scheduler> scheduler = SceneObject::Create("Scheduler")->AddComponent<Scheduler>();
    std::vector<float> steps;
    const Object owner;
    const auto animation = scheduler->Animate(0.05f, {&owner, [&](float p) { steps.push_back(p); }});
    // The first step, 0, is delivered inside the Animate call, before any frame has run.
    EXPECT_THAT(steps, ElementsAre(0.0f));
    RunFrames(5);
    ASSERT_TRUE(animation.IsCompleted());
    EXPECT_EQ(steps.front(), 0);
    EXPECT_EQ(steps.back(), 1);
    // The end value must arrive exactly once, even when a frame overshoots the duration.
    EXPECT_EQ(std::ranges::count(steps, 1.0f), 1);
    EXPECT_TRUE(std::ranges::is_sorted(steps));

    bool ran = false;
    // A delay of 0 frames runs the callback before the returned handle can be disposed, so
    // disposing it here cancels nothing.
    scheduler->RunInFrames(0, {&owner, [&] { ran = true; }}).Dispose();
    EXPECT_TRUE(ran) << "within the call";
    ran = false;
    const auto next = scheduler->RunNextFrame({&owner, [&] { ran = true; }});
    // Unlike the zero-frame case, this one must wait for the next frame.
    EXPECT_FALSE(ran);
    RunFrames(1);
    EXPECT_TRUE(ran);
    EXPECT_TRUE(next.IsCompleted());
}

} // namespace
} // namespace Veltrix::Platform::CrossGameSocial
