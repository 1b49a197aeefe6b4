/*
 * Drives the profile screen, the cartridge details that lead to it and the map's profile button,
 * with the player, social and gifting services scripted through mocks. A test prepares a friend,
 * an invite, a codename or nothing at all, opens the screen, taps its buttons and then checks the
 * buttons, toasts and signals that result. Time has to be run by hand: after a screen opens,
 * closes or is tapped, the tests usually run FADE_SECONDS before they look again. The bag is real
 * and comes from the sandbox server, so a gift has to be stocked there first.
 */
#include "account/api/notifications/InboxNotification.h"
#include "account/api/progression/XpAcceleratorBoost.h"
#include "account/profile/PlayerProfileViewController.h"
#include "account/profile/ProfileButton.h"
#include "account/profile/ProfileViewController.h"
#include "account/progression/AvatarPortraitTemplates.h"
#include "assets/archives/AssetGameMasterTemplates.h"
#include "assets/archives/IconArchives.h"
#include "assets/contexts/SerializableAssetContextConfiguration.h"
#include "characters/models/CharacterSettings.h"
#include "core/api/permissions/IPermissionsProvider.h"
#include "core/api/rpc/IRPCManager.h"
#include "core/api/rpc/ServerTime.h"
#include "core/config/gates/GlobalGameFeatureGateSettings.h"
#include "core/device/HapticManager.h"
#include "core/localization/StringExtensions.h"
#include "core/rendering/LightingManager.h"
#include "core/scheduling/CoroutineRunner.h"
#include "debug/preview/HalvornPreview.h"
#include "engine/ui/draw/Drawable.h"
#include "inventory/items/ItemGameMasterTemplates.h"
#include "inventory/rewards/RewardsSequencer.h"
#include "map/api/regions/spawn/IMapRegionPOIManager.h"
#include "map/regions/cartridges/MapRegionCartridgeDetailsViewController.h"
#include "missions/narrative/ContactGameMasterTemplates.h"
#include "protocol/platform/PlatformSocial.h"
#include "protocol/player/PlayerProgressionRpc.h"
#include "robots/art/CharacterPrefabArchives.h"
#include "sandbox/device/DeviceLocation.h"
#include "sandbox/server/features/social/Gifting.h"
#include "signals/DebugSignals.h"
#include "signals/SceneSignals.h"
#include "signals/SettingsSignals.h"
#include "signals/UISignals.h"
#include "social/api/ISocialService.h"
#include "social/api/friends/GetFriendDetailsResult.h"
#include "social/api/friends/IFriend.h"
#include "social/api/gifting/GiftBox.h"
#include "social/api/gifting/GiftingResults.h"
#include "social/api/gifting/IGiftingManager.h"
#include "social/friends/FriendInvite.h"
#include "social/friends/SocializablePlayer.h"
#include "social/gifting/screens/GiftsModalViewController.h"
#include "tests/characters/LoadoutScreenFixture.h"
#include "tests/support/MockPlayerManager.h"
#include "tests/support/MockSocialService.h"
#include "tests/support/SignalTest.h"
#include "ui/modals/AlertModalViewController.h"
#include "ui/permissions/PermissionsManager.h"
#include "widgets/lootbox/LootBox.h"
#include "widgets/lootbox/LootBoxViewController.h"
#include "widgets/xp/BuddyCharacterDataUtility.h"
#include "widgets/xp/PlayerDataUtility.h"
#include "widgets/xp/ProfilePictureAssetArchive.h"

namespace Tavro {

namespace {

using testing::_;
using testing::NiceMock;
using testing::Return;
using testing::ReturnRefOfCopy;
using SendStatus = Protos::Social::SendGiftOutProto::Types::Status;
using Status = PlayerSocialFriendStatus;

/// A phone on which the player allowed everything.
class AllowedPermissions final : public IPermissionsProvider {
public:
    bool IsAuthorized(Permission) const override { return true; }
    PermissionStatus GetPermissionStatus(Permission) const override { return PermissionStatus::Authorized; }
    // Answers inside the call, so a caller has its permission before RequestPermission returns.
    void RequestPermission(Permission, PermissionCallback done) override { done(PermissionStatus::Authorized); }
};

/// A friend as the gifting service last described it.
class TestFriend final : public IFriend {
public:
    // The boxes are blank ones; only their number matters, as with 2 for the friend whose two
    // boxes share one open button.
    TestFriend(bool canSendGift, bool hasUnopenedGift, int unopenedBoxes)
        : m_canSendGift(canSendGift)
        , m_hasUnopenedGift(hasUnopenedGift)
    {
        for (int box = 0; box < unopenedBoxes; ++box)
            m_boxes.push_back(std::make_shared<GiftBox>());
    }

