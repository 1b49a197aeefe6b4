/*
 * Checks how player ids and account state start, switch and stop the attribution and messaging
 * SDKs, using sandbox versions that list their calls in order. Attribution ids travel from the
 * settings through the telemetry service to UAWrapper, while the messaging tests call GameLogin
 * and PandexSender directly. The fixture provides the sandbox SDKs in its constructor, before a
 * test creates a service or starts a wrapper. Most expectations compare complete call lists, so an
 * extra or reordered SDK call fails the test.
 */
#include "platform/telemetry/ClientTelemetryService.h"
#include "platform/telemetry/marketing/PandexWrapper.h"
#include "platform/telemetry/marketing/UAWrapper.h"
#include "protocol/telemetry/CorvaneClientTelemetry.h"
#include "sandbox/device/marketing/MarketingSdks.h"
#include "tests/platform/telemetry/TelemetryTest.h"

namespace Veltrix::Platform::Analytics::Telemetry {
namespace {

namespace Downloader = ClientTelemetrySettingsDownloader;
using namespace Marketing;
using Notifications::PandexWrapper::GameLogin;
using testing::ElementsAre;

class MarketingWrapperTest : public TelemetryTest {
protected:
    MarketingWrapperTest()
    {
        Ports::Provide<IJavaBridge>(java);
        Ports::Provide<Ua::IAppsFlyerSdk>(attribution);
        Ports::Provide<Notifications::IPandexSdk>(messaging);
    }

    void BuildService()
    {
        service = ClientTelemetryService::Builder(&rpc, &auth, TelemetryScopeId::GAME, DataFolder().string())
                      .Build<Corvane::SharedProtos::Telemetry::CorvaneClientTelemetryPandexProto>();
    }

    // Sends both ids through the same path as downloaded settings. An empty string stands for an
    // id that has not arrived.
    void ApplyIds(const std::string& uaId, const std::string& pandexId)
    {
        ClientTelemetryClientSettingsProto settings = UploadingSettings();
        settings.PlayerExternalUaId = uaId;
        settings.PlayerExternalPandexId = pandexId;
        settings.MaxEnvelopeQueueSize = ++applied; // Each applies.
        Downloader::UpdateTelemetrySetting(&settings);
    }

    // The handlers are attached before the start so that its own lines are caught. Errors get a
    // prefix because both kinds share one list.
    void StartAttribution()
    {
        wrapper.LogInfoEvent = [this](const std::string& line) { lines.push_back(line); };
        wrapper.LogErrorEvent = [this](const std::string& line) { lines.push_back("error: " + line); };
        wrapper.UAStart(Ua::UAConfig("dev-key", ""), &auth, service.get());
    }

