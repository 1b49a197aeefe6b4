/*
 * Checks how the client downloads the global settings, applies them and lets them decide which
 * features are open. A test edits the settings that the sandbox server holds, calls Update to make
 * the client ask for them, and then reads the settings services or the recorded signals. Each
 * request carries the hash of the settings last applied, so the server can tell whether anything
 * has changed. The feature gates also depend on the player's level and unlocks, which SetPlayer
 * changes on the server and brings over with an inventory request.
 */
#include "core/config/gates/FeatureGatedObject.h"
#include "inventory/Inventory.h"
#include "inventory/service/VXInventoryService.h"
#include "protocol/platform/SettingsAction.h"
#include "protocol/unlock/GameFeatureUnlock.h"
#include "sandbox/server/features/core/ServedSettings.h"
#include "sandbox/server/features/inventory/Inventory.h"
#include "startup/settings/GlobalSettingsInstaller.h"
#include "startup/settings/VXGlobalSettingsService.h"
#include "tests/support/RPCTest.h"

namespace Tavro {

namespace {

using Protos::Unlock::GameFeatureUnlock;
using Request = Veltrix::Platform::Protos::DownloadSettingsActionProto;
using Response = Veltrix::Platform::Protos::DownloadSettingsResponseProto;

constexpr auto DOWNLOAD_SETTINGS = Protos::Method::DOWNLOAD_SETTINGS;

class GlobalSettingsTest : public RPCTest {
protected:
    GlobalSettingsTest()
    {
        InstallRPC();
        GetContainer().Install<GlobalSettingsInstaller>();
        // These signals are declared before the inventory services are bound and before Connect,
        // which logs the player in.
        Declare<LoginDidSucceedSignal, GameStateDidHardResetSignal, MapRegionStateDidChangeSignal,
                GameMasterTemplateDidUpdateSignal<IItemGameMasterTemplates>>();
        GetContainer().Bind<VXInventoryService>().WithInterfaces();
        GetContainer().Bind<Inventory>().WithInterfaces();
        m_account = Connect();
    }

    // Edits made through this state show in the next reply; the client learns of them when Update
    // is called.
    auto Served() { return GetServer().State<Sandbox::ServedSettings>(); }

    /// The player's level and unlocks change on the server, and reach the client with the next delta.
    void SetPlayer(int32_t level, GameFeatureUnlock unlocked, std::initializer_list<GameFeatureUnlock> features)
    {
        {
            // The account and the inventory are let go at the end of this block, before the client
            // sends its request.
            const auto account = GetServer().GetAccount(m_account);
            Sandbox::PlayerInventory inventory(GetServer(), *account);
            inventory.SetProgression(Protos::Player::PlayerProgressionTrackType::PLAYER_PROGRESSION_TRACK_DEFAULT,
                                     level, 0);
            for (const GameFeatureUnlock feature : features)
                inventory.SetFeatureUnlocked(feature, feature == unlocked);
        }
        bool isApplied = false;
        // The callback marks the end of the request, so a caller can read the gates as soon as
        // this method returns.
        Rpc().Send(Resolve<IInventoryService>()->MakeGetInventoryRequest(Unowned([&] { isApplied = true; })));
        ASSERT_TRUE(RunUntil([&] { return isApplied; }));
    }

    std::string m_account;
    static IGlobalSettingsService& Service() { return *Resolve<IGlobalSettingsService>(); }

    void Update()
    {
        bool isComplete = false;
        Service().RequestGlobalSettingsUpdate(Unowned([&] { isComplete = true; }));
        // The assertion also makes a request that never completes fail here, instead of letting a
        // test read old settings.
        ASSERT_TRUE(RunUntil([&] { return isComplete; }));
    }