    const std::string& Codename() const override { return m_codename; }
    const std::string& PlayerId() const override { return m_playerId; }
    bool CanSendGift() const override { return m_canSendGift; }
    bool FriendHasUnopenedGift() const override { return m_hasUnopenedGift; }
    const std::vector<std::shared_ptr<IGiftBox>>& GiftBoxes() const override { return m_boxes; }
    bool IsOnline() const override { return true; }
    const std::optional<PlayerPublicData>& PublicData() const override { return m_publicData; }
    const std::optional<Tavro::BuddyCharacter>& BuddyCharacter() const override { return m_buddy; }
    // Server data is ignored here, and so are the details below. After construction only
    // SetHasUnopenedGift changes the friend, which keeps the state in the test's hands.
    void UpdateGiftData(const Corvane::SharedProtos::Social::FriendGiftDataProto&) override {}
    void UpdateFriendDetails(const Veltrix::Platform::Protos::FriendDetailsProto&) override {}
    void SetHasUnopenedGift(bool hasUnopenedGift) { m_hasUnopenedGift = hasUnopenedGift; }

private:
    std::string m_codename = "Brisa";
    std::string m_playerId = "player-brisa";
    bool m_canSendGift;
    bool m_hasUnopenedGift;
    std::vector<std::shared_ptr<IGiftBox>> m_boxes;
    // Present but default, unlike the invite below, whose public data is absent.
    std::optional<PlayerPublicData> m_publicData = PlayerPublicData();
    std::optional<Tavro::BuddyCharacter> m_buddy;
};

/// An invite whose player's public data has not come.
class BareInvite final : public IFriendInvite {
public:
    bool IsIncoming() const override { return true; }
    // The name and id are known even though the public data is missing, so the screen has
    // something to show: Osk.
    const ISocializablePlayer& Player() const override { return m_player; }
    const std::optional<PlayerPublicData>& PublicData() const override { return m_publicData; }

private:
    SocializablePlayer m_player{"Osk", "player-Osk", false};
    std::optional<PlayerPublicData> m_publicData;
};

/// A label as the screen shows it.
std::string T(const std::string& textID)
{
    return Localized(textID);
}

// The id is built from the codename, so Wren becomes player-Wren; the expectations on the social
// service match that id. The proto's type, incoming or outgoing, is what sets the invite's
// direction, which is why the two branches differ only in it.
std::shared_ptr<IFriendInvite> InviteFrom(const std::string& codename, bool isIncoming)
{
    const Veltrix::Platform::Protos::PlayerSummaryProto player{.PlayerId = "player-" + codename, .Codename = codename};
    if (isIncoming)
        return std::make_shared<FriendInvite>(
            Veltrix::Platform::Protos::IncomingFriendInviteDisplayProto{.Player = player});
    return std::make_shared<FriendInvite>(
        Veltrix::Platform::Protos::OutgoingFriendInviteDisplayProto{.Player = player});
}

/// The profile screen on its authored layout, over the sandbox's bag, with the social and gifting services
/// scripted.
class ProfileScreenTest : public LoadoutScreenFixture {
protected:
    // What a test compares of a button. Danger is read off the colour, and the order of the
    // buttons counts because whole lists are compared.
    struct Shown {
        std::string Text;
        bool IsDangerous;
        bool Disabled;
        bool operator==(const Shown&) const = default;
        // GoogleTest finds this by name and uses it to print a failed comparison, such as a
        // disabled button's text with (disabled) after it.
        friend void PrintTo(const Shown& shown, std::ostream* out)
        {
            *out << shown.Text << (shown.IsDangerous ? " (dangerous)" : "") << (shown.Disabled ? " (disabled)" : "");
        }
    };

    ProfileScreenTest()
    {
        Container& container = GetContainer();
        // The container gets references to the fixture's own mocks, so a test can set expectations
        // on the members after construction and the screens will meet them.
        container.BindInstance<IPlayerManager>(Ref(&m_player));
        container.BindInstance<ISocialService>(Ref(&m_social));
        container.BindInstance<IGiftingManager>(Ref(&m_gifting));
        container.Bind<ContactGameMasterTemplates>().WithInterfaces();
        container.BindInstance(Content::Parse<CharacterSettings>(R"({"$type": "CharacterSettings"})")).InterfacesOnly();
        container.BindInstance<IPermissionsProvider>(m_permissions);
        container.Bind<PlayerDataUtility>();
        container.Bind<BuddyCharacterDataUtility>();
        container.Bind<PermissionsManager>().WithInterfaces();
        // Portraits stay blank: no bundle of pictures is on the phone.
        container
            .BindInstance(Content::Parse<SerializableAssetContextConfiguration>(
                R"({"$type": "SerializableAssetContextConfiguration"})"))
            .AsOwnClass();
        // The stage binds the asset templates.
        container.Bind<CharacterPortraitArchive>().AsOwnClass();
        container.BindInstance<IAvatarPortraitTemplates>(m_portraits);
        container.Bind<ProfilePictureAssetArchive>().WithInterfaces();
        container.BindInstance(Content::Load<InventoryItemIconAssetArchive>("inventory/InventoryItemIcons"))
            .AsOwnClass();
        Declare<DidOpenGiftSignal, DidSendGiftSignal, SendOnlyGiftsDidUpdateSignal, CodenameDidChangeSignal,
                ProfilePictureDidChangeSignal, GameMasterTemplateDidUpdateSignal<IContactGameMasterTemplates>,
                GameMasterTemplateDidUpdateSignal<IAssetGameMasterTemplates>,
                GlobalFeatureGateSettingsDidUpdateSignal>();
        // Codename returns a reference, so the action keeps its own string to refer to. The
        // cartridge test relies on this name: a cartridge installed by Ada is the player's own.
        ON_CALL(m_player, Codename()).WillByDefault(ReturnRefOfCopy(std::string("Ada")));
        ON_CALL(m_player, AppliedXpBoost()).WillByDefault(testing::ReturnRef(m_boost));
        m_toasts = GetContainer().Create<SignalRecorder<ShowUIToastSignal>>();
        m_sent = GetContainer().Create<SignalRecorder<DidSendGiftSignal>>();
    }

