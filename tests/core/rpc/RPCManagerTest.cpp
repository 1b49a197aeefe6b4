/*
 * Runs the RPC manager against a sandbox server whose handlers echo a note with "re " in front,
 * and checks what is sent, in what order it is served and which replies reach a callback. The
 * fixture authors the side requests of actions 1 and 21 as JSON, with repositories that build
 * them. Handlers append their action number to a list in the server's state while recorders keep
 * the client's signals, so a test can compare both ends of one batch. A test that expects traffic
 * connects, sends, lets it settle and then looks.
 */
#include "core/api/rpc/IRPCRepositoryManager.h"
#include "core/api/rpc/ServerTime.h"
#include "core/rpc/VXTimeService.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "protocol/platform/PlatformGameAction.h"
#include "protocol/platform/ProxyRpc.h"
#include "protocol/platform/SettingsAction.h"
#include "protocol/platform/SocialAction.h"
#include "protocol/sample/PlayerRpc.h"
#include "tests/support/RPCTest.h"

namespace {

/// Any message with a text will do.
using Note = Veltrix::Platform::Protos::DownloadSettingsActionProto;
/// A social action that only these tests know.
constexpr auto PROXIED_NOTE = static_cast<Veltrix::Social::Protos::SocialAction>(3);

} // namespace

// The made-up actions of these tests carry notes both ways.
template <>
struct Protocol::ActionTraits<1> {
    using Request = Note;
    using Reply = Note;
};
template <>
struct Protocol::ActionTraits<2> : Protocol::ActionTraits<1> {};
// This id is a SocialAction and not an int, so it is told apart by its type as well as its value.
template <>
struct Protocol::ActionTraits<PROXIED_NOTE> : Protocol::ActionTraits<1> {};

namespace Tavro {

namespace {

using Protos::Method;
using Sandbox::Fault;
using testing::ElementsAre;

// The id names both messages: another request, another reply, or an id without messages does not compile.
template <auto Id, class Request, class Reply>
concept Sendable = requires(IRPCManager& rpc, Request request, IRPCManager::ReplyCallback<Reply> callback) {
    // The expression is checked for its types and never run, so no manager is needed.
    rpc.Send<Id>(request, callback);
};
template <class Reply, class Request>
using Handler = Reply (*)(Sandbox::Call&, const Request&);

using Protos::Sample::SetCodenameOutProto;
using Protos::Sample::SetCodenameProto;
using Protos::Sample::SetLanguageOutProto;
using Protos::Sample::SetLanguageProto;
// The checks start from a matching set and then change one part at a time, so a failure points at
// the request, the reply or the id.
static_assert(Sendable<Method::SET_CODENAME, SetCodenameProto, SetCodenameOutProto>);
static_assert(!Sendable<Method::SET_CODENAME, SetLanguageProto, SetCodenameOutProto>);
static_assert(!Sendable<Method::SET_CODENAME, SetCodenameProto, SetLanguageOutProto>);
static_assert(!Sendable<Method::DELETE_PLAYER, SetCodenameProto, SetCodenameOutProto>);
// The same pairing is checked for handlers on the server's side, where a wrong reply or request
// type has to be turned down too.
static_assert(Sandbox::Answers<Handler<SetCodenameOutProto, SetCodenameProto>, Method::SET_CODENAME>);
static_assert(!Sandbox::Answers<Handler<SetLanguageOutProto, SetCodenameProto>, Method::SET_CODENAME>);
static_assert(!Sandbox::Answers<Handler<SetCodenameOutProto, SetLanguageProto>, Method::SET_CODENAME>);

/// Asks about the region that the context names, and about nothing without one.
class NoteRepository final : public Component, public IRPCRepository {
public:
    // Ties the authored key to the member: {"NoteRepository": {"id": 5004}} gives a repository
    // whose m_id is 5004. The manager is injected rather than authored.
    static void Describe(TypeBuilder<NoteRepository>& type)
    {
        type.Field<&NoteRepository::m_id>("id").Inject(&NoteRepository::m_rpc);
    }

    RPCAction MethodOrAction() const override { return m_id; }

