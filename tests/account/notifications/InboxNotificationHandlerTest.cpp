/*
 * Delivers inbox updates as signals and follows them through the handler to the map's banner: the
 * text it shows, the ids marked read and the screen a tap opens. Banner, string templates and
 * inventory are the game's own, the inventory being filled from the sandbox's server, while
 * player, social, gifting and web are mocks. Each mark-read call is recorded as a list of its own,
 * which tells notifications marked together from those marked one by one. Banners show one after
 * another, so a test sends the current one away before it reads the next.
 */
#include "account/notifications/InboxNotificationHandler.h"
#include "account/messages/UINotificationBannerViewController.h"
#include "companions/TinkrelGameMasterTemplates.h"
#include "companions/TinkrelSettings.h"
#include "companions/group/TinkrelGroupViewController.h"
#include "companions/stringtemplates/DynamicStringTemplateManager.h"
#include "companions/stringtemplates/VXDynamicStringTemplateService.h"
#include "core/config/gates/GlobalGameFeatureGateSettings.h"
#include "core/localization/LocalizationManager.h"
#include "core/scheduling/CoroutineRunner.h"
#include "engine/scene/Scene.h"
#include "inventory/api/InventorySignals.h"
#include "inventory/service/VXInventoryService.h"
#include "protocol/platform/NotificationClient.h"
#include "protocol/social/Notification.h"
#include "protocol/stringtemplate/StringTemplate.h"
#include "sandbox/server/features/inventory/Inventory.h"
#include "signals/DeviceSignals.h"
#include "signals/SceneSignals.h"
#include "signals/SettingsSignals.h"
#include "signals/UISignals.h"
#include "social/api/ISocialWebManager.h"
#include "social/api/SocialSignals.h"
#include "social/hub/SocialViewController.h"
#include "tests/characters/LoadoutScreenFixture.h"
#include "tests/support/MockPlayerManager.h"
#include "tests/support/MockSocialService.h"

