#include "tests/support/SandboxTest.h"

#include "platform/chat/ChatLog.h"
#include "platform/chat/ChatRpcHandler.h"
#include "platform/chat/ChatRpcService.h"
#include "protocol/Any.h"
#include "protocol/chat/PlatformChat.h"
#include "sandbox/server/features/platform/Chat.h"

namespace Veltrix::Platform::Chat {
namespace {

using namespace ChatProtos;
using Sandbox::ChatRooms;
using testing::ElementsAre;
using Code = ChatErrorCode::Types::Code;
using Moderation = PostPublicMessageResponse::Types::ModerationStatus;

constexpr const char* GROUP = "guild-7";
const Sandbox::ActionId PROXY = int32_t(ChatAction::PROXY_CHAT_ACTION);

TEST(ChatPromise, CompletesAgainAndSettlesOnce)
{
    const auto promise = Promise<int>::Create();
    std::vector<std::string> heard;
    promise->Then(Unowned([&](int value) { heard.push_back(fmt::format("then {}", value)); })).Finally(Unowned([&] {
        heard.push_back("finally");
    }));
    promise->Complete(1);
    promise->Complete(2);
    promise->Then(Unowned([&](int value) { heard.push_back(fmt::format("late {}", value)); }));
    promise->Error("lost");
    EXPECT_THAT(heard, ElementsAre("then 1", "finally", "then 2", "late 2"));
    EXPECT_THROW(promise->Then(nullptr), ArgumentError);

    // A throwing callback skips the rest of its run, and its error reaches the caller after the final callbacks.
    const auto failing = Promise<int>::Create();
    int reached = 0;
    failing->Then([](int) { throw InvalidOperationError("no"); })
        .Then(Unowned([&](int) { ++reached; }))
        .Finally(Unowned([&] { ++reached; }));
    EXPECT_THROW(failing->Complete(3), PromiseCallbackError);
    EXPECT_EQ(reached, 1);
}

class ChatService : public Sandbox::SandboxTest {
protected:
    void SetUp() override
    {
        m_account = SignIn();
        m_handler = std::make_unique<ChatRpcHandler>(GetPlugin());
        m_service = std::make_unique<ChatRpcService>(m_handler.get());
        auto rooms = GetServer().State<ChatRooms>();
        Sandbox::EnsureChatGroup(*rooms, GROUP);
        for (int i = 1; i <= 12; ++i)
            rooms->groups[GROUP].posts.push_back({.id = i, .senderId = "bo", .content = fmt::format("m{}", i)});
    }

    std::string Channel() const { return ChatRooms::ChannelOf(GROUP); }

    template <class T>
    std::optional<T> Await(const IPromisePtr<T>& promise, std::string* failure = nullptr)
    {
        std::optional<T> value;
        std::optional<std::string> error;
        promise->Then(Unowned([&](const T& result) { value = result; })).Error(Unowned([&](const std::string& message) {
            error = message;
        }));
        EXPECT_TRUE(RunUntil([&] { return value || error; }));
        if (failure)
            *failure = error.value_or("");
        return value;
    }

    static std::vector<int64_t> IdsOf(const QueryMessageResponse& reply)
    {
        std::vector<int64_t> ids;
        for (const ChatMessageRecord& record : reply.Message)
            ids.push_back(record.MessageId);
        return ids;
    }