    /// The player holds one gift to send, as the server's bag says.
    GiftItem StockAGift()
    {
        // This changes the server's bag only. The client learns of it from the inventory request
        // below, so the wait has to come before the client's items are read.
        Sandbox::Gifting::GiveGift(GetServer(), *GetServer().GetAccount(m_account),
                                   Sandbox::DeviceLocation::Home().Latitude, Sandbox::DeviceLocation::Home().Longitude);
        bool isApplied = false;
        Resolve<IRPCManager>()->Send(
            Resolve<VXInventoryService>()->MakeGetInventoryRequest(Unowned([&] { isApplied = true; })));
        EXPECT_TRUE(RunUntil([&] { return isApplied; }));
        const auto gifts = Resolve<IInventory>()->SendOnlyGiftItems();
        EXPECT_TRUE(gifts && gifts->size() == 1);
        // A missing gift has already failed the check above; the blank item just avoids reading an
        // empty list.
        return gifts && !gifts->empty() ? gifts->front() : GiftItem{};
    }

    // Opens the profile and lets its fade finish, so that the buttons are settled when a test
    // looks at them. The prepare callback decides whose profile it is; one that does nothing gives
    // the player's own.
    template <class Prepare>
    Ref<ProfileViewController> Open(Prepare prepare)
    {
        const auto screen = Window().Present<ProfileViewController>(true, Unowned(prepare));
        RunSeconds(FADE_SECONDS);
        return screen;
    }

    // Friends is the usual standing; the raid companion case passes None to get the same friend
    // without any actions.
    Ref<ProfileViewController> OpenFriend(const std::shared_ptr<IFriend>& shown, Status status = Status::Friends)
    {
        return Open([&](ProfileViewController& profile) { profile.Prepare(shown, status, true); });
    }

    Ref<ProfileViewController> OpenInvite(const std::shared_ptr<IFriendInvite>& invite, Status status)
    {
        return Open([&](ProfileViewController& profile) { profile.Prepare(invite, status); });
    }

    static std::vector<Shown> ButtonsOf(const ProfileViewController& screen)
    {
        std::vector<Shown> shown;
        for (const Ref<ProfileSocialActionButton>& button : screen.ActionButtons()) {
            // Red above 0.8 with green below 0.3 counts as dangerous: (0.9, 0.2, 0.2) does, while
            // white, with green at 1, does not.
            const Color colour = button->TargetGraphic()->GetColor();
            shown.push_back({button->GetText(), colour.r > 0.8f && colour.g < 0.3f, button->Disabled()});
        }
        return shown;
    }

    // Drops the portrait errors before the base fixtures are torn down.
    ~ProfileScreenTest() override { TakeErrors("sprite: No asset template exists"); } // No pictures in tests.

    // Finds the button by its shown text and gives up with a failure if there is none. Returning
    // straight after the tap matters, because a tap can change the screen's action list, as
    // accepting an invite does, and the loop must not go on over it.
    void TapAction(const ProfileViewController& screen, const std::string& text)
    {
        for (const Ref<ProfileSocialActionButton>& button : screen.ActionButtons()) {
            if (button->GetText() == text) {
                Tap(*button);
                RunSeconds(FADE_SECONDS);
                return;
            }
        }
        FAIL() << "no action " << text;
    }

    // Empty when no alert is open, so it also serves to check that one came up.
    static Ref<AlertModalViewController> OpenAlert() { return Scenes::FindComponent<AlertModalViewController>(); }