namespace Tavro {
namespace {

using testing::_;
using testing::NiceMock;
using Proto = Veltrix::Platform::Protos::ClientInbox_Notification;
using Variable = Veltrix::Platform::Protos::TemplateVariable;

class MockSocialWebManager : public ISocialWebManager {
public:
    MOCK_METHOD(void, Initialize, (const IGlobalTollakSettings&), (override));
    MOCK_METHOD(void, Open, (const std::string&), (override));
};

/// An unread notification of that category.
Proto Unread(const std::string& id, const std::string& category, std::vector<Variable> variables = {})
{
    return Proto{.NotificationId = id,
                 .Category = category,
                 .Variables = std::move(variables),
                 .Labels = {Veltrix::Platform::Protos::ClientInbox_Label::UNREAD}};
}

Variable Named(const std::string& name, const std::string& literal)
{
    // Plain text travels in Literal; payloads that are serialized messages use ByteValue instead,
    // as in RelicPayload.
    return {.Name = name, .Literal = literal};
}

Variable Codename(const std::string& codename)
{
    // This variable fills the {0} of the gift, friend and raid texts: "Brisa" gives "Brisa sent
    // you a gift."
    return Named("NOTIFICATION_VARIABLE_CODENAME", codename);
}

// Keeps the order of the batch, so tests can also check the order in which ids were marked.
std::vector<std::string> IdsOf(const std::vector<InboxNotification>& notifications)
{
    std::vector<std::string> ids;
    for (const InboxNotification& notification : notifications)
        ids.push_back(notification.NotificationId);
    return ids;
}

/// The handler over the map's banner, the sandbox's bag and the game's window; the social back end is scripted.
class InboxNotificationHandlerTest : public LoadoutScreenFixture {
protected:
    InboxNotificationHandlerTest()
    {
        Declare<LocalizationStringBundlesDidUpdateSignal, BaseAssetBundlesDidDownloadSignal,
                FTUEAssetBundlesDidDownloadSignal, NotificationsShouldHideSignal, NotificationToastDidShow,
                DidOpenGiftSignal, DidSendGiftSignal, SendOnlyGiftsDidUpdateSignal, CodenameDidChangeSignal,
                ProfilePictureDidChangeSignal, GlobalFeatureGateSettingsDidUpdateSignal, InboxDidUpdateSignal,
                RelicItemDidEquipToUnlockerSignal, RelicItemRecordDidUpdateSignal, RelicItemDidGetUsedSignal,
                RelicItemDidGetRemovedSignal, RelicItemProgressDetailsDidGetSignal, ApplicationFocusDidChangeSignal,
                SceneDidStartLoadingSignal>();
        Container& container = GetContainer();
        // The mocks are members bound by address, so the tests script and check the very objects
        // that the handler calls.
        container.BindInstance<IPlayerManager>(Ref(&m_player));
        container.BindInstance<ISocialService>(Ref(&m_social));
        container.BindInstance<IGiftingManager>(Ref(&m_gifting));
        container.BindInstance<ISocialWebManager>(Ref(&m_web));
        // What the companions' group needs to open.
        container.BindInstance(Content::Parse<TinkrelSettings>(R"({"$type": "TinkrelSettings"})")).WithInterfaces();
        container.Bind<TinkrelGameMasterTemplates>().WithInterfaces();
        container.BindInstance(CreateComponent<CoroutineRunner>());
        container.Bind<VXDynamicStringTemplateService>().WithInterfaces();
        container.Bind<DynamicStringTemplateManager>().WithInterfaces();
        // Codename returns a reference, so the action keeps its own copy of the string for that
        // reference to point to.
        ON_CALL(m_player, Codename()).WillByDefault(testing::ReturnRefOfCopy(std::string("Ada")));
        // A single mark is recorded as a batch of one, so both calls fill m_marked in the same
        // shape: {{"first"}, {"reminder"}} is two calls, {{"g1", "g2", "g3"}} is one.
        ON_CALL(m_social, MarkMessageRead(_)).WillByDefault([this](const InboxNotification& notification) {
            m_marked.push_back({notification.NotificationId});
        });
        ON_CALL(m_social, MarkMessagesRead(_)).WillByDefault([this](const std::vector<InboxNotification>& batch) {
            m_marked.push_back(IdsOf(batch));
        });
        m_banner =
            Place<UINotificationBannerViewController>(R"({"from": "@builtin/account/messages/NotificationBanner"})");
        container.BindInstance(m_banner);
        m_handler = CreateComponent<InboxNotificationHandler>();
        // The tests compare banners with these words, so a text changed here must be changed in
        // the expectations too.
        AddWords({{"ID_NOTIFICATION_GIFT_BOX_SENT_DESCRIPTION", "{0} sent you a gift."},
                  {"ID_NOTIFICATION_GIFT_BOXES_SENT_DESCRIPTION", "You have received new gifts."},
                  {"ID_NOTIFICATION_FRIEND_REQUEST_FORMATTER", "{0} wants to be your friend."},
                  {"ID_NOTIFICATION_FRIEND_REQUEST_ACCEPTED_FORMATTER", "{0} accepted your friend request."},
                  {"ID_NOTIFICATION_RAID_LOBBY_INVITE_DESCRIPTION", "{0} invited you to a raid."},
                  {"ID_NOTIFICATION_GUILD_INVITE_DESCRIPTION", "You are invited to join {0}."},
                  {"ID_NOTIFICATION_RELIC_UNLOCKED_COMPLETE_DESCRIPTION", "A cartridge has finished unlocking."},
                  {"ID_NOTIFICATION_MULTIPLE_RELIC_UNLOCKED_COMPLETE_DESCRIPTION",
                   "Several cartridges have finished unlocking."},
                  {"ID_NOTIFICATION_TOLLAK_TOLLAK_EVENT_REMINDER_ATTENDEE_COUNT", "{0} starts soon, with {1} others."},
                  {"ID_NOTIFICATION_TOLLAK_DIRECT_MESSAGE", "{0} sent you a message."}});
        Bus().Fire<LocalizationStringBundlesDidUpdateSignal>();
        Bus().Fire<BaseAssetBundlesDidDownloadSignal>();
        RunFrames();
    }

    ~InboxNotificationHandlerTest() override { TakeErrors("sprite: No asset template exists"); } // No pictures.

    // The bundle goes in as bytes, so the texts pass through the localization manager's own
    // reading of it.
    static void AddWords(std::initializer_list<std::pair<std::string, std::string>> words)
    {
        Protos::StringTemplate::StringTemplateBundleProto bundle;
        for (const auto& [id, text] : words)
            bundle.StringsTemplates[id].Values[1] = text;
        Scenes::FindComponent<LocalizationManager>()->AddBundle({}, bundle.ToBytes());
    }

    void Deliver(std::vector<Proto> notifications)
    {
        // The whole list travels in one successful update. An empty list is still an update, which
        // one test uses to check that waiting banners survive it.
        InboxDidUpdateSignal signal{.Result = InboxUpdateResult::Success};
        for (Proto& notification : notifications)
            signal.InboxNotifications.emplace_back(notification);
        Bus().Fire(signal);
    }