    ActionRequestPtr MakeRequest(const RPCContext& context) override
    {
        const auto* region = context.TryGet<std::string>(RPCContext::REGION_ID);
        // Without a region just action 21 yields null, which drops it from the batch; 5004 and
        // 5005 still go out with an empty text.
        return region || m_id != 21 ? m_rpc->CreateActionRequest(m_id, Note{.Sha1 = region ? *region : ""}, nullptr)
                                    : nullptr;
    }

private:
    int32_t m_id = 0;
    Ref<IRPCManager> m_rpc;
};

class RPCManagerTest : public RPCTest {
protected:
    RPCManagerTest()
    {
        // Action 1 has two entries, whose dependencies add up. 5004 is named by both 1 and 21,
        // which lets a test see that it is sent once. 84 and 9 have no repository here, and no
        // expected batch contains them.
        InstallRPC(R"([{"Method": 1,
                        "m_actionDependencies": [{"m_action": 5004, "m_priority": 5}, {"m_action": 5005, "m_priority": -1}],
                        "m_methodDependencies": [{"m_method": 21}, {"m_method": 84}]},
                       {"Method": 1, "m_methodDependencies": [{"m_method": 9}]},
                       {"Method": 21, "m_actionDependencies": [{"m_action": 5004}]}])",
                   R"({"RPCRepositoryManager": {"m_repositories": ["A", "B", "C"]},
                       "children": {"A": {"NoteRepository": {"id": 5004}}, "B": {"NoteRepository": {"id": 5005}},
                                    "C": {"NoteRepository": {"id": 21}}}})");
        GetContainer().Bind<VXTimeService>().WithInterfaces();
        // The pointers lead to the recorders' own lists, so signals fired later show up in them
        // without another call.
        m_sent = &Record<RPCRequestSentSignal>();
        m_received = &Record<RPCRequestReceivedSignal>();

        const auto answer = [this](Sandbox::ActionId action) {
            // The inner handler copies the action number, because it runs long after this
            // constructor's locals are gone.
            GetServer().OnRaw(action, [action](Sandbox::Call& call, ByteView request) {
                call.server.State<std::vector<int32_t>>()->push_back(action.number);
                return Note{.Sha1 = "re " + Note::Parse(request).Sha1}.ToBytes();
            });
        };
        for (const int32_t action : {1, 2, 21, 5004, 5005})
            answer(action);
        // The proxied id has another type than the numbers above, so it cannot join their list.
        answer(PROXIED_NOTE);
    }

    // The callback keeps a pointer to the fixture and adds the text of a reply to m_replies. An
    // empty list therefore means that no typed callback ran.
    IRPCManager::ReplyCallback<Note> Collect()
    {
        return Unowned([this](const Note& note) { m_replies.push_back(note.Sha1); });
    }
    template <int32_t Action>
    ActionRequestPtr Request()
    {
        return Rpc().CreateActionRequest<Action>(Note(), Collect());
    }

    /// The actions that the server has run since the last call, in order.
    std::vector<int32_t> Served()
    {
        // Settling comes first so that the server has finished. The exchange then empties the
        // list, so each call reports just what ran since the one before.
        Settle();
        return std::exchange(*GetServer().State<std::vector<int32_t>>(), {});
    }

    /// The actions of the last batch, in the order in which the client sent them. The server answers a batch's
    /// inventory delta last.
    std::vector<int32_t> SentOrder() const
    {
        std::vector<int32_t> methods;
        // At least one batch must have been sent, since back() of an empty list is undefined.
        for (const auto& request : m_sent->back().ActionRequests)
            methods.push_back(request->Method());
        return methods;
    }

    std::vector<RPCRequestSentSignal>* m_sent;
    std::vector<RPCRequestReceivedSignal>* m_received;
    std::vector<std::string> m_replies;
};

// The container is started but never connected. Creating gives null and sending gives no id, even
// for a list that holds such a null request, and cancelling an id that was never handed out does
// no harm.
TEST_F(RPCManagerTest, DoesNothingBeforeItHasStarted)
{
    StartContainer();
    EXPECT_EQ(Request<2>(), nullptr);
    EXPECT_FALSE(Rpc().Send<PROXIED_NOTE>(Note(), Collect()));
    EXPECT_FALSE(Rpc().Send({Request<2>()}, true));
    Rpc().Cancel(1);
    EXPECT_TRUE(m_sent->empty());
}

TEST_F(RPCManagerTest, DeliversTypedRawAndProxiedReplies)
{
    Connect();
    const auto id = Rpc().Send<2>(Note{.Sha1 = "typed"}, Collect());
    Settle();
    // The untyped overload hands over the future itself, so the callback parses the bytes on its
    // own.
    Rpc().Send(Rpc().CreateActionRequest(2, Note{.Sha1 = "raw"}, Unowned([this](const Quarnix::ResponseFuture& future) {
                                             m_replies.push_back(Note::Parse(future.Value().CodedInputStream()).Sha1);
                                         })));
    // Settling after each send keeps the three calls in separate batches and fixes the order of
    // their replies.
    Settle();
    Rpc().Send<PROXIED_NOTE>(Note{.Sha1 = "social"}, Collect());
    Settle();

    EXPECT_THAT(m_replies, ElementsAre("re typed", "re raw", "re social"));
    ASSERT_EQ(m_received->size(), 3u);
    EXPECT_EQ(m_received->front().ID, id);
    EXPECT_EQ(m_sent->front().ID, id);
    // The signal for the proxied note carries 5012 and not the social action's own number 3.
    EXPECT_EQ(m_received->back().Method, 5012);
    EXPECT_TRUE(Rpc().LastServerResponseTime());
    EXPECT_EQ(GetServer().Received<Veltrix::Platform::Protos::PlatformClientAction::PROXY_SOCIAL_ACTION>().at(0).Host,
              GetPlugin()->AuthManager()->ServerHostPort());
}

