/*
 * Runs the player service against the sandbox server and checks both ends: what the callbacks hear
 * and what the server received or keeps. The fixture turns the service's callbacks into return
 * values, and m_sent records the requests as they leave, so batches can be counted. Codenames,
 * preferences and terms are tried on a player that GetOrCreate made first; preferences are also
 * tried without one.
 */
#include "account/player/PlayerResults.h"
#include "account/player/VXPlayerService.h"
#include "core/options/BuildInfo.h"
#include "protocol/player/ClientPlayer.h"
#include "protocol/playerpreferences/PlayerPreferencesRpc.h"
#include "protocol/telemetry/CorvaneClientDevice.h"
#include "protocol/termsofuse/TermsOfUseRpc.h"
#include "tests/support/RPCTest.h"

namespace Tavro {

namespace {

using Protos::Method;
using Protos::Player::ClientPlayerProto;
using Sandbox::Fault;
using CodenameStatus = Protos::Sample::SetCodenameOutProto::Types::Status;

class PlayerServiceTest : public RPCTest {
protected:
    PlayerServiceTest()
    {
        InstallRPC();
        GetContainer().Bind<BuildInfo>().WithInterfaces();
        GetContainer().Bind<VXPlayerService>().WithInterfaces();
        // Recording starts before the connection, so a test that counts requests must clear the
        // list first.
        m_sent = &Record<RPCRequestSentSignal>();
        m_account = Connect();
    }

    static IPlayerService& Service() { return *Resolve<IPlayerService>(); }
    // A copy of the player as the server holds it at this moment; call it again after a change.
    ClientPlayerProto Player() { return GetServer().GetAccount(m_account)->Get<ClientPlayerProto>(); }

    GetOrCreatePlayerResult GetOrCreate()
    {
        std::optional<GetOrCreatePlayerResult> result;
        Service().GetOrCreatePlayer({.Country = "US"}, {.DeviceModel = "Phone"},
                                    Unowned([&](const GetOrCreatePlayerResult& reply) { result = reply; }));
        EXPECT_TRUE(RunUntil([&] { return result.has_value(); }));
        return *result;
    }

    // An empty result means the callback never came, while false means the save failed. Settle
    // must run before the return, because the callback writes into a local.
    std::optional<bool> SavePreferences(const PlayerPreferences& preferences)
    {
        std::optional<bool> isSaved;
        Service().SetPlayerPreferences(preferences, Unowned([&](bool saved) { isSaved = saved; }));
        Settle();
        return isSaved;
    }

    std::string m_account;
    std::vector<RPCRequestSentSignal>* m_sent = nullptr;
};

TEST_F(PlayerServiceTest, CreatesThePlayerOnceAndSaysSoOnlyThen)
{
    const GetOrCreatePlayerResult created = GetOrCreate();
    EXPECT_TRUE(created.DidSucceed());
    EXPECT_TRUE(created.WasCreated);
    EXPECT_TRUE(created.Player);
    EXPECT_FALSE(GetOrCreate().WasCreated);

    // The first of the two requests, the one that made the player.
    const auto request = GetServer().Received<Method::GET_OR_CREATE_PLAYER>().at(0);
    EXPECT_TRUE(request.CreateIfNeeded);
    EXPECT_TRUE(request.OptOut); // Not a release build.
    EXPECT_EQ(request.PlayerLocale->Country, "US");
    EXPECT_EQ(request.ClientDeviceInfo->DeviceModel, "Phone");
}

TEST_F(PlayerServiceTest, AnEmptyCodenameIsRefusedWithoutAsking)
{
    GetOrCreate();
    std::vector<CodenameStatus> statuses;
    const auto hear = Unowned([&](const SetCodenameResult& result) { statuses.push_back(result.Result); });
    Service().SetCodename("", hear);
    // Checked before Settle: the refusal comes inside the call itself.
    EXPECT_THAT(statuses, testing::ElementsAre(CodenameStatus::ERROR_INVALID_CODENAME));

    Service().SetCodename("Ada1815", hear);
    Service().SetCodename("Ada Lovelace!", hear);
    Settle();
    EXPECT_THAT(statuses, testing::ElementsAre(CodenameStatus::ERROR_INVALID_CODENAME, CodenameStatus::SUCCESS,
                                               CodenameStatus::ERROR_INVALID_CODENAME));
    // Two of the three names were sent; the empty one never reached the server.
    EXPECT_EQ(GetServer().Count(Method::SET_CODENAME), 2);
    EXPECT_EQ(TakeErrors("Failed setting player codename to 'Ada Lovelace!': ERROR_INVALID_CODENAME"), 1);
    EXPECT_EQ(Player().Codename, "Ada1815");
}

TEST_F(PlayerServiceTest, PreferencesCountAsSavedOnlyWhenTheServerKeepsThem)
{
    // Before the player exists the server refuses them.
    EXPECT_EQ(SavePreferences({.EmailMarketingIsEnabled = true}), false);
    EXPECT_EQ(TakeErrors("SET_PLAYER_PREFERENCES was refused: ERROR_PLAYER_NOT_FOUND"), 1);

    GetOrCreate();
    EXPECT_EQ(SavePreferences({.EmailMarketingIsEnabled = true}), true);
    EXPECT_TRUE(Player().PlayerPreferences->MarketingPreferences->EnableEmailMarketing);

    // Only one reply is damaged. The service can't read from it what the server did, so it reports
    // false.
    GetServer().Inject(Method::SET_PLAYER_PREFERENCES, Fault::Garble(), {.times = 1});
    EXPECT_EQ(SavePreferences({}), false);
    EXPECT_EQ(TakeErrors("SET_PLAYER_PREFERENCES got a reply that does not decode"), 1);
}

TEST_F(PlayerServiceTest, AcceptingTheTermsSendsTheDefaultPreferencesFirstInOneBatch)
{
    GetOrCreate();
    std::optional<IPlayerService::TermsStatus> terms;
    std::optional<bool> isSaved;
    // Drops the request that GetOrCreate sent, so the count below covers the acceptance alone.
    m_sent->clear();
    Service().AcceptTermsOfUse(Unowned([&](IPlayerService::TermsStatus status) { terms = status; }),
                               {.PushNotificationsIsEnabled = true}, Unowned([&](bool saved) { isSaved = saved; }));
    Settle();

    // One signal stands for one batch, and its ActionRequests keep the order in which the methods
    // were put in: the preferences, then the terms.
    ASSERT_EQ(m_sent->size(), 1u);
    std::vector<int32_t> methods;
    for (const auto& request : m_sent->at(0).ActionRequests)
        methods.push_back(request->Method());
    EXPECT_THAT(methods,
                testing::ElementsAre(int32_t(Method::SET_PLAYER_PREFERENCES), int32_t(Method::ACCEPT_TERMS_OF_USE)));
    EXPECT_EQ(terms, IPlayerService::TermsStatus::SUCCESS);
    // An optional that was left empty would not equal true, so this also proves that the callback
    // ran.
    EXPECT_EQ(isSaved, true);
    EXPECT_GT(Player().TermsOfUseAcceptanceTimeMs, 0);
    EXPECT_TRUE(Player().PlayerPreferences->MarketingPreferences->EnablePushNotifications);
}

} // namespace

} // namespace Tavro
