/*
 * Drives ChatMessageService without a screen against the sandbox's chat, checking which message
 * ids it shows, in what order, and how many proxied requests it spends. Set-up seeds 25 posts,
 * hooks the service to the push listener and subscribes, so the tests begin with the newest ten
 * ids shown. From there messages come in by three ways: posts the server pushes, history and gap
 * queries the service makes, and records handed straight to HandleNewChatMessages. Server counters
 * that swallow pushes or refuse queries create the gaps.
 */
#include "tests/support/SandboxTest.h"

#include "engine/runtime/Time.h"
#include "platform/chat/ChatRpcService.h"
#include "sandbox/server/features/platform/Chat.h"
#include "social/chat/ChatMessageService.h"

namespace Tavro::VeltrixChat {
namespace {

using namespace ChatProtos;
using Sandbox::ChatRooms;
using testing::ElementsAre;
using testing::ElementsAreArray;

constexpr const char* GROUP = "guild-7";
constexpr int PAGE = 10;

// Both ends are included: Range(16, 25) holds ten ids, one PAGE.
std::vector<int64_t> Range(int64_t first, int64_t last)
{
    std::vector<int64_t> ids;
    for (int64_t id = first; id <= last; ++id)
        ids.push_back(id);
    return ids;
}

class ChatMessages : public Sandbox::SandboxTest {
protected:
    void SetUp() override
    {
        SignIn();
        {
            auto rooms = GetServer().State<ChatRooms>();
            auto& posts = Sandbox::EnsureChatGroup(*rooms, GROUP).posts;
            for (int id = 1; id <= 25; ++id) {
                // Senders A A B A from the newest page's first rows on.
                const std::string sender = id == 18 ? "bo" : "ada";
                posts.push_back(
                    {.id = id, .senderId = sender, .senderName = sender, .content = fmt::format("m{}", id)});
            }
        }
        m_service.Initialize({}, PAGE, {}, GROUP, "ada");
        // The handlers are attached before SubscribeToChannels runs, so that its success finds
        // them: it loads the first channel listed, which brings the first page.
        m_service.DoSubscribeSuccess += {&m_owner, [this](const PublicGroupDetails& details) {
                                             m_service.LoadSubChannel(&details.ChannelDetails.front());
                                         }};
        m_service.DisplayQueriedMessagesOnScroller +=
            {&m_owner, [this](int) { m_service.InitialLoadChatHistoryCompleted = true; }};
        ChatManager::ChatRpcService()->HandleNewMessages() += {&m_service, &ChatMessageService::HandleNewChatMessages};
        ChatManager::ChatRpcService()->StartChatMessageListener();
        m_service.SubscribeToChannels();
        EXPECT_TRUE(RunUntil([&] { return !m_service.DisplayedChatData().empty(); }));
    }

    // Ids in display order. The cast to a reference throws std::bad_cast if an entry is of another
    // kind, which fails the test.
    std::vector<int64_t> ShownIds() const
    {
        std::vector<int64_t> ids;
        for (const ChatDataPtr& entry : m_service.DisplayedChatData())
            ids.push_back(dynamic_cast<const PlayerChatMessageData&>(*entry).ChatMessageProto.MessageId);
        return ids;
    }

    // No id is given, so the server numbers the post; after the seeded 25 the first one becomes
    // 26.
    void Post(const std::string& content)
    {
        Sandbox::PostToChat(GetServer(), GROUP, {.senderId = "bo", .content = content});
    }

    // Looks at the last id alone and accepts a larger one, so a gap further up has to be checked
    // through ShownIds.
    bool ShowsUpTo(int64_t id)
    {
        return RunUntil([&] { return !ShownIds().empty() && ShownIds().back() >= id; });
    }

    std::string Channel() const { return ChatRooms::ChannelOf(GROUP); }