TEST_F(RPCManagerTest, SideRequestsGoFirstByPriority)
{
    Connect();
    // The region is bound twice on purpose: the note sent for 21 reads "north", so the first
    // binding wins.
    Rpc().Send(Request<1>(), RPCContext()
                                 .Bind<std::string>("north", RPCContext::REGION_ID)
                                 .Bind<std::string>("south", RPCContext::REGION_ID));
    EXPECT_THAT(Served(), ElementsAre(21, 5004, 1, 5005));
    // 5005 with priority -1 leads, 5004 with priority 5 is the last side request, and 1 follows
    // them all. The server runs 5005 last all the same.
    EXPECT_THAT(SentOrder(), ElementsAre(5005, 21, 5004, 1));
    EXPECT_EQ(Note::Parse(GetServer().ReceivedRaw(21).at(0)).Sha1, "north");
    EXPECT_EQ(m_sent->back().ActionRequests.size(), 4u);

    // No region is given, so 21 falls away. The server still runs four actions, yet the signal
    // lists just the two requests that were passed in.
    Rpc().Send({Request<1>(), Request<2>()});
    EXPECT_THAT(Served(), ElementsAre(5004, 1, 2, 5005));
    EXPECT_EQ(m_sent->back().ActionRequests.size(), 2u);

    // With false no side requests are added, and the two actions run in the order given.
    Rpc().Send({Request<2>(), Request<1>()}, false);
    EXPECT_THAT(Served(), ElementsAre(2, 1));
    EXPECT_EQ(m_sent->size(), 3u);
}

TEST_F(RPCManagerTest, FailedCancelledAndGarbledRepliesReachNoCallback)
{
    Connect();
    // The fault is used up after one request, so it cannot touch the steps that follow.
    GetServer().Inject(2, Fault::Refuse(), {.times = 1});
    Rpc().Send(Request<2>());
    Settle();
    EXPECT_EQ(TakeErrors("ServerError"), 1) << LogText();

    GetServer().Inject(2, Fault::Delay(0.2), {.times = 1});
    // The reply is held back for 0.2 seconds, so the cancel arrives while the request is still
    // open.
    Rpc().Cancel(*Rpc().Send(Request<2>()));
    Settle();
    EXPECT_TRUE(m_received->empty());
    EXPECT_FALSE(Rpc().LastServerResponseTime());

    GetServer().Inject(2, Fault::Garble());
    Rpc().Send(Request<2>());
    Settle();
    EXPECT_EQ(TakeErrors("when sending request: DownloadSettingsActionProto, message: "), 1);
    // A garbled reply still counts as received, unlike the refused and the cancelled one, but its
    // note cannot be parsed and the callback is skipped.
    EXPECT_EQ(m_received->size(), 1u);
    EXPECT_TRUE(m_replies.empty());
}

TEST_F(RPCManagerTest, ServerTimeFollowsTheDeviceUntilTheServerAnswers)
{
    EXPECT_FALSE(ServerTime::HasPast(1));
    Connect();
    EXPECT_EQ(ServerTime::UTCNow(), Time::UtcNow());

    // Three days put the server far from the device's clock, so the check below can pass only if
    // the time came from the reply.
    GetServer().AdvanceClock(Duration::FromDays(3));
    Rpc().Send(Resolve<ITimeService>()->MakeRequest());
    RunSeconds(2.5);
    EXPECT_LT((ServerTime::UTCNow() - GetServer().Now()).Abs(), Duration::FromSeconds(0.1));

    ServerTime::SetUTCNow(DateTime::FromUnixMilliseconds(1000));
    // With the clock at 1000 ms, 999 has passed and 1000 has not: the comparison is strict.
    EXPECT_TRUE(ServerTime::HasPast(999));
    EXPECT_FALSE(ServerTime::HasPast(1000));
    // Zero stands for no time. As an end it never passes, so 999 to 0 is open-ended; as a start it
    // makes the range false, even with 2000 ahead.
    EXPECT_TRUE(ServerTime::HasNotPast(0));
    EXPECT_TRUE(ServerTime::IsBetween(999, 0));
    EXPECT_FALSE(ServerTime::IsBetween(0, 2000));
    EXPECT_FALSE(ServerTime::IsBetween(1, 999));
}

} // namespace

} // namespace Tavro