    NiceMock<MockPlayerManager> m_player;
    AvatarPortraitTemplates m_portraits;
    AllowedPermissions m_permissions;
    XpAcceleratorBoost m_boost;
    NiceMock<MockSocialService> m_social;
    NiceMock<MockGiftingManager> m_gifting;
    Ref<SignalRecorder<ShowUIToastSignal>> m_toasts;
    Ref<SignalRecorder<DidSendGiftSignal>> m_sent;
};

TEST_F(ProfileScreenTest, EachStandingHasItsActionsInOrder)
{
    // With nothing in the bag to send, the gift waits; the two boxes from her get one button.
    const Ref<ProfileViewController> emptyBag = OpenFriend(std::make_shared<TestFriend>(true, false, 2));
    // This friend can take a gift, so the disabled send button is down to the empty bag alone.
    EXPECT_EQ(ButtonsOf(*emptyBag), (std::vector<Shown>{{T("ID_BUTTON_SEND_GIFT"), false, true},
                                                        {T("ID_BUTTON_OPEN_GIFT"), false, false},
                                                        {T("ID_BUTTON_REMOVE_FRIEND"), true, false}}));
    emptyBag->Dismiss();
    RunSeconds(FADE_SECONDS);

    // From here on the bag holds a gift. A disabled send button in the cases below therefore comes
    // from the friend, not from the bag.
    StockAGift();
    const auto incoming = InviteFrom("Osk", true);
    const auto outgoing = InviteFrom("Wren", false);
    struct Case {
        std::string what;
        // A function rather than a screen, so each profile opens in its own turn, after the one
        // before it was dismissed.
        std::function<Ref<ProfileViewController>()> open;
        std::vector<Shown> buttons;
    };
    // Send is shown for a friend but enabled only if the server allows it and the friend holds no
    // unopened gift. Open appears when there are boxes, once however many there are. Removing,
    // declining and cancelling are the dangerous ones. A companion with the standing None and the
    // player's own profile have no actions.
    const std::vector<Case> cases = {
        {"a friend who can take a gift",
         [&] { return OpenFriend(std::make_shared<TestFriend>(true, false, 0)); },
         {{T("ID_BUTTON_SEND_GIFT"), false, false}, {T("ID_BUTTON_REMOVE_FRIEND"), true, false}}},
        {"a friend with two unopened boxes who still holds the player's gift",
         [&] { return OpenFriend(std::make_shared<TestFriend>(true, true, 2)); },
         {{T("ID_BUTTON_SEND_GIFT"), false, true},
          {T("ID_BUTTON_OPEN_GIFT"), false, false},
          {T("ID_BUTTON_REMOVE_FRIEND"), true, false}}},
        {"a friend the server bars from gifts",
         [&] { return OpenFriend(std::make_shared<TestFriend>(false, false, 0)); },
         {{T("ID_BUTTON_SEND_GIFT"), false, true}, {T("ID_BUTTON_REMOVE_FRIEND"), true, false}}},
        {"a raid companion",
         [&] { return OpenFriend(std::make_shared<TestFriend>(true, false, 0), Status::None); },
         {}},
        {"an invite received",
         [&] { return OpenInvite(incoming, Status::IncomingInvite); },
         {{T("ID_BUTTON_ADD_FRIEND"), false, false}, {T("ID_BUTTON_DECLINE_FRIEND_INVITE"), true, false}}},
        {"an invite sent",
         [&] { return OpenInvite(outgoing, Status::OutgoingInvite); },
         {{T("ID_BUTTON_CANCEL"), true, false}}},
        {"the player's own", [&] { return Open([](ProfileViewController&) {}); }, {}},
    };
    for (const Case& entry : cases) {
        const Ref<ProfileViewController> screen = entry.open();
        EXPECT_EQ(ButtonsOf(*screen), entry.buttons) << entry.what;
        screen->Dismiss();
        RunSeconds(FADE_SECONDS);
    }
}

TEST_F(ProfileScreenTest, AnInviteShowsTheOtherPlayerNotTheOwnProfile)
{
    // An invite without public data is the hard case: the screen must still take it as someone
    // else's and not fall back to the player's own data.
    const Ref<ProfileViewController> screen = OpenInvite(std::make_shared<BareInvite>(), Status::IncomingInvite);
    EXPECT_FALSE(screen->IsMyself());
    EXPECT_TRUE(Find(*screen, "Codename")) << "the codename view is there";
    EXPECT_EQ(Find(*screen, "Codename")->GetComponent<Nerin::UITextView>()->GetText(), "Osk");
    EXPECT_FALSE(Find(*screen, "Rename")) << "only the own codename can change";
}

TEST_F(ProfileScreenTest, ARefusedGiftSaysWhyAndASentOneIsAnnounced)
{
    const GiftItem gift = StockAGift();
    const auto held = std::make_shared<TestFriend>(true, false, 0);
    const Ref<ProfileViewController> screen = OpenFriend(held);
    // Used up from the front: the first attempt is refused, the second goes through. SendGift is
    // matched on the very gift that was stocked.
    std::vector<SendStatus> replies = {SendStatus::ERROR_RECEIVER_HAS_UNOPENED_GIFT, SendStatus::SUCCESS};
    EXPECT_CALL(m_gifting, SendGift("player-brisa", gift, _))
        .Times(2)
        .WillRepeatedly([&](const std::string&, const GiftItem&, SendGiftCallback done) {
            const SendStatus status = replies.front();
            replies.erase(replies.begin());
            done(SendGiftResult{.Status = status});
        });
    // After the gift went, the friend's gift data is asked for afresh, and the gift button waits.
    EXPECT_CALL(m_gifting, GetFriendsGiftData(testing::SizeIs(1), _))
        .WillOnce([&](std::vector<std::shared_ptr<IFriend>>, FriendsGiftDataCallback done) {
            // Changed before the answer is given, so that the screen finds the friend holding a
            // gift when it works out the buttons again. WillOnce also fails the test if the
            // refused first attempt asks for this data.
            held->SetHasUnopenedGift(true);
            done(GetFriendsGiftDataResult{.Status = GetFriendsGiftDataResultStatus::Success});
        });
    for (int attempt = 0; attempt < 2; ++attempt) {
        TapAction(*screen, T("ID_BUTTON_SEND_GIFT"));
        const Ref<GiftsModalViewController> gifts = Scenes::FindComponent<GiftsModalViewController>();
        ASSERT_TRUE(gifts) << "the gift chooser opens";
        // Calls the chooser's own handler instead of tapping a gift, so the chooser's layout plays
        // no part. The chooser is dismissed by hand afterwards, so the second round finds a fresh
        // one.
        gifts->OnSelectGift()(gift);
        RunFrames(2);
        gifts->Dismiss();
        RunSeconds(FADE_SECONDS);
    }
    const auto& toasts = m_toasts->signals;
    ASSERT_EQ(toasts.size(), 2u);
    EXPECT_EQ(toasts[0].Type, UIToastType::Error);
    EXPECT_EQ(toasts[0].Message, T("ID_GIFTS_ERROR_RECEIVER_HAS_UNOPENED_GIFT"));
    EXPECT_EQ(toasts[1].Type, UIToastType::Success);
    EXPECT_EQ(toasts[1].Message, T("ID_GIFTS_TITLE_GIFT_SENT"));
    EXPECT_EQ(m_sent->signals.size(), 1u) << "only the gift that went is announced";
    // The mocked service leaves the bag as it was, so it is the friend's unopened gift that
    // disables the button.
    EXPECT_EQ(ButtonsOf(*screen).front(), (Shown{T("ID_BUTTON_SEND_GIFT"), false, true}));
}

TEST_F(ProfileScreenTest, WithGiftsSwitchedOffSendingExplainsAndOpensNoChooser)
{
    StockAGift();
    const Ref<ProfileViewController> screen = OpenFriend(std::make_shared<TestFriend>(true, false, 0));
    // Switched off only after the profile has opened, so a gate read just once at opening would
    // not do.
    Resolve<GlobalGameFeatureGateSettings>()->SetFeatureDisabled(FeatureGate::Gifts, true);
    EXPECT_CALL(m_gifting, SendGift).Times(0);
    TapAction(*screen, T("ID_BUTTON_SEND_GIFT"));
    EXPECT_FALSE(Scenes::FindComponent<GiftsModalViewController>());
    ASSERT_TRUE(OpenAlert()) << "the feature's notice";
}

TEST_F(ProfileScreenTest, RemovingAFriendAsksFirstAndClosesOnlyWhenItWorked)
{
    const Ref<ProfileViewController> screen = OpenFriend(std::make_shared<TestFriend>(true, false, 0));
    // First a failure, then a success, each with its own message; the toasts must carry these
    // messages as given.
    std::vector<bool> replies = {false, true};
    EXPECT_CALL(m_social, RemoveFriend("player-brisa", _))
        .Times(2)
        .WillRepeatedly([&](const std::string&, SocialActionCallback done) {
            const bool success = replies.front();
            replies.erase(replies.begin());
            done(success, success ? "Friend removed." : "That player is not your friend.");
        });

    // The tap alone must not remove the friend. RemoveFriend is reached through the alert's
    // OnConfirm, and the two confirmations below account for its two expected calls.
    TapAction(*screen, T("ID_BUTTON_REMOVE_FRIEND"));
    ASSERT_TRUE(OpenAlert()) << "asked first";
    OpenAlert()->OnConfirm();
    RunSeconds(FADE_SECONDS);
    // A reference to the recorder's list, so the second round sees it grown to 2 without asking
    // again.
    const auto& toasts = m_toasts->signals;
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].Type, UIToastType::Error);
    EXPECT_EQ(toasts[0].Message, "That player is not your friend.");
    EXPECT_TRUE(screen && screen->GetSceneObject().IsActiveInHierarchy()) << "a failure leaves the profile open";