    std::string m_account;
    std::unique_ptr<ChatRpcHandler> m_handler;
    std::unique_ptr<ChatRpcService> m_service;
};

TEST_F(ChatService, PostsToOneChannelGoOutInTurn)
{
    const auto first = m_service->PostPublicMessage(Channel(), "first");
    const auto second = m_service->PostPublicMessage(Channel(), "second");
    EXPECT_NE(first, second);
    const auto secondReply = Await(second);
    ASSERT_TRUE(secondReply && secondReply->ResponseProto);
    EXPECT_EQ(secondReply->ResponseProto->ModerationStatus, Moderation::OK);
    const auto& posts = GetServer().State<ChatRooms>()->groups[GROUP].posts;
    ASSERT_EQ(posts.size(), 14);
    EXPECT_EQ(posts[12].content, "first");
    EXPECT_EQ(posts[13].content, "second");
}

TEST_F(ChatService, QueriesOfOtherRangesGetTheirOwnMessages)
{
    const auto history = m_service->QueryChatMessages(Channel(), 1, 3);
    const auto gap = m_service->QueryChatMessages(Channel(), 10, 2);
    EXPECT_EQ(m_service->QueryChatMessages(Channel(), 10, 2), gap);
    const auto gapReply = Await(gap);
    const auto historyReply = Await(history);
    ASSERT_TRUE(gapReply && historyReply);
    EXPECT_THAT(IdsOf(*gapReply->ResponseProto), ElementsAre(10, 11));
    EXPECT_THAT(IdsOf(*historyReply->ResponseProto), ElementsAre(1, 2, 3));
    EXPECT_EQ(GetServer().Count(PROXY), 2);
    // Once answered, the same range is asked again.
    Await(m_service->QueryChatMessages(Channel(), 10, 2));
    EXPECT_EQ(GetServer().Count(PROXY), 3);
}

TEST_F(ChatService, GroupDetailsAreSharedByTheSameListOnly)
{
    const auto ids = std::make_shared<const std::vector<std::string>>(std::vector<std::string>{GROUP});
    const auto equal = std::make_shared<const std::vector<std::string>>(*ids);
    const auto first = m_service->GetPublicGroupDetails(ids, false);
    EXPECT_EQ(m_service->GetPublicGroupDetails(ids, false), first);
    EXPECT_NE(m_service->GetPublicGroupDetails(equal, false), first);
    const auto reply = Await(first);
    ASSERT_TRUE(reply && reply->ResponseProto);
    const ChannelDetails& channel = reply->ResponseProto->ChatGroupDetails.at(0).ChannelDetails.at(0);
    EXPECT_EQ(channel.MessageCount, 12);
    EXPECT_EQ(channel.RecentMessage.front().MessageId, 3);
    EXPECT_EQ(channel.RecentMessage.back().MessageId, 12);
    EXPECT_TRUE(RunUntil([&] { return GetServer().Count(PROXY) == 2; }));
}

TEST_F(ChatService, OneListenerDeliversEachPushOnceAndSkipsDamagedOnes)
{
    std::vector<std::string> logged;
    VeltrixChatPlugin::Initialize(
        {.LogHandler = Unowned([&](LogLevel, const std::string& text) { logged.push_back(text); })});
    const auto ids = std::make_shared<const std::vector<std::string>>(std::vector<std::string>{GROUP});
    Await(m_service->GetPublicGroupDetails(ids, true));
    const auto listener = m_service->StartChatMessageListener();
    EXPECT_EQ(m_service->StartChatMessageListener(), listener);
    std::vector<std::string> heard;
    const Object owner;
    m_service->HandleNewMessages() += {&owner, [&](const NewChatMessages& messages) {
                                           for (const auto& message : messages)
                                               heard.push_back(message.Message->ChatMessage->Content);
                                       }};

    GetServer().Push(m_account, ChatDownstreamMethod::NOTIFY_CHAT_MESSAGE, Protocol::Any{.Value = Bytes{0x0a, 0x7f}});
    Sandbox::PostToChat(GetServer(), GROUP, {.senderId = "bo", .content = "hello"});
    EXPECT_TRUE(RunUntil([&] { return !heard.empty(); }));
    RunSeconds(0.5);
    EXPECT_THAT(heard, ElementsAre("hello"));
    EXPECT_EQ(std::ranges::count_if(logged, [](const std::string& line) { return line.starts_with("Error: "); }), 1);
    VeltrixChatPlugin::Initialize({});
}

TEST_F(ChatService, ReportsEachOutcome)
{
    std::vector<std::pair<LogLevel, std::string>> logged;
    VeltrixChatPlugin::Initialize(
        {.LogHandler = Unowned([&](LogLevel level, const std::string& text) { logged.emplace_back(level, text); }),
         .DefaultLogLevel = LogLevel::Warning});

    // An error code is no failure: the caller decides.
    const auto missing = Await(m_service->QueryChatMessages("nowhere", 1, 5));
    ASSERT_TRUE(missing);
    EXPECT_FALSE(missing->ResponseProto);
    EXPECT_EQ(missing->ErrorCode, Code::CHAT_RESOURCE_NOT_FOUND);
    EXPECT_TRUE(logged.empty()) << "Info lines stay out at Warning";

    std::string failure;
    GetServer().State<ChatRooms>()->bannedAccounts.insert(m_account);
    EXPECT_FALSE(Await(m_service->PostPublicMessage(Channel(), "hi"), &failure));
    EXPECT_EQ(failure, "SendProxyRequest failed; player is banned/suspended from chat: ACCESS_DENIED");

    GetServer().Inject(PROXY, Sandbox::Fault::Refuse(Quarnix::RpcStatus::ActionError), {.times = 1});
    EXPECT_FALSE(Await(m_service->QueryChatMessages(Channel(), 1, 5), &failure));
    EXPECT_EQ(failure, "Request failed: ActionError. Action id: 1000");

    ChatRpcHandler noPlugin(nullptr);
    ChatRpcService withoutPlugin(&noPlugin);
    EXPECT_FALSE(Await(withoutPlugin.QueryChatMessages(Channel(), 1, 5), &failure));
    EXPECT_EQ(failure, "Quarnix plugin instance is null!");
    EXPECT_EQ(logged.back().second, "Quarnix plugin instance cannot be null");
    VeltrixChatPlugin::Initialize({});
}

} // namespace
} // namespace Veltrix::Platform::Chat
