/*
 * Runs the plugin inside a whole engine against a sandbox server and checks what a game would
 * notice: sign-in events, action replies, pushes, faults, restarts and start-up failures. A test
 * changes the server or injects a fault, lets engine time pass with RunSeconds or RunFrames, and
 * then reads replies, events or the server's own counts. Replies and events arrive while frames
 * run, so the order of setting up, running and checking matters.
 */
#include "tests/support/SandboxTest.h"

#include "core/plugin/QuarnixPluginInstaller.h"
#include "engine/ports/HostSettings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Workers.h"
#include "engine/scene/Scene.h"
#include "map/tiles/pipeline/IMapViewManager.h"
#include "map/tiles/pipeline/ITileStreamService.h"
#include "platform/plugin/IActionManager.h"
#include "platform/plugin/IDeviceManager.h"
#include "platform/plugin/ISettingsManager.h"
#include "platform/plugin/entities/IGameEntityManager.h"
#include "platform/plugin/native/QxEntryPoints.h"
#include "protocol/map/MapObject.h"
#include "protocol/platform/PlatformGameAction.h"
#include "protocol/platform/PlatformSocial.h"
#include "protocol/platform/SocialAction.h"

namespace Sandbox {
namespace {

using namespace Veltrix::Platform::Protos;
using Corvane::SharedProtos::Map::ClientMapObjectProto;
using Quarnix::AuthEvent;
using Quarnix::RpcStatus;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr auto PING = PlatformClientAction::PING;

// Kept on an account by a PING handler and read back through a second Server on the same folder,
// to show that account state is stored.
struct Diary {
    static void Describe(TypeBuilder<Diary>& type) { type.Field<&Diary::pings>(); }
    std::vector<PingRequestProto> pings;
};

// The fixture is itself an Object so that SendPings can pass `this` along with its reply
// continuations.
class PluginThreads : public SandboxTest, public virtual Object {
protected:
    std::string Ping(const std::string& text = "hello") { return Ask<PING>({.ReturnValue = text}).ReturnValue; }

    // Turns a refusal into its status. Other exceptions pass through, such as the DecodeError that
    // a garbled reply causes.
    RpcStatus StatusOfPing()
    {
        try {
            Ping();
            return RpcStatus::Success;
        } catch (const Quarnix::RpcException& error) {
            return error.Status();
        }
    }

    /// The replies go to `replies`.
    void SendPings(const std::vector<std::string>& texts)
    {
        const auto rpc = GetPlugin()->RpcManager();
        std::vector<Quarnix::ActionRequestPtr> batch;
        for (const std::string& text : texts) {
            // Value() throws when the request failed, and the exception then ends up in the error
            // log instead of in `replies`; ABatchDoesNotOutliveItsPlayersSession counts such
            // errors.
            batch.push_back(rpc->CreateActionRequest(
                int(PING), PingRequestProto{.ReturnValue = text},
                {this, [this](const Quarnix::ResponseFuture& future) {
                     EXPECT_TRUE(MainThread::IsCurrent());
                     replies.push_back(PingRequestProto::Parse(future.Value().CodedInputStream()).ReturnValue);
                 }}));
        }
        // Ten seconds until the batch gives up and one second between attempts, both in
        // milliseconds.
        rpc->Send(batch, 10000, 1000);
    }

    /// Starts a session, and gives its events after the two that every session begins with.
    std::vector<AuthEvent> TrySignIn(const std::string& user, bool preventsCreation = false)
    {
        std::vector<AuthEvent> events;
        const Object listening;
        Quarnix::SessionOptions options;
        options.SetPreventAccountCreation(preventsCreation);
        const auto auth = GetPlugin()->AuthManager();
        auth->AuthEvents() += {&listening, [&](AuthEvent event) { events.push_back(event); }};
        auth->StartSession(GetServer().Url(), std::make_shared<UserAuthSource>(user), options);
        RunSeconds(5);
        return {events.begin() + 2, events.end()};
    }

    static double Seconds() { return Time::SinceStartup().TotalSeconds(); }