    TapAction(*screen, T("ID_BUTTON_REMOVE_FRIEND"));
    ASSERT_TRUE(OpenAlert());
    OpenAlert()->OnConfirm();
    RunSeconds(FADE_SECONDS);
    ASSERT_EQ(toasts.size(), 2u);
    EXPECT_EQ(toasts[1].Type, UIToastType::Success);
    EXPECT_EQ(toasts[1].Message, "Friend removed.");
    EXPECT_FALSE(Scenes::FindComponent<ProfileViewController>()) << "the former friend's profile closes";
}

TEST_F(ProfileScreenTest, AnInviteSentIsWithdrawnAndOneReceivedAcceptedOrDeclined)
{
    EXPECT_CALL(m_social, CancelFriendInvite("player-Wren", _)).WillOnce([](auto, SocialActionCallback done) {
        done(true, "");
    });
    // Withdrawing and declining are separate calls: an invite the player sent must go through
    // CancelFriendInvite alone.
    EXPECT_CALL(m_social, DeclineFriendInvite("player-Wren", _)).Times(0);
    const Ref<ProfileViewController> sent = OpenInvite(InviteFrom("Wren", false), Status::OutgoingInvite);
    TapAction(*sent, T("ID_BUTTON_CANCEL"));
    ASSERT_TRUE(OpenAlert()) << "asked first";
    OpenAlert()->OnConfirm();
    RunSeconds(FADE_SECONDS);
    EXPECT_TRUE(ButtonsOf(*sent).empty()) << "a withdrawn invite leaves nothing to answer";
    sent->Dismiss();
    RunSeconds(FADE_SECONDS);

    EXPECT_CALL(m_social, AcceptFriendInvite("player-Osk", _)).WillOnce([](auto, SocialActionCallback done) {
        done(true, "");
    });
    const Ref<ProfileViewController> received = OpenInvite(InviteFrom("Osk", true), Status::IncomingInvite);
    TapAction(*received, T("ID_BUTTON_ADD_FRIEND"));
    // The open screen turns into a friend's profile in place, without being closed and prepared
    // anew.
    EXPECT_EQ(received->FriendStatus(), Status::Friends);
    // No gift is stocked in this test, so the send button is there but disabled.
    EXPECT_EQ(ButtonsOf(*received), (std::vector<Shown>{{T("ID_BUTTON_SEND_GIFT"), false, true},
                                                        {T("ID_BUTTON_REMOVE_FRIEND"), true, false}}))
        << "the new friend's actions";
    received->Dismiss();
    RunSeconds(FADE_SECONDS);

    EXPECT_CALL(m_social, DeclineFriendInvite("player-Kai", _)).WillOnce([](auto, SocialActionCallback done) {
        // The service reports failure, so the invite is still open and both answers stay.
        done(false, "");
    });
    const Ref<ProfileViewController> refused = OpenInvite(InviteFrom("Kai", true), Status::IncomingInvite);
    TapAction(*refused, T("ID_BUTTON_DECLINE_FRIEND_INVITE"));
    ASSERT_TRUE(OpenAlert());
    OpenAlert()->OnConfirm();
    RunSeconds(FADE_SECONDS);
    EXPECT_EQ(ButtonsOf(*refused).size(), 2u) << "a decline that failed leaves the invite to answer";
}