    // Hashes come in the order the requests arrived, so an entry shows what the client held just
    // before that reply.
    std::vector<std::string> SentHashes()
    {
        std::vector<std::string> hashes;
        for (const Request& request : GetServer().Received<DOWNLOAD_SETTINGS>())
            hashes.push_back(request.Sha1);
        return hashes;
    }
};

TEST_F(GlobalSettingsTest, AppliesTheSectionsThatAReplyCarries)
{
    // Recording starts before the first update, so the counts below cover both updates.
    const auto& mapSignals = Record<GlobalMapSettingsDidUpdateSignal>();
    const auto& tollakSignals = Record<GlobalTollakSettingsDidUpdateSignal>();
    Served()->values.MinimumClientVersionSettings.Mutable().MinClientVersion = " +12345 ";
    // Assigning the whole section sets the error threshold alone; the warning threshold is still
    // expected to be 900 below.
    Served()->values.ConnectivitySettings.Mutable() = {.ConnectivityErrorThresholdMs = 7000};
    Served()->values.FtueVersionGlobalSettings.Mutable().GuardianBadge = 4;
    Served()->values.TollakSettings.Mutable().ClientId = "first";
    Update();
    Update(); // Nothing has changed, so the server sends only the hash.

    EXPECT_EQ(Resolve<IGlobalMapSettings>()->MaxRaidInteractionDistance(), Length::FromMeters(120));
    EXPECT_EQ(Resolve<IGlobalSocialSettings>()->MinPlayerStatusRefreshPeriod(), Duration::FromMinutes(2));
    EXPECT_EQ(Resolve<IGlobalBeaconSettings>()->MaxSessionDuration(), Duration::FromHours(1));
    EXPECT_EQ(Resolve<IGlobalClientVersionSettings>()->MinClientVersion(), 12345);
    EXPECT_EQ(Resolve<IGlobalConnectivityMonitorSettings>()->WarnThresholdMs(), 900);
    EXPECT_EQ(Resolve<IGlobalConnectivityMonitorSettings>()->ErrorThresholdMs(), 7000);
    // Type 19 reads the badge version of 4 served above; the types 20 and -1 have no version and
    // give 0 instead of failing.
    for (const auto [type, version] : {std::pair(0, 0), {1, 1}, {19, 4}, {20, 0}, {-1, 0}})
        EXPECT_EQ(Resolve<IGlobalClientFtueVersionsSettings>()->GetVersion(PlayerTutorialType(type)), version);
    // One signal for two updates: the second reply brought no sections, so nothing was announced
    // again.
    EXPECT_EQ(mapSignals.size(), 1u);
    EXPECT_EQ(tollakSignals.size(), 1u);

    // Clearing the values first means that the next reply carries just the sections set below.
    Served()->values = {};
    Served()->values.MinimumClientVersionSettings.Mutable().MinClientVersion = "1.2";
    Served()->values.GlobalFeatureGateSettings.Mutable().DisableTollak = true;
    Served()->values.TollakSettings.Mutable().ClientId = "second";
    Update();
    // "1.2" is not a whole number, so the minimum version falls to 0 and does not stay at 12345.
    EXPECT_EQ(Service().MinimumClientVersionSettings()->MinClientVersion(), 0);
    // The map settings survive a reply that does not carry their section, and no new map signal is
    // recorded.
    EXPECT_EQ(Service().MapSettings()->MaxInteractionDistance(), Length::FromMeters(80));
    // With Tollak switched off the new client ID is still stored, but the signal count stays at 1.
    EXPECT_EQ(Service().GlobalTollakSettings()->ClientId(), "second");
    EXPECT_EQ(mapSignals.size(), 1u);
    EXPECT_EQ(tollakSignals.size(), 1u);
}

TEST_F(GlobalSettingsTest, ClaimsOnlyTheHashOfSettingsThatItApplied)
{
    // In turn: a good reply, one with an error, one whose values cannot be decoded, and an empty
    // one.
    const Response replies[] = {
        {.Sha1 = "good"}, {.Error = "busy", .Sha1 = "refused"}, {.Sha1 = "undecodable", .Values = {0xff}}, {}};
    for (const Response& reply : replies) {
        GetServer().On<DOWNLOAD_SETTINGS>([reply](Sandbox::Call&, const Request&) { return reply; });
        Update();
    }
    // A request shows the effect of the replies before it. The first has no hash to claim, the
    // second claims "good", and the refused and undecodable replies leave that claim as it was.
    EXPECT_THAT(SentHashes(), testing::ElementsAre("", "good", "good", "good"));
    EXPECT_EQ(TakeErrors("Received error when requesting global settings: 'busy'"), 1);
    EXPECT_EQ(TakeErrors("DecodeError"), 1);
}

TEST_F(GlobalSettingsTest, ARefreshPeriodTooLongForASpanCostsNoOtherSection)
{
    // The longest whole number of milliseconds whose ticks still fit in 64 bits; one more would
    // overflow, so it has to come out as the maximum.
    constexpr int64_t LONGEST_MS = INT64_MAX / Duration::TICKS_PER_MILLISECOND;
    const std::pair<uint64_t, Duration> cases[] = {
        {uint64_t(LONGEST_MS), Duration::FromTicks(LONGEST_MS * Duration::TICKS_PER_MILLISECOND)},
        {uint64_t(LONGEST_MS) + 1, Duration::Max()},
        {1'000'000'000'000'000, Duration::Max()},
        {UINT64_MAX, Duration::Max()},
    };
    // A new version in each round shows that the section beside the long period was applied too,
    // and makes each reply's content differ from the last.
    int32_t minimumVersion = 0;
    for (const auto& [milliseconds, period] : cases) {
        SCOPED_TRACE(milliseconds);
        Served()->values.SocialGlobalSettings.Mutable().MinRefreshPlayerStatusPeriodMs = milliseconds;
        Served()->values.MinimumClientVersionSettings.Mutable().MinClientVersion = std::to_string(++minimumVersion);
        Update();
        EXPECT_EQ(Resolve<IGlobalSocialSettings>()->MinPlayerStatusRefreshPeriod(), period);
        EXPECT_EQ(Resolve<IGlobalClientVersionSettings>()->MinClientVersion(), minimumVersion);
    }
    // Each reply was applied whole, so each next request claims its hash.
    const std::vector<std::string> hashes = SentHashes();
    // The four requests claim an empty hash and then those of the first three replies. A reply
    // that was not applied would repeat a hash and make the set smaller.
    EXPECT_EQ(std::set(hashes.begin(), hashes.end()).size(), std::size(cases));
}

TEST_F(GlobalSettingsTest, ASwitchGoesBeforeALevelAndALevelBeforeAnUnlock)
{
    using enum FeatureGateState;
    constexpr auto RAIDS = GameFeatureUnlock::GAME_FEATURE_UNLOCK_RAIDS;
    constexpr auto OTHER = GameFeatureUnlock::GAME_FEATURE_UNLOCK_TITANS;
    // Read in order: the switch wins over a sufficient level and an unlock; level 9 misses the
    // minimum of 10 although raids are unlocked; level 10 meets it, and the missing unlock no
    // longer counts. With a minimum of 0 or -1 the level does not decide, and the unlock does.
    const std::tuple<bool, int, int, GameFeatureUnlock, FeatureGateState> cases[] = {
        {true, 10, 20, RAIDS, Disabled},   {false, 10, 9, RAIDS, PlayerLevelTooLow},
        {false, 10, 10, OTHER, Available}, {false, 0, 20, OTHER, PlayerUnlockRequired},
        {false, -1, 1, RAIDS, Available},
    };
    const auto gates = Service().GameFeatureGateSettings();
    for (const auto& [isOff, minLevel, level, unlocked, expected] : cases) {
        gates->UpdateFlags({.DisableRaids = isOff});
        gates->Update({.RaidMinLevel = minLevel});
        // Both features are written each time, so an unlock from the case before is taken back.
        SetPlayer(level, unlocked, {RAIDS, OTHER});
        EXPECT_EQ(gates->GetFeatureGateState(FeatureGate::Raids), expected);
        // Raid settings must not spill over to another feature.
        EXPECT_TRUE(gates->IsFeatureAvailable(FeatureGate::Combat));
    }
}

TEST_F(GlobalSettingsTest, ChangedSwitchesSignalAndShowOrHideTheirObjects)
{
    // The doubled braces are fmt's escape for single ones in the JSON; just the feature's name is
    // filled in.
    const auto gated = [](const char* feature) {
        return Ref(&Instantiate(Content::Parse<FeatureGatedObject>(
                                    fmt::format(R"({{"FeatureGatedObject": {{"m_feature": "{}"}}}})", feature)))
                        ->GetSceneObject());
    };
    Served()->values.GlobalFeatureGateSettings.Mutable().DisableShop = true;
    Update();
    const auto shop = gated("Shop"), raids = gated("Raids"), beacons = gated("Beacons");
    EXPECT_FALSE(shop->IsActiveSelf());
    EXPECT_FALSE(raids->IsActiveSelf());
    EXPECT_TRUE(beacons->IsActiveSelf());

    // The recorder is created after the first update, so it holds the changes of the second one
    // alone.
    const auto& changes = GetContainer().Create<SignalRecorder<GlobalFeatureGateSettingsDidUpdateSignal>>()->signals;
    // Replacing the whole section drops DisableShop along with the rest, so the shop opens again
    // while beacons close.
    Served()->values.GlobalFeatureGateSettings.Mutable() = {.EnableBeaconPatrolBreadcrumbsClient = true};
    Update();
    // The second field is true when the feature has become disabled. Raids stay hidden throughout
    // and send nothing.
    EXPECT_THAT(changes, testing::ElementsAre(testing::FieldsAre(FeatureGate::Shop, false),
                                              testing::FieldsAre(FeatureGate::Beacons, true)));
    EXPECT_TRUE(shop->IsActiveSelf());
    EXPECT_FALSE(raids->IsActiveSelf());
    EXPECT_FALSE(beacons->IsActiveSelf());
}

} // namespace

} // namespace Tavro