    std::vector<std::string> replies;
};

TEST_F(PluginThreads, HoldsABatchUntilSignInAndGoesThroughItsStages)
{
    SendPings({"one", "", "three"});
    // Longer than the ten-second timeout, yet the batch is still open: time before the sign-in
    // does not count against it.
    RunSeconds(12);
    EXPECT_THAT(GetWorld().OpenRequests(), ElementsAre("RPC-1: PING, PING, PING"));
    SignIn();
    RunFrames(2);
    EXPECT_THAT(replies, ElementsAre("one", "", "three"));
    EXPECT_THAT(GetWorld().OpenRequests(), ElementsAre());

    SendPings({"last words"});
    GetRuntime().SetPaused(true);
    // Pausing twice adds a single Pause stage.
    GetRuntime().SetPaused(true);
    RunFrames(3);
    // The ping does leave, three earlier ones plus this, but its reply is held back until the
    // engine resumes.
    EXPECT_EQ(GetServer().Count(PING), 4);
    EXPECT_EQ(replies.size(), 3u);
    GetRuntime().SetPaused(false);
    RunFrames();
    EXPECT_EQ(replies.back(), "last words");

    GetPlugin()->AuthManager()->StopSession();
    DestroyImmediate(Scenes::Lasting().Roots().front());
    using enum Quarnix::PluginState;
    EXPECT_THAT(GetWorld().GetPluginProbe().Stages(), ElementsAre(Start, Resume, Pause, Resume, Pause, Stop));
    EXPECT_EQ(GetPlugin()->PluginState(), Stop);
}

TEST_F(PluginThreads, HearsPushesSettingsEntitiesAndMoves)
{
    std::vector<std::string> heard;
    const auto hear = [&](std::string line) {
        EXPECT_TRUE(MainThread::IsCurrent());
        heard.push_back(std::move(line));
    };
    const auto afterAWhile = [&] {
        RunSeconds(0.5);
        return std::exchange(heard, {});
    };
    GetServer().SetMapSettings(PingRequestProto{.ReturnValue = "settings"});
    const std::string account = SignIn();
    // The settings came with the sign-in, before this listener existed, so they are handed to it
    // afterwards.
    GetPlugin()->SettingsManager()->ListenTo<PingRequestProto>(
        Quarnix::SettingsType::Map, Unowned([&](const PingRequestProto& settings) { hear(settings.ReturnValue); }));
    EXPECT_THAT(afterAWhile(), ElementsAre("settings"));

    GetPlugin()->ActionManager()->ListenTo<PingRequestProto>(
        7, Unowned([&](const auto& actions) {
            hear(fmt::format("{} pushes, first {}", actions.size(), actions[0].Action.ReturnValue));
        }));
    GetServer().Push(account, 7, PingRequestProto{.ReturnValue = "a"});
    GetServer().Push(GetServer().EnsureAccount("test", "other"), 7, PingRequestProto());
    GetServer().Push(account, 7, PingRequestProto());
    // The sync brings both pushes of this account in one call; the push to the other account is
    // not among them.
    GetServer().RequestSync(account);
    EXPECT_THAT(afterAWhile(), ElementsAre("2 pushes, first a"));
    EXPECT_THAT(GetWorld().GetPluginProbe().LogText(), HasSubstr("Syncing"));

    GetPlugin()->GameEntityManager()->ListenTo<ClientMapObjectProto>(Unowned([&](const auto& updates) {
        for (const auto& update : updates)
            hear(fmt::format("{} {} {}", update.Guid, update.UpdateType, update.Entity->Id));
    }));
    GetServer().SetEntity("tower", ClientMapObjectProto{.Id = "1"});
    GetServer().SetEntity("well", ClientMapObjectProto{.Id = "2"});
    EXPECT_THAT(afterAWhile(), ElementsAre("tower Visible 1", "well Visible 2"));
    GetServer().SetEntity("well", ClientMapObjectProto{.Id = "3"});
    GetServer().DeleteEntity("tower");
    EXPECT_THAT(afterAWhile(), ElementsAre("well Updated 3", "tower Deleted 1"));
    // The well is hidden first, yet the Visible update comes ahead of the Hidden one. The deleted
    // tower counts as new again and so is Visible, not Updated.
    GetServer().HideEntity("well");
    GetServer().SetEntity("tower", ClientMapObjectProto{.Id = "4"});
    EXPECT_THAT(afterAWhile(), ElementsAre("tower Visible 4", "well Hidden 3"));

    const auto device = GetPlugin()->DeviceManager();
    device->LocationUpdate() += Unowned([&](const Quarnix::Location& at) { hear(fmt::format("{}", at.LatitudeDeg)); });
    GetDevice().Location().MoveTo(12.5, 30);
    EXPECT_THAT(afterAWhile(), ElementsAre("12.5"));
    EXPECT_EQ(device->CurrentLocation().LongitudeDeg, 30);
    EXPECT_EQ(device->CountryCode() + device->LanguageCode() + device->Timezone(), "USenEtc/UTC");
}

TEST_F(PluginThreads, FaultsFollowTheEnginesClock)
{
    SignIn();
    // Expected timing on the engine's clock, with a limit of 10 seconds and a retry after 1. A
    // held reply uses up the 10 seconds on a single attempt, because there is nothing to retry
    // while it is pending. Two dropped attempts cost 1 second each and the third succeeds, so 2
    // seconds and 3 attempts. When everything is dropped, attempts go out at 0, 1 and so on to 9
    // seconds, which makes 10.
    const struct {
        Fault fault;
        int times;
        RpcStatus status;
        double seconds;
        int attempts;
    } CASES[] = {
        {Fault::Delay(3), 1, RpcStatus::Success, 3, 1},
        {Fault::Hold(), 1, RpcStatus::NoRetriesError, 10, 1},
        {Fault::Drop(), 2, RpcStatus::Success, 2, 3},
        {Fault::Drop(), 99, RpcStatus::NoRetriesError, 10, 10},
        {Fault::Refuse(RpcStatus::AssignmentError), 1, RpcStatus::AssignmentError, 0, 1},
    };
    for (const auto& row : CASES) {
        GetServer().Inject(PING, row.fault, {.times = row.times});
        const double start = Seconds();
        const int before = GetServer().Count(PING);
        EXPECT_EQ(StatusOfPing(), row.status);
        EXPECT_NEAR(Seconds() - start, row.seconds, 0.1);
        EXPECT_EQ(GetServer().Count(PING) - before, row.attempts);
        // A fault may have uses left, 89 of 99 after the row that drops everything, and they would
        // spoil the next row.
        GetServer().ClearFaults();
    }

    // The reply arrives but does not decode, so the caller gets a DecodeError and no RPC status.
    GetServer().Inject(EVERY_ACTION, Fault::Garble(), {.times = 1});
    EXPECT_THROW(Ping(), Protocol::DecodeError);

    // Just the first ping is held, so the second batch overtakes it; replies come in order of
    // arrival, not of sending.
    GetServer().Inject(PING, Fault::Hold(), {.times = 1});
    SendPings({"held"});
    SendPings({"overtaking"});
    RunSeconds(2);
    GetWorld().ReleaseHeldReplies();
    RunFrames(2);
    EXPECT_THAT(replies, ElementsAre("overtaking", "held"));
}

TEST_F(PluginThreads, HttpRoutesTakeFaults)
{
    // The request for /a/b/c fits both routes, and the longer one must win; status 418 would show
    // that the wrong one answered.
    GetServer().OnHttp("GET", "/a", [](Server&, const HttpRequest&) { return HttpReply::Status(418); });
    GetServer().OnHttp("GET", "/a/b",
                       [](Server&, const HttpRequest& request) { return HttpReply::Of(ToBytes(request.Field("q"))); });
    for (const std::string& origin : {GetServer().HttpsOrigin()}) {
        const auto get = [&](std::optional<Fault> fault) {
            if (fault)
                GetServer().Inject("/a/", *fault, {.times = 1});
            const WebOperation operation = Web::Send(WebRequest::Get(origin + "/a/b/c?q=word"));
            EXPECT_TRUE(RunUntil([&] { return operation.IsDone(); }));
            return operation.Response();
        };
        EXPECT_EQ(get({}).Text(), "word");
        EXPECT_EQ(get(Fault::Refuse(429)).status, 429);
        EXPECT_EQ(get(Fault::Drop()).result, WebResult::ConnectionError);
        EXPECT_NE(get(Fault::Garble()).Text(), "word");
        const double start = Seconds();
        EXPECT_EQ(get(Fault::Delay(2)).Text(), "word");
        EXPECT_NEAR(Seconds() - start, 2, 0.1);
    }
    // One request for each call of `get`, the refused and dropped ones included.
    EXPECT_EQ(GetServer().RequestedPaths("/a").size(), 5u);
}

TEST_F(PluginThreads, RoutesProxiedActionsAndIsLoudAboutAMissingHandler)
{
    constexpr auto SEARCH = Veltrix::Social::Protos::SocialAction::SEARCH_PLAYER;
    SignIn();
    GetServer().On<SEARCH>([](Call&, const SearchPlayerProto& request) {
        return SearchPlayerOutProto{.Player = PlayerSummaryProto{.Codename = "social " + request.FriendCode}};
    });
    EXPECT_EQ(Ask<SEARCH>({.FriendCode = "a1"}).Player->Codename, "social a1");
    EXPECT_EQ(Ping("plain"), "plain");

    // Without a handler the failure shows on both ends: an exception for the caller and an error
    // in the log.
    EXPECT_THROW(AskRaw(987654, PingRequestProto()), Quarnix::RpcException);
    EXPECT_EQ(TakeErrors("no handler for 987654"), 1);
}

TEST_F(PluginThreads, AccountsAndTheClockOutlastRestarts)
{
    GetServer().On<PING>([](Call& call, const PingRequestProto& request) {
        call.account.Get<Diary>().pings.push_back(request);
        return PingRequestProto();
    });
    const std::string account = SignIn();
    Ping("first");
    RunSeconds(1);
    const DateTime before = GetServer().Now();

    RestartEngine();
    // Both clocks continue from the time reached before the restart.
    EXPECT_EQ(GetServer().Now(), before);
    EXPECT_EQ(Time::UtcNow(), before);
    EXPECT_EQ(SignIn(), account);
    Ping("second");

    // A second server on the same folder sees the stored state, so both pings must have been
    // written by now.
    Server next(Folder() / "server");
    const auto pings = next.GetAccount(next.EnsureAccount("test", "ada"))->Get<Diary>().pings;
    ASSERT_EQ(pings.size(), 2u);
    EXPECT_EQ(pings[1].ReturnValue, "second");
}

TEST_F(PluginThreads, JoinsAServerByItsAddress)
{
    Server elsewhere(Folder() / "elsewhere");
    const Files::Path trusted = elsewhere.CertificateFile();
    EXPECT_THROW(World(GetRuntime(), Folder(), {.serverAddress = "127.0.0.1:1", .trustedCertificate = trusted}),
                 IoError);
    // The trust is handed over by the file alone: plain http, or no file, is refused before anything is asked.
    HostSettings::Remove(Web::TRUSTED_CERTIFICATE);
    // Dropping the first five characters, https, and putting http in front turns the origin into
    // its plain form.
    EXPECT_THROW(World(GetRuntime(), Folder(),
                       {.serverAddress = "http" + elsewhere.HttpsOrigin().substr(5), .trustedCertificate = trusted}),
                 ArgumentError);
    EXPECT_THROW(World(GetRuntime(), Folder(), {.serverAddress = elsewhere.HttpsOrigin()}), ArgumentError);
    EXPECT_EQ(elsewhere.RequestedPaths(Server::SETTINGS_PATH).size(), 0u);
    const World joined(GetRuntime(), Folder(),
                       {.serverAddress = elsewhere.HttpsOrigin(), .trustedCertificate = trusted});
    // The address comes from the host settings, and the count at the end proves that the ping
    // reached `elsewhere` and not the fixture's own server.
    GetPlugin()->AuthManager()->StartSession(HostSettings::Get(Server::URL_SETTING),
                                             std::make_shared<UserAuthSource>("bo"));
    EXPECT_EQ(Ping(), "hello");
    EXPECT_EQ(elsewhere.Count(PING), 1);
}

TEST_F(PluginThreads, AnExpiredSessionIsRenewedUnseen)
{
    SignIn();
    // The first attempt meets an expired session; the plugin renews it and sends again, and the
    // caller sees just the answer.
    GetServer().ExpireSessions();
    EXPECT_EQ(Ping(), "hello");
    EXPECT_EQ(GetServer().Count(PING), 1) << "an action without a session must not be taken";
}

TEST_F(PluginThreads, ABatchDoesNotOutliveItsPlayersSession)
{
    // The session ends before either batch leaves. Both must fail, also the one not yet tried,
    // since a batch kept for later would go out under the next player, bo.
    GetServer().TerminateSessions(SignIn());
    SendPings({"first"});
    SendPings({"never attempted"});
    RunFrames(3);
    EXPECT_EQ(TakeErrors("UnauthorizedError"), 2);
    SignIn("bo");
    RunFrames(3);
    EXPECT_EQ(GetServer().Count(PING), 0);
}

TEST_F(PluginThreads, TheInstallerStartsThePluginOnFirstUse)
{
    CreateComponent<Tavro::QuarnixPluginInstaller>()->InstallBindings(GetContainer());
    StartContainer();
    // Has to come before Resolve and GetPlugin(), which start the plugin.
    EXPECT_FALSE(Tavro::PluginSingleton::GetIfStarted());
    const auto device = Resolve<Quarnix::IDeviceManager>();
    EXPECT_TRUE(device == GetPlugin()->DeviceManager());
    EXPECT_EQ(Resolve<Veltrix::Platform::Maps::IMapViewManager>().Get(),
              &Tavro::PluginSingleton::GetPlatformMapViewManager());
    EXPECT_EQ(Resolve<Veltrix::Platform::Maps::ITileStreamService>().Get(),
              &Tavro::PluginSingleton::GetPlatformTileStreamService());
}

TEST_F(PluginThreads, RefusedSignInsGiveTheirStatus)
{
    using enum AuthEvent;
    // Without permission to create the account the attempt ends in UserNotFound, with no
    // SessionStopped after it.
    EXPECT_THAT(TrySignIn("nobody", true), ElementsAre(UserNotFound));
    RestartEngine();
    GetServer().GetAccount(GetServer().EnsureAccount("test", "cheat"))->Who().standing = Standing::Suspended;
    EXPECT_THAT(TrySignIn("cheat"), ElementsAre(AccessSuspended, SessionStopped));
    RestartEngine();
    // An unreachable server counts as Unauthorized, and unlike a denied account it does not block
    // the next sign-in, which works without a restart.
    GetServer().SetListening(false);
    EXPECT_THAT(TrySignIn("ada"), ElementsAre(Unauthorized, SessionStopped));

    GetServer().SetListening(true);
    const std::string account = SignIn();
    GetServer().SetListening(false);
    EXPECT_EQ(StatusOfPing(), RpcStatus::NoRetriesError);
    GetServer().SetListening(true);
    GetServer().GetAccount(account)->Who().standing = Standing::Denied;
    EXPECT_EQ(StatusOfPing(), RpcStatus::AccessDenied);
}

TEST_F(PluginThreads, AfterARefusalTheNextSignInEndsAndALiftedBanHoldsFromTheNextStart)
{
    using enum AuthEvent;
    Standing& standing = GetServer().GetAccount(GetServer().EnsureAccount("test", "ada"))->Who().standing;
    standing = Standing::Denied;
    EXPECT_THAT(TrySignIn("ada"), ElementsAre(AccessDenied, SessionStopped));
    standing = Standing::Good;
    // The refusal is remembered by the running plugin: although the account is good again, the
    // sign-in ends as before, and it takes the restart below to clear it.
    EXPECT_THAT(TrySignIn("ada"), ElementsAre(AccessDenied, SessionStopped));
    EXPECT_EQ(GetPlugin()->AuthManager()->ServerHostPort(), "");

    RestartEngine();
    EXPECT_THAT(TrySignIn("ada"), ElementsAre(Authorized));
    EXPECT_EQ(Ping("back"), "back");
}

TEST_F(PluginThreads, AMissingOrForeignLibraryIsAClearErrorEveryTime)
{
    // The second entry is a real library without the plugin's entry function. Its different
    // message shows that the first failure is not kept and the setting is read again on the next
    // try.
    for (const auto& [path, text] :
         {std::pair{"/nowhere/plugin.so", "Cannot load the platform plugin: /nowhere/plugin.so"},
          {"libm.so.6", "does not export GetQxApi"}}) {
        HostSettings::Set(Quarnix::QxEntryPoints::LIBRARY_SETTING, path);
        EXPECT_THAT([] { GetPlugin(); }, testing::ThrowsMessage<IoError>(HasSubstr(text)));
    }
}

TEST_F(PluginThreads, TheDebugLogServerIsOffUnlessAskedFor)
{
    const auto fetchLog = [] { return Web::Fetch(WebRequest::Get("http://127.0.0.1:1234/")).Text(); };
    // The folder's name serves as the user, so that a page served by another process on the same
    // port is not taken for this plugin's.
    const std::string user = Folder().filename();
    SignIn(user);
    EXPECT_THAT(fetchLog(), Not(HasSubstr(user)));

    RestartEngine();
    // Set between the restart and the sign-in, so that it is in place before the plugin starts.
    HostSettings::Set(Tavro::PluginSingleton::DEBUG_LOG_SERVER_SETTING, "true");
    SignIn(user);
    if (TakeErrors("StartMurrel failed") > 0)
        GTEST_SKIP() << "another process has the port";
    EXPECT_THAT(fetchLog(), HasSubstr("acct name: " + user));
}

} // namespace
} // namespace Sandbox