TEST_F(ProfileScreenTest, ACartridgeOwnerWhoCannotBeFoundIsReportedAndTheProfileCloses)
{
    using Reply = Protos::Player::GetPlayerGlobalSummaryOutProto;
    // Holds the reply back so the test can look at the open profile while the summary is still on
    // its way, and then answer when it chooses.
    Callback<void(const GetPlayerGlobalSummaryResult&)> answer;
    EXPECT_CALL(m_player, GetPlayerGlobalSummary("Vesk", _, "region-7", _))
        .WillOnce([&](const std::string&, auto, const std::string&,
                      Callback<void(const GetPlayerGlobalSummaryResult&)> done) { answer = std::move(done); });
    // The region given here must come out in the request, where the expectation matches region-7.
    const Ref<ProfileViewController> screen =
        Open([](ProfileViewController& profile) { profile.Prepare("Vesk", {}, "region-7"); });
    EXPECT_FALSE(screen->IsMyself());
    ASSERT_TRUE(answer) << "the owner's summary is asked for";

    // The error status is turned into the toast's text, ERROR_PLAYER_DOES_NOT_EXIST giving
    // Error_PlayerDoesNotExist, and the screen closes itself since it has nobody to show.
    answer(GetPlayerGlobalSummaryResult(Reply{.Status = Reply::Types::Status::ERROR_PLAYER_DOES_NOT_EXIST}));
    RunSeconds(FADE_SECONDS);
    const auto& toasts = m_toasts->signals;
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].Message, "Error_PlayerDoesNotExist");
    EXPECT_EQ(toasts[0].Type, UIToastType::Error);
    EXPECT_FALSE(Scenes::FindComponent<ProfileViewController>());
}

/// A cartridge's details over the region's point of interest.
class CartridgeOwnerTest : public ProfileScreenTest {
protected:
    /// Every region's point of interest stands on the map, unless `spawned` is false.
    struct Points final : IMapRegionPOIManager {
        // A single point of interest serves every region: each successful call writes the asked
        // region into it, so an earlier reference then shows the newest region. It is mutable
        // because the lookup is const.
        Ref<IMapRegionPOI> TryGetPOI(const std::string& regionID) const override
        {
            if (!spawned)
                return nullptr;
            poi.m_info = *TryGetPOIInfo(regionID);
            return Ref<IMapRegionPOI>(&poi);
        }
        // Answers even when spawned is false, so only TryGetPOI tells that a region is not on the
        // map.
        std::optional<MapPOIInfo> TryGetPOIInfo(const std::string& regionID) const override
        {
            return MapPOIInfo{.RegionID = regionID, .Coordinates = {37.75, -122.45}};
        }
        bool IsPOIInteractable(const std::string&) const override { return true; }
        std::optional<Corvane::SharedProtos::Map::RegionClass> GetPOIRegionClass(const std::string&) const override
        {
            return std::nullopt;
        }
        bool spawned = true;
        mutable MockMapRegionPOI poi;
    };

    CartridgeOwnerTest()
    {
        GetContainer().BindInstance<IMapRegionPOIManager>(Ref(&m_points));
        GetContainer().Bind<ItemGameMasterTemplates>().WithInterfaces();
    }

    /// Opens the details of a cartridge that the codename installed, and taps its installer.
    void TapTheInstallerOf(const std::string& codename)
    {
        // The cartridge has to look occupied and still running: not empty, and ending an hour from
        // now by the server's clock.
        MapRegionCartridge cartridge;
        cartridge.IsEmpty = false;
        cartridge.PlayerCodename = codename;
        cartridge.EndedAt = ServerTime::UTCNow().AddHours(1);
        const auto details = Window().Present<MapRegionCartridgeDetailsViewController>(
            true,
            Unowned([&](MapRegionCartridgeDetailsViewController& screen) { screen.Prepare(cartridge, "region-7"); }));
        RunSeconds(FADE_SECONDS);
        Tap(*details, "InstalledBy");
        RunSeconds(FADE_SECONDS);
    }