    std::shared_ptr<Sandbox::JavaClasses> java = std::make_shared<Sandbox::JavaClasses>();
    std::shared_ptr<Sandbox::AttributionSdk> attribution = std::make_shared<Sandbox::AttributionSdk>();
    // Built from the object that java points to, so java must stay declared above it: members are
    // initialized in the order of their declaration.
    std::shared_ptr<Sandbox::MessagingSdk> messaging = std::make_shared<Sandbox::MessagingSdk>(*java);
    // Declared before the wrapper, which receives a raw pointer to the service, so the wrapper is
    // destroyed first.
    std::unique_ptr<ClientTelemetryService> service;
    Ua::UAWrapper wrapper;
    std::vector<std::string> lines;
    int64_t applied = 0;
};

TEST_F(MarketingWrapperTest, StartsAttributionOnceTheIdArrivesAndFollowsTheOptOut)
{
    auth.SetConnected(true);
    BuildService();
    StartAttribution();
    EXPECT_TRUE(attribution->Calls().empty()); // No id yet.

    ApplyIds("ua-1", "");
    ApplyIds("UA-1", ""); // The same id but for its case.
    ApplyIds("OPT_OUT", "");
    ApplyIds("ua-1", "");
    // The first id is set before the SDK is initialized and started. The opt-out replaces the id
    // and then stops the SDK, and the returning id resumes it with stopSDK false, not with a
    // second initialization. UA-1 adds no call because ids are compared without regard to case.
    EXPECT_THAT(attribution->Calls(),
                ElementsAre("setCustomerUserId ua-1", "initSDK dev-key ", "startSDK", "setCustomerUserId OPT_OUT",
                            "stopSDK true", "setCustomerUserId ua-1", "stopSDK false"));
    EXPECT_THAT(lines, testing::Contains("#UA Wrapper# SDK enabled = False"));

    wrapper.UAStart(Ua::UAConfig("dev-key", ""), &auth, service.get());
    EXPECT_EQ(lines.back(), "error: #UA Wrapper# Already started");
}

TEST_F(MarketingWrapperTest, AnOptOutBeforeTheStartKeepsAttributionOff)
{
    auth.SetConnected(true);
    BuildService();
    ApplyIds("OPT_OUT", "");
    // No change event follows this start, so the wrapper has to honour the state the service
    // already holds. The reconnect below is another occasion on which it must not start.
    StartAttribution(); // A wrapper that starts after the opt-out arrived.
    auth.SetConnected(false);
    auth.SetConnected(true);
    EXPECT_FALSE(attribution->IsRunning());
    EXPECT_THAT(attribution->Calls(), testing::Not(testing::Contains("startSDK")));
}

TEST_F(MarketingWrapperTest, AMinorNeverStartsAttribution)
{
    auth.SetConnected(true);
    auth.SetMinor(true);
    BuildService();
    StartAttribution();
    // The account is connected and an id is present, so being a minor is the one thing that holds
    // the SDK back.
    ApplyIds("ua-1", "");
    EXPECT_TRUE(attribution->Calls().empty());
}

TEST_F(MarketingWrapperTest, LogsInToMessagingWhenTheIdArrivesAndTakesTheWaitingToken)
{
    auth.SetConnected(true);
    BuildService();
    std::vector<bool> results;
    Notifications::PandexWrapper::RegisterPandexPushMessages("token-1");
    // No player id is known yet, so the callback is held back. It runs with true when SwitchUser
    // brings the id.
    GameLogin(&auth, [&](bool loggedIn) { results.push_back(loggedIn); });
    EXPECT_TRUE(results.empty());

    Notifications::PandexSender sender;
    sender.Initialize(&auth);
    sender.SwitchUser(false, "p-1");
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_THAT(messaging->Calls(),
                ElementsAre("RegisterPushToken token-1", "EnableSDK", "ChangeUser p-1", "ChangeUser p-1",
                            "SetPushNotificationSubscriptionType OPTED_IN", "Flush"));

    sender.SendEvent("Level", {{"Count", PandexValue(int64_t{5})},
                               {"Big", PandexValue(uint64_t{1} << 40)},
                               {"Share", PandexValue(0.5f)},
                               {"Name", PandexValue(std::string("x"))}});
    // The value is 1099511627776, beyond a 32-bit integer. An event can carry a number of that
    // size, as Big shows, but the attribute is dropped, so Level_Share is the last call.
    sender.SendAttribute("Level_Count", PandexValue(int64_t{1} << 40)); // Does not fit: not set.
    sender.SendAttribute("Level_Share", PandexValue(0.25));
    // Index 6 is the first call after the six made while logging in, so it moves if the login
    // sequence changes.
    EXPECT_EQ(messaging->Calls()[6], "LogCustomEvent Level {Count: 5, Big: 1099511627776, Share: 0.5, Name: x}");
    EXPECT_EQ(messaging->Calls().back(), "SetCustomUserAttribute Level_Share 0.25");

    // An opt-out does more than change the user: it disables the SDK and ends the login.
    sender.SwitchUser(true, "OPT_OUT");
    EXPECT_FALSE(messaging->IsEnabled());
    EXPECT_FALSE(Notifications::PandexWrapper::IsLoggedIn());
}

TEST_F(MarketingWrapperTest, AMinorIsDisabledAndWipedAtOnce)
{
    auth.SetConnected(true);
    auth.SetMinor(true);
    std::vector<bool> results;
    GameLogin(&auth, [&](bool loggedIn) { results.push_back(loggedIn); });
    // The answer is false and comes at once, without waiting for an id. The SDK is disabled before
    // its data is wiped.
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_THAT(messaging->Calls(), ElementsAre("DisableSDK", "WipeData"));

    Notifications::PandexSender sender;
    sender.Initialize(&auth);
    Notifications::PandexLogService::RegisterLogHandler(log);
    Notifications::PandexLogService::EnableLogging(true);
    sender.SendEvent("Level", {});
    EXPECT_EQ(log->Count("[PANDEX-ERR@PandexSender.SendEvent]: Auth invalid, cannot send event: Level"), 1);
    EXPECT_EQ(messaging->LogLevel(), 2);
    Notifications::PandexLogService::EnableLogging(false);
    sender.SendEvent("Level", {});
    // With logging off the second refused event leaves no line, so the count still stands at the
    // one from before.
    EXPECT_EQ(log->Count("[PANDEX"), 1);
    EXPECT_EQ(messaging->LogLevel(), 2147483647);
}

} // namespace
} // namespace Veltrix::Platform::Analytics::Telemetry