    /// The next banner's text, once it shows; empty if none shows within a few seconds.
    std::string NextBanner()
    {
        // A banner that is already up counts at once, so call WaitForTheBannerToGo between two
        // reads or the same text comes back.
        const bool shown = RunUntil([&] { return m_banner->Banner()->IsShowing(); }, 5);
        // The timeout has a text of its own, so it cannot pass for a banner that shows without
        // words, which some cases expect.
        return shown ? m_banner->Banner()->ShownMessage() : "(no banner)";
    }

    /// Taps the banner that shows, and lets the screen it opens come in.
    void TapBanner()
    {
        Tap(*m_banner->Banner());
        RunSeconds(FADE_SECONDS);
    }

    void WaitForTheBannerToGo()
    {
        m_banner->HideToast();
        EXPECT_TRUE(RunUntil([&] { return !m_banner->Banner()->IsShowing(); }, 5));
        // Leaves more than a second for a following banner to come in. The check that the reminder
        // shows only once relies on this pause.
        RunSeconds(1.1);
    }

    /// The bag gets a cartridge unlocker; with a cartridge in it, it is the relic unlock's kind. Returns its id.
    int64_t StockAnUnlocker(bool withCartridge)
    {
        int64_t id = 0;
        {
            // The account and the bag are let go at the end of this block, before the server has
            // to answer the request below.
            auto account = GetServer().GetAccount(m_account);
            Sandbox::PlayerInventory bag(GetServer(), *account);
            Protos::Relic::RelicUnlockerItemProto unlocker;
            // The relic id is the same 4 that RelicPayload names, so the notification and the bag
            // describe the same cartridge.
            if (withCartridge)
                unlocker.EquippedRelic.Mutable() = {.Exists = true, .RelicItemId = 4};
            id = bag.AddUnlocker(unlocker).Id;
        }
        bool isApplied = false;
        // The client learns of the new unlocker from this reply. Waiting until it is applied lets
        // a notification delivered next find the unlocker in the inventory.
        Resolve<IRPCManager>()->Send(
            Resolve<VXInventoryService>()->MakeGetInventoryRequest(Unowned([&] { isApplied = true; })));
        EXPECT_TRUE(RunUntil([&] { return isApplied; }));
        return id;
    }

    // The cartridge id is fixed and the unlocker varies: one that holds a cartridge, an empty one,
    // or an id such as 9999 that the bag does not have.
    static Variable RelicPayload(int64_t unlockerID)
    {
        const Protos::Social::RelicUnlockCompleteNotificationProto payload{.RelicItemId = 4,
                                                                           .RelicUnlockerItemId = unlockerID};
        return {.Name = "NOTIFICATION_RELIC_UNLOCK_COMPLETE_PROTO", .ByteValue = payload.ToBytes()};
    }