    Points m_points;
};

TEST_F(CartridgeOwnerTest, ACartridgesInstallerOpensTheirProfileAndThePlayersOwnCartridgeTheirOwn)
{
    // Expected exactly once over the whole test. The player's own cartridge and the region without
    // a point must therefore not ask for a summary. The mock gives no answer, so the installer's
    // profile stays open.
    EXPECT_CALL(m_player, GetPlayerGlobalSummary("Vesk", _, "region-7", _));
    TapTheInstallerOf("Vesk");
    Ref<ProfileViewController> profile = Scenes::FindComponent<ProfileViewController>();
    ASSERT_TRUE(profile) << "the installer's profile";
    EXPECT_FALSE(profile->IsMyself());
    profile->Dismiss();
    RunSeconds(FADE_SECONDS);

    TapTheInstallerOf("Ada");
    profile = Scenes::FindComponent<ProfileViewController>();
    ASSERT_TRUE(profile);
    EXPECT_TRUE(profile->IsMyself()) << "the player's own cartridge";
    profile->Dismiss();
    RunSeconds(FADE_SECONDS);

    // Turned off only for the last tap, on the same installer who opened a profile before, so the
    // missing point is the one difference.
    m_points.spawned = false;
    TapTheInstallerOf("Vesk");
    EXPECT_FALSE(Scenes::FindComponent<ProfileViewController>()) << "a region with no point of interest on the map";
}

TEST_F(ProfileScreenTest, ThePlayersShortProfileShowsTheCodenameOnItsLayout)
{
    const auto screen = Window().Present<PlayerProfileViewController>(true);
    RunSeconds(FADE_SECONDS);
    ASSERT_TRUE(screen);
    // Nothing prepares this screen; the codename comes from the mocked player manager.
    EXPECT_EQ(Find(*screen, "Codename")->GetComponent<Nerin::UITextView>()->GetText(), "Ada");
    EXPECT_TRUE(Find(*screen, "Friends")) << "the way to the friends";
}

TEST_F(ProfileScreenTest, TheOwnRobotsLevelIsItsTracksOrTheFirst)
{
    using enum Character;
    // Irisa has a track at level 4; Torvik gets a loadout but no track, and its level falls back
    // to 1.
    AddRobot(CHARACTER_IRISA, Track::PLAYER_PROGRESSION_TRACK_CHARACTER_IRISA, 4, 100, {100});
    Loadouts().OnCharacterLoadoutUpdated({.Character = CHARACTER_TORVIK}); // No track's template names this robot.
    for (const auto& [robot, shown] : {std::pair(CHARACTER_IRISA, "4"), std::pair(CHARACTER_TORVIK, "1")}) {
        // The profile shows the buddy robot, so the buddy is switched before the screen opens.
        Loadouts().OnBuddyCharacterUpdated({.Exists = true, .Character = robot});
        const Ref<ProfileViewController> screen = Open([](ProfileViewController&) {});
        EXPECT_EQ(Find(*screen, "Buddy")
                      ->GetTransform()
                      .Find("About/Level/Figure")
                      ->GetComponent<Nerin::UITextView>()
                      ->GetText(),
                  shown)
            << EnumName(robot);
        screen->Dismiss();
        RunSeconds(FADE_SECONDS);
    }
}

/// The map's profile button on the map's own layout, levelling up against a scripted server.
class ProfileButtonTest : public ProfileScreenTest {
protected:
    using LevelUpStatus = Protos::Player::LevelUpOutProto::Types::Status;
    // A granted reply below holds entries for both tracks; the level-up signal must take its level
    // from this one.
    static constexpr auto OWN_TRACK = Protos::Player::PlayerProgressionTrackType::PLAYER_PROGRESSION_TRACK_DEFAULT;
    static constexpr auto KESTRIN_TRACK =
        Protos::Player::PlayerProgressionTrackType::PLAYER_PROGRESSION_TRACK_CHARACTER_KESTRIN;