    // Owns the fixture's handlers; declared before m_service, it is destroyed after it.
    Object m_owner;
    ChatMessageService m_service;
};

TEST_F(ChatMessages, PagesHistoryInBelowTheOldestShown)
{
    // The recent messages show at once, without a query.
    EXPECT_THAT(ShownIds(), ElementsAreArray(Range(16, 25)));
    EXPECT_EQ(GetServer().Count(int32_t(ChatAction::PROXY_CHAT_ACTION)), 1);
    std::vector<bool> opensRun;
    for (const ChatDataPtr& entry : m_service.DisplayedChatData())
        opensRun.push_back(dynamic_cast<const PlayerChatMessageData&>(*entry).ShowProfileImage);
    // Ada's 16 opens the page and 17 continues her run; bo's 18 and ada's 19 each start a new one,
    // which 20 to 25 continue.
    EXPECT_THAT(opensRun, ElementsAre(true, false, true, true, false, false, false, false, false, false));

    // Takes the oldest shown id and brings the ten before it, 6 to 15; a full page leaves open
    // whether more exist.
    m_service.LoadChatHistory(Channel(), 16);
    EXPECT_TRUE(RunUntil([&] { return ShownIds().size() == 20; }));
    EXPECT_THAT(ShownIds(), ElementsAreArray(Range(6, 25)));
    EXPECT_FALSE(m_service.NoMoreHistory());

    // Five posts, 1 to 5, are left below 6. A page shorter than ten marks the end of the history.
    m_service.LoadChatHistory(Channel(), 6);
    EXPECT_TRUE(RunUntil([&] { return ShownIds().size() == 25; }));
    EXPECT_THAT(ShownIds(), ElementsAreArray(Range(1, 25)));
    EXPECT_TRUE(m_service.NoMoreHistory());
    EXPECT_FALSE(m_service.LoadingMessages);
}

TEST_F(ChatMessages, FillsASkippedIdAndShowsEachIdOnce)
{
    Post("26");
    ASSERT_TRUE(ShowsUpTo(26));
    // 27 is stored but not pushed, so 28 arrives two past the last shown id 26 and makes the
    // service fetch the one between.
    GetServer().State<ChatRooms>()->pushesToSkip = 1;
    Post("27");
    Post("28");
    ASSERT_TRUE(ShowsUpTo(28));
    EXPECT_THAT(ShownIds(), ElementsAreArray(Range(16, 28)));

    // A push heard again, as a second listener would bring it, is not shown twice.
    NotifyChatMessageResponse repeat{.ChannelUrl = Channel(), .Message = ChatMessageRecord{.MessageId = 28}};
    m_service.HandleNewChatMessages({repeat});
    EXPECT_THAT(ShownIds(), ElementsAreArray(Range(16, 28)));
}

TEST_F(ChatMessages, FillsAWideGapWithOneQueryInIdOrder)
{
    // Unpushed posts up to `last`, then either the push of the next one or the periodic check finds the gap.
    const auto missUpTo = [&](int64_t last, bool pushNext) {
        // Read from the list, so the earlier messages must be shown before the next call. With 41
        // shown and last 149, first is 42 and 108 pushes are skipped.
        const int64_t first = ShownIds().back() + 1;
        GetServer().State<ChatRooms>()->pushesToSkip = int(last - first + 1);
        for (int64_t id = first; id <= last; ++id)
            Post(fmt::format("{}", id));
        if (pushNext)
            Post(fmt::format("{}", last + 1));
        else
            m_service.CheckForMissedMessages();
        return pushNext ? last + 1 : last;
    };
    for (int64_t id = 26; id <= 41; ++id)
        Post(fmt::format("{}", id));
    ASSERT_TRUE(ShowsUpTo(41));

    const auto queries = [&] { return GetServer().Count(int32_t(ChatAction::PROXY_CHAT_ACTION)); };
    int before = queries();
    ASSERT_TRUE(ShowsUpTo(missUpTo(149, true)));
    EXPECT_THAT(ShownIds(), ElementsAreArray(Range(16, 150)));
    EXPECT_EQ(queries(), before + 1) << "one query for the 108 missed ids";
    before = queries();
    // Without a following push the check has to ask first, so 151 to 380 cost two requests where
    // the pushed case needed one.
    ASSERT_TRUE(ShowsUpTo(missUpTo(380, false)));
    EXPECT_THAT(ShownIds(), ElementsAreArray(Range(16, 380)));
    EXPECT_EQ(queries(), before + 2) << "the check, then one query for the 230 missed ids";
    EXPECT_FALSE(m_service.LoadingMessages);

    // An id far past the channel's end asks once, finds nothing more and shows the pushed one.
    const int queriesBefore = GetServer().Count(int32_t(ChatAction::PROXY_CHAT_ACTION));
    ChatMessageRecord far{.MessageId = 2'000'000'000};
    far.ChatMessage = ChatMessage{.Content = "x"};
    m_service.HandleNewChatMessages({{.ChannelUrl = Channel(), .Message = far}});
    EXPECT_TRUE(ShowsUpTo(2'000'000'000));
    EXPECT_EQ(GetServer().Count(int32_t(ChatAction::PROXY_CHAT_ACTION)), queriesBefore + 1);
}

TEST_F(ChatMessages, TheCheckTakesTheNewCountOnlyWithItsMessages)
{
    {
        auto rooms = GetServer().State<ChatRooms>();
        rooms->pushesToSkip = 1;
        rooms->queriesToRefuse = 1;
    }
    Post("26");
    m_service.CheckForMissedMessages();
    // The counter drops to zero when the query is refused; the further half second lets that
    // refusal reach the service.
    EXPECT_TRUE(RunUntil([&] { return GetServer().State<ChatRooms>()->queriesToRefuse == 0; }));
    RunSeconds(0.5);
    EXPECT_EQ(ShownIds().back(), 25);

    // If the refused round had kept the new count, this check would see nothing new and 26 would
    // stay missing.
    m_service.CheckForMissedMessages();
    EXPECT_TRUE(ShowsUpTo(26));
}

TEST_F(ChatMessages, HostileIdsAreShownOnceOrNotAtAll)
{
    const auto push = [&](int64_t id, bool withContent) {
        ChatMessageRecord record{.MessageId = id};
        if (withContent)
            record.ChatMessage = ChatMessage{.Content = "x"};
        m_service.HandleNewChatMessages({{.ChannelUrl = Channel(), .Message = record}});
    };
    push(26, false);
    const auto& hidden = dynamic_cast<const PlayerChatMessageData&>(*m_service.DisplayedChatData().back());
    EXPECT_EQ(hidden.ChatMessageProto.ChatMessage->Content, "The content of this message has been hidden.");
    EXPECT_EQ(PlayerChatMessageData::GetPlayerName(hidden), "hidden");

    // Zero, negatives and a repeat of 26 must leave the end of the list as it is.
    for (const int64_t id : {int64_t(0), int64_t(-7), INT64_MIN, int64_t(26)})
        push(id, true);
    EXPECT_EQ(ShownIds().back(), 26);
    // A gap that no query could hold asks for its newest page only.
    push(INT64_MAX, true);
    EXPECT_TRUE(RunUntil([&] { return ShownIds().back() == INT64_MAX; }));
    const auto envelope =
        ChatProxyRequestProto::Parse(GetServer().ReceivedRaw(int32_t(ChatAction::PROXY_CHAT_ACTION)).back());
    const auto query = QueryMessageRequest::Parse(envelope.Payload);
    // A hundred ids from INT64_MAX - 100 end at INT64_MAX - 1, just below the pushed one.
    EXPECT_EQ(query.StartingMessageId, INT64_MAX - 100);
    EXPECT_EQ(query.NumberOfMessages, 100);
}

TEST_F(ChatMessages, ATimeBeyondTheCalendarIsShownInAZoneEastOfGreenwich)
{
    Time::SetUtcOffset(Duration::FromHours(14));
    int64_t id = 25;
    for (const int64_t timestampMs : {INT64_MAX, INT64_MIN}) {
        ChatMessageRecord record{.TimestampMs = timestampMs, .MessageId = ++id};
        record.ChatMessage = ChatMessage{.Content = "x"};
        m_service.HandleNewChatMessages({{.ChannelUrl = Channel(), .Message = record}});
        EXPECT_EQ(ShownIds().back(), id) << timestampMs;
    }
    const auto& rows = m_service.DisplayedChatData();
    // Ids 26 and 27 are the last two rows. The largest timestamp is held within year 9999 even
    // with an offset of 14 hours; the smallest falls back to the epoch, shown as 14:00 on 1
    // January 1970.
    EXPECT_EQ(rows[rows.size() - 2]->Date.Year(), 9999);
    EXPECT_EQ(rows.back()->Date, DateTime::UnixEpoch().AddHours(14));
    // The offset is set through a static call, so it is put back for tests that run later in the
    // same process.
    Time::SetUtcOffset({});
}

} // namespace
} // namespace Tavro::VeltrixChat