    // Nice mocks let calls without an expectation pass quietly, so each test states just the calls
    // it is about.
    NiceMock<MockPlayerManager> m_player;
    NiceMock<MockSocialService> m_social;
    NiceMock<MockGiftingManager> m_gifting;
    NiceMock<MockSocialWebManager> m_web;
    Ref<UINotificationBannerViewController> m_banner;
    Ref<InboxNotificationHandler> m_handler;
    /// The ids of each mark-read call, in order.
    std::vector<std::vector<std::string>> m_marked;
};

TEST_F(InboxNotificationHandlerTest, EachCategoryShowsItsTextMarksItselfReadAndOpensItsScreen)
{
    // Stocked before the table is built, because the relic row writes this id into its payload.
    const int64_t unlocker = StockAnUnlocker(true);
    struct Case {
        Proto notification;
        std::string text;
        /// What tapping it leaves on screen; the friends' hub is tapped in the whole client's journeys, as its
        /// friends list needs the raids' matchmaking.
        std::function<void()> tapped;
    };
    // Builds a check that a tap opened neither the social hub nor the companions' group. The
    // lambda keeps just the pointer to the name, so pass a string literal, which outlives it.
    const auto nothing = [](const char* what) {
        return [what] {
            EXPECT_FALSE(Scenes::FindComponent<SocialViewController>()) << what;
            EXPECT_FALSE(Scenes::FindComponent<TinkrelGroupViewController>()) << what;
        };
    };
    // A row with an empty tapped is not tapped at all. An opened gift and an unknown category
    // still bring up a banner, without text, and are still marked read; a guild invite with an
    // unreadable payload keeps its text but opens nothing.
    const std::vector<Case> cases = {
        {Unread("gift", "NOTIFICATION_GIFTBOX_SENT", {Codename("Brisa")}), "Brisa sent you a gift.", {}},
        {Unread("opened", "NOTIFICATION_GIFTBOX_OPENED", {Codename("Brisa")}), "", nothing("an opened gift")},
        {Unread("invite", "NOTIFICATION_FRIEND_INVITE_SENT", {Codename("Osk")}), "Osk wants to be your friend.", {}},
        {Unread("accepted", "NOTIFICATION_FRIEND_INVITE_ACCEPTED", {Codename("Wren")}),
         "Wren accepted your friend request.",
         {}},
        {Unread("raid", "NOTIFICATION_RAID_LOBBY_INVITE", {Codename("Tam")}), "Tam invited you to a raid.", {}},
        {Unread("guild", "NOTIFICATION_GUILD_INVITE",
                {Named("NOTIFICATION_VARIABLE_GUILD_NAME", "Owls"),
                 {.Name = "NOTIFICATION_VARIABLE_GUILD_INVITE_PROTO", .ByteValue = {0x0a, 0x09, 0x01}}}),
         "You are invited to join Owls.", nothing("a guild invite that cannot be read")},
        {Unread("relic", "NOTIFICATION_RELIC_UNLOCK_COMPLETE", {RelicPayload(unlocker)}),
         "A cartridge has finished unlocking.",
         [] {
             // The group is dismissed once found, because the last row expects none on screen.
             const Ref<TinkrelGroupViewController> group = Scenes::FindComponent<TinkrelGroupViewController>();
             ASSERT_TRUE(group) << "a relic unlock";
             group->Dismiss();
         }},
        {Unread("dm", "TOLLAK_DIRECT_MESSAGE", {Named("SENDER_NAME", "Kip"), Named("TOLLAK_LINK", "/dm/kip")}),
         "Kip sent you a message.",
         [this] {
             // Verifying here, and not at the end of the test, ties the one call to Open with this
             // link to the tap on this row.
             EXPECT_TRUE(testing::Mock::VerifyAndClearExpectations(&m_web));
             EXPECT_FALSE(Scenes::FindComponent<SocialViewController>());
         }},
        {Unread("odd", "NO_SUCH_CATEGORY"), "", nothing("an unknown category")},
    };
    // Set before any row runs, since gmock needs an expectation in place before the call it is to
    // count.
    EXPECT_CALL(m_web, Open("/dm/kip")).Times(1);
    for (const Case& entry : cases) {
        const std::string& id = entry.notification.NotificationId;
        // Cleared for each row, so the comparison below sees the marks of this notification alone.
        m_marked.clear();
        Deliver({entry.notification});
        EXPECT_EQ(NextBanner(), entry.text) << id;
        EXPECT_EQ(m_marked, (std::vector<std::vector<std::string>>{{id}})) << id << ": marked read as it shows";
        if (entry.tapped) {
            TapBanner();
            entry.tapped();
            RunSeconds(FADE_SECONDS);
        }
        WaitForTheBannerToGo();
    }
}

TEST_F(InboxNotificationHandlerTest, GiftsAndRelicsComeAsOneBannerEachAndAllAreMarkedReadTogether)
{
    // Two unlockers that differ only in holding a cartridge, so the empty one shows that being in
    // the bag is not enough for a relic banner.
    const int64_t paired = StockAnUnlocker(true);
    const int64_t empty = StockAnUnlocker(false);
    Proto read = Unread("g-read", "NOTIFICATION_GIFTBOX_SENT", {Codename("Tam")});
    // Replaces the UNREAD label. NEW on its own does not make a notification count as unread.
    read.Labels = {Veltrix::Platform::Protos::ClientInbox_Label::NEW};
    // Nine notifications with gifts and relics mixed, of which five count: g1, g2 and g3 for the
    // gifts, r1 and r2 for the relics. Both relics name the same unlocker, and neither displaces
    // the other.
    Deliver({Unread("g1", "NOTIFICATION_GIFTBOX_SENT", {Codename("Brisa")}),
             Unread("r1", "NOTIFICATION_RELIC_UNLOCK_COMPLETE", {RelicPayload(paired)}),
             Unread("g2", "NOTIFICATION_GIFTBOX_SENT", {Codename("Osk")}),
             Unread("r2", "NOTIFICATION_RELIC_UNLOCK_COMPLETE", {RelicPayload(paired)}),
             Unread("r-unpaired", "NOTIFICATION_RELIC_UNLOCK_COMPLETE", {RelicPayload(empty)}),
             Unread("r-unknown", "NOTIFICATION_RELIC_UNLOCK_COMPLETE", {RelicPayload(9999)}),
             Unread("r-bare", "NOTIFICATION_RELIC_UNLOCK_COMPLETE"),
             Unread("g3", "NOTIFICATION_GIFTBOX_SENT", {Codename("Wren")}), read});
    // An update that brings nothing must leave the banners already waiting as they are.
    Deliver({});
    EXPECT_EQ(m_handler->QueuedCount(), 2u) << "one banner for the gifts, one for the relics";

    // Several gifts use the general text without a name; a single one, as in the test above, names
    // its sender.
    EXPECT_EQ(NextBanner(), "You have received new gifts.");
    WaitForTheBannerToGo();
    EXPECT_EQ(NextBanner(), "Several cartridges have finished unlocking.");
    WaitForTheBannerToGo();
    // One mark-read call for each banner, holding every id it stands for in the order of delivery,
    // although the two kinds arrived mixed.
    EXPECT_EQ(m_marked, (std::vector<std::vector<std::string>>{{"g1", "g2", "g3"}, {"r1", "r2"}}))
        << "a read gift, and a relic whose unlocker is unknown, empty or not named, stay out";
}

TEST_F(InboxNotificationHandlerTest, ReadCompanionAndAlreadyQueuedNotificationsMakeNoNewBanner)
{
    Proto read = Unread("read", "NOTIFICATION_FRIEND_INVITE_SENT", {Codename("Osk")});
    read.Labels = {Veltrix::Platform::Protos::ClientInbox_Label::NEW};
    // A notice that arrives while its feature is off is dropped, not held back: "dm" is missing
    // from the marked ids at the end, although the feature comes on again below.
    Resolve<GlobalGameFeatureGateSettings>()->SetFeatureDisabled(FeatureGate::Tollak, true);
    Deliver({read, Unread("dm", "TOLLAK_DIRECT_MESSAGE", {Named("SENDER_NAME", "Kip")})});
    EXPECT_EQ(m_handler->QueuedCount(), 0u) << "a read notice, and the companion's with its feature off";

    Resolve<GlobalGameFeatureGateSettings>()->SetFeatureDisabled(FeatureGate::Tollak, false);
    const Proto reminder = Unread("reminder", "TOLLAK_EVENT_REMINDER",
                                  {Named("REMINDER_NAME", "Picnic"), Named("EVENT_OTHER_ATTENDEE_COUNT", "2")});
    Deliver({Unread("first", "NOTIFICATION_FRIEND_INVITE_SENT", {Codename("Osk")}), reminder});
    // A few frames let the handler pass both notices on to the banner. From then on the reminder
    // is known by its id in the banner's queue and no longer counts in the handler's.
    RunFrames(3);
    ASSERT_TRUE(m_banner->HasQueuedId("reminder")) << "it waits behind the first banner";
    // The same id again, while its first banner still waits. The handler has to ask the banner as
    // well as its own queue, which is empty by now, or the reminder would show twice.
    Deliver({reminder});
    EXPECT_EQ(m_handler->QueuedCount(), 0u) << "its banner already waits";
    EXPECT_EQ(NextBanner(), "Osk wants to be your friend.");
    WaitForTheBannerToGo();
    EXPECT_EQ(NextBanner(), "Picnic starts soon, with 2 others.");
    WaitForTheBannerToGo();
    EXPECT_FALSE(m_banner->Banner()->IsShowing()) << "and only once";
    // Two separate calls, one for each banner; the repeated delivery adds no third.
    EXPECT_EQ(m_marked, (std::vector<std::vector<std::string>>{{"first"}, {"reminder"}}));
}

TEST_F(InboxNotificationHandlerTest, LeavingTheMapTakesTheBannerAlong)
{
    Deliver({Unread("invite", "NOTIFICATION_FRIEND_INVITE_SENT", {Codename("Osk")})});
    ASSERT_EQ(NextBanner(), "Osk wants to be your friend.");
    // The signal alone must take the banner down; the test neither loads a scene nor hides the
    // banner itself.
    Bus().Fire(SceneDidStartLoadingSignal{SceneID::Combat});
    RunFrames();
    EXPECT_FALSE(m_banner->Banner()->IsShowing()) << "the map's banner does not stand over the fight";
}

} // namespace
} // namespace Tavro