    ProfileButtonTest()
    {
        Declare<GameMasterTemplatesDidUpdateSignal, GameMasterTemplateDidUpdateSignal<IAvatarPortraitTemplates>,
                MainSceneDidChangeSignal, AdditiveSceneDidChangeSignal, DebugHapticStateDidChangeSignal>();
        // The box's screen opens; its box never arrives.
        Container& container = GetContainer();
        container.BindInstance(CreateComponent<CoroutineRunner>());
        container.BindInstance(CreateComponent<HapticManager>());
        container.BindInstance<ILightingManager>(
            Instantiate(Content::Parse<LightingManager>(R"({"LightingManager": {}})")));
        BindFactory<LootBoxFactory>(container,
                                    [this](Container&, LootBoxID, Ref<Transform>) { return m_box.ToTask(); });
        container.Bind<RewardsSequencer>().WithInterfaces();
        m_levelUps = GetContainer().Create<SignalRecorder<PlayerDidLevelUpSignal>>();
        // The box's XP bar shows the player's portrait, which a new account has.
        constexpr auto portrait = Protos::Player::AvatarPortrait::AVATAR_PORTRAIT_DEFAULT;
        ON_CALL(m_player, AvatarPortrait()).WillByDefault(Return(portrait));
        m_portraits.AddOrUpdateTemplate({.AvatarPortrait = portrait, .Icon = "Default.png"});
        // The button's fields name the children that hold its parts. LevelShown looks up Figure by
        // that name too, so a rename has to be made in all three places.
        m_button = Place<ProfileButton>(R"({
            "RectTransform": {"anchor": "BottomLeft", "size": [88, 88]},
            "ProfileButton": {"m_xpTrackProgress": "Ring", "m_levelText": "Figure", "m_profileImage": "Portrait"},
            "children": {
                "Ring": {"Image": {"fill": 0}},
                "Portrait": {"Image": {}},
                "Figure": {"Label": {"size": 16}, "UITextView": {}}
            }})");
    }

    /// What the map hears when the player's XP reaches the next level; the button's level shows.
    static void ReportProgress(int32_t level, bool isReady)
    {
        // The XP figures stay the same on each call, 250 against the 200 needed, and only the
        // level and the ready flag vary. The flag is passed in apart from the XP, so a test can
        // report 250 of 200 and still not be ready.
        Bus().Fire(PlayerProgressionDidUpdateSignal{.CurrentXP = 250,
                                                    .CurrentLevel = level,
                                                    .XPRequiredForCurrentLevel = 0,
                                                    .XPRequiredForNextLevel = 200,
                                                    .LevelUpIsReady = isReady,
                                                    .Track = OWN_TRACK});
    }

    std::string LevelShown() const
    {
        return m_button->GetTransform().Find("Figure")->GetComponent<Nerin::UITextView>()->GetText();
    }

    // No test completes this, so an opened box screen keeps waiting, which is enough to check that
    // it opened.
    TaskSource<Ref<LootBox>> m_box;
    Ref<ProfileButton> m_button;
    Ref<SignalRecorder<PlayerDidLevelUpSignal>> m_levelUps;
};

TEST_F(ProfileButtonTest, ALevelUpNamesThePlayersTrackLevelAndARefusedOneShowsNoRewards)
{
    struct Case {
        std::string what;
        LevelUpStatus status;
        std::vector<int32_t> levelUps;
        bool isBoxShown;
    };
    // The granted reply holds level 3 on the player's track and then level 6 on the robot's; the
    // signal must say 3, which taking the last entry would get wrong. The full inventory case
    // sends the same entries with an error, so the status and not the entries has to decide.
    const std::vector<Case> cases = {
        {"granted, the robot's track last", LevelUpStatus::SUCCESS, {3}, true},
        {"refused, with entries all the same", LevelUpStatus::ERROR_INVENTORY_FULL, {}, false},
        {"refused without entries", LevelUpStatus::ERROR_NO_NEW_REWARDS, {}, false},
    };
    for (const Case& entry : cases) {
        // Set anew each round. The handler refers to this round's entry, which outlives the half
        // second in which the reply comes.
        GetServer().On<Protos::Method::LEVEL_UP>([&](Sandbox::Call&, const Protos::Player::LevelUpProto&) {
            Protos::Player::LevelUpOutProto reply{.Status = entry.status};
            if (entry.status == LevelUpStatus::ERROR_NO_NEW_REWARDS)
                return reply;
            for (const auto& [track, level] : {std::pair{OWN_TRACK, 3}, std::pair{KESTRIN_TRACK, 6}}) {
                auto& rewards = reply.Rewards.emplace_back();
                rewards.Level = level;
                rewards.Track = track;
                Protos::Common::LootItemProto quorite{.Count = 5};
                quorite.SetQuorite(Protos::Common::QuoriteType::QUORITE_PURE);
                rewards.Rewards.Mutable().LootItem.push_back(quorite);
            }
            return reply;
        });
        // Signals from the round before would otherwise be counted again.
        m_levelUps->signals.clear();
        // The tap below is only tried on a ready button, so readiness is reported afresh each
        // round.
        ReportProgress(2, true);
        ASSERT_TRUE(m_button->LevelUpIsReady()) << entry.what;
        m_button->ProfileButtonTapped();
        RunSeconds(0.5);

        std::vector<int32_t> levels;
        for (const PlayerDidLevelUpSignal& signal : m_levelUps->signals)
            levels.push_back(signal.CurrentLevel);
        EXPECT_EQ(levels, entry.levelUps) << entry.what;
        const Ref<LootBoxViewController> box = Scenes::FindComponent<LootBoxViewController>();
        EXPECT_EQ(bool(box), entry.isBoxShown) << entry.what;
        // A box left open would be found in the next round, where none is expected.
        if (box) {
            box->Dismiss();
            RunSeconds(FADE_SECONDS);
        }
    }
}

TEST_F(ProfileButtonTest, WhileHiddenOnlyTheLastProgressIsShownOnceItShowsAgain)
{
    ReportProgress(2, false);
    EXPECT_EQ(LevelShown(), "2");
    m_button->GetSceneObject().SetActive(false);
    // Two reports while hidden: 4 must be dropped in favour of 5, the later one.
    ReportProgress(4, false);
    ReportProgress(5, false);
    EXPECT_EQ(LevelShown(), "2") << "nothing changes out of sight";
    m_button->GetSceneObject().SetActive(true);
    // Gives the button a frame to take up the progress it missed.
    RunFrames();
    EXPECT_EQ(LevelShown(), "5");
}

} // namespace
} // namespace Tavro
