/*
 * Declares the profile screen and the two small views it is built from, a statistics row and a
 * friend-action button. Whose profile is shown is not a flag: it follows from which of four fields
 * is filled (a friend, an invite, public data or a deployed player), and with none filled the
 * screen stands for the player's own. The Prepare overloads take in another player's details, each
 * for a different way of knowing them. Signals arrive through one OnSignalFired overload per
 * signal type, and results come back through private handlers such as OnSummary and OnGiftSent.
 */
#pragma once

#include "account/api/profile/IProfileScreen.h"
#include "account/api/progression/PlayerPublicData.h"
#include "account/api/progression/PlayerSummary.h"
#include "assets/api/archives/IAssetArchive.h"
#include "engine/graphics/Sprite.h"
#include "inventory/api/InventorySignals.h"
#include "map/tiles/kit/LatLng.h"
#include "signals/ISignalListener.h"
#include "signals/PlayerSignals.h"
#include "signals/SettingsSignals.h"
#include "social/api/SocialSignals.h"
#include "social/api/gifting/GiftingSignals.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UIView.h"
#include "ui/screens/UIViewController.h"

namespace Engine {
class Image;
class RectTransform;
} // namespace Engine

namespace Nerin {
class UITextView;
}

namespace Tavro {

// Declarations are enough here because this header uses these types only behind Ref, shared_ptr or
// a reference. A member held by value, as PlayerSummary is inside its optional, needs the full
// header included instead.
class CharacterPortraitArchive;
class IContactGameMasterTemplates;
class ICharacterLoadoutManager;
class IFriend;
class IFriendInvite;
class IGiftingManager;
class IGlobalGameFeatureGateSettings;
class IInventory;
class IPlayerManager;
class IPlayerProgressionManager;
class ISocialService;
class PermissionsManager;
class ProfilePictureAssetArchive;
class UIViewFactory;
struct GiftItem;
struct SendGiftResult;
class XpAcceleratorInfoView;
class XpBoostBar;

/// How another player stands to the player.

/// Which of a player's counters a row of the profile shows.
enum class ProfileStatDisplayType : int32_t {
    // The numbers start at 1, so a zeroed int32_t matches none of the counters.
    TotalTinkrelCollected = 1,
    RegionsClaimed = 2,
    UniqueRegionsClaimed = 3,
    CombatWins = 4,
    CombatLosses = 5,
    GiftsSent = 6,
};

// Pairs a counter with the string ID of its name. The counter's value is not part of it, so a list
// of these describes the rows without being tied to one player.
struct ProfileStatViewModel {
    static void Describe(TypeBuilder<ProfileStatViewModel>& type);

    // An entry that never sets its type still names a real counter, the first one.
    ProfileStatDisplayType DisplayType = ProfileStatDisplayType::TotalTinkrelCollected;
    std::string StatNameStringID;
};

/// One counter of a profile: its name and its value.
class ProfileStatRowCell final : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<ProfileStatRowCell>& type);

    // Both setters take finished text, so a number has to be formatted before it is handed to the
    // row.
    void Title(std::string title);
    void Value(std::string value);

private:
    Ref<Nerin::UITextView> m_titleText;
    Ref<Nerin::UITextView> m_valueText;
};

/// One of the friend actions of another player's profile.
class ProfileSocialActionButton final : public UIButton {
public:
    static void Describe(TypeBuilder<ProfileSocialActionButton>& type);

    /// The label, the colour of a harmless or a dangerous action, and whether it can be tapped.
    void Configure(std::string text, bool isDangerous, bool disabled);

private:
    // Both colours start white, so a dangerous action looks no different from a harmless one until
    // one of them is given another value.
    Color m_defaultColor = Color::White();
    Color m_dangerousColor = Color::White();
};

/// A player's profile: the player's own, with the XP bar, the accelerator and the buttons to change the codename and
/// the portrait, or another player's, met as a friend, an invite, a raid companion or the owner of a map cartridge,
/// with the actions that fit how the two stand to each other.
class ProfileViewController final : public UIViewController,
                                    public IProfileScreen,
                                    public ISignalListener<PlayerProgressionDidUpdateSignal>,
                                    public ISignalListener<CodenameDidChangeSignal>,
                                    public ISignalListener<ProfilePictureDidChangeSignal>,
                                    public ISignalListener<DidOpenGiftSignal>,
                                    public ISignalListener<DidSendGiftSignal>,
                                    public ISignalListener<SendOnlyGiftsDidUpdateSignal>,
                                    public ISignalListener<GlobalFeatureGateSettingsDidUpdateSignal> {
public:
    static void Describe(TypeBuilder<ProfileViewController>& type);

    // The only overload with a say over showLumari; the invite and cartridge forms have no such
    // parameter.
    void Prepare(const std::shared_ptr<IFriend>& otherPlayer, PlayerSocialFriendStatus friendStatus,
                 bool showLumari) override;
    void Prepare(const std::shared_ptr<IFriendInvite>& invite, PlayerSocialFriendStatus friendStatus) override;
    // Takes no friend status, unlike the other two overloads: the player is described by codename,
    // position and region alone.
    void Prepare(const std::string& codename, VeltrixLabs::Client::LatLng latLng, const std::string& regionID) override;
    void OnChangeCodenameDidConfirm(const std::string& newCodename);

    /// Another player known without public data is still another player.
    bool IsMyself() const { return !m_playerPublicData && !m_deployablePlayer && !m_otherPlayer && !m_invite; }
    PlayerSocialFriendStatus FriendStatus() const { return m_friendStatus; }
    /// The friend actions shown, in their order.
    const std::vector<Ref<ProfileSocialActionButton>>& ActionButtons() const { return m_actionButtons; }
    // Shares its name with the private ConfigureHero() below. The argument picks the overload, so
    // a call from outside the class has to pass the flag.
    void ConfigureHero(bool reset) override;

    // Each overload here answers one ISignalListener base in the class's list. Listening to
    // another signal takes both a new base and a new overload, and dropping a base makes its
    // override fail to compile.
    void OnSignalFired(const PlayerProgressionDidUpdateSignal& signal) override;
    void OnSignalFired(const CodenameDidChangeSignal& signal) override;
    void OnSignalFired(const ProfilePictureDidChangeSignal& signal) override;
    void OnSignalFired(const DidOpenGiftSignal& signal) override;
    void OnSignalFired(const DidSendGiftSignal& signal) override;
    void OnSignalFired(const SendOnlyGiftsDidUpdateSignal& signal) override;
    void OnSignalFired(const GlobalFeatureGateSettingsDidUpdateSignal& signal) override;

private:
    // Holds its own copies of the codename, the ID and the position, so it needs no friend or
    // invite object to stay alive behind it.
    struct DeployablePlayer {
        std::string Codename;
        std::string MapObjectID;
        // The member has the same name as its type, so the type is written with its full
        // namespace.
        VeltrixLabs::Client::LatLng LatLng;
    };

    void ConfigureViews() override;
    void ConfigureCodename();
    void ConfigureStats();
    void ConfigureXp();
    void ConfigureHero();
    void ConfigurePortrait();
    void UpdateAcceleratorPanel();
    void OnSummary(const GetPlayerGlobalSummaryResult& result);
    void OnPortraitChangeTapped();
    void OnCodenameChangeTapped();
    void OnQrCodeTapped();

    void ConfigureFriendActions();
    void AddFriendActions();
    // The action is a pointer to a member function without parameters or result, which is why the
    // tap handlers below have that shape. OnSendGiftTapped fits; SendGift, which needs a gift
    // item, cannot be passed directly.
    void AddAction(const std::string& textID, bool isDangerous, bool disabled, void (ProfileViewController::*action)());
    bool CanSendGift() const;
    void OnSendGiftTapped();
    // Needs a chosen item, so it is a separate step from the tap; the outcome has its own handler
    // in OnGiftSent.
    void SendGift(const GiftItem& giftItem);
    void OnGiftSent(const SendGiftResult& result);
    void OnOpenGiftTapped();
    void OnRemoveFriendTapped();
    void OnAcceptInviteTapped();
    void OnDeclineInviteTapped();
    // The status comes in as an argument beside the success flag, so one handler can serve both
    // accepting and declining.
    void OnInviteAnswered(bool success, PlayerSocialFriendStatus answeredStatus);
    void RefreshGiftActions();
    // Static, with the screen passed by value as a Ref: the task holds its own reference to the
    // screen while it waits, where a member coroutine would hold only a bare this pointer.
    static Task<> ShowPortrait(Ref<ProfileViewController> screen, Protos::Player::AvatarPortrait portrait);
    static Task<> ShowRobot(Ref<ProfileViewController> screen, Protos::Common::Character character);

    Ref<Nerin::UITextView> m_levelText;
    Ref<XpBoostBar> m_xpBoostBar;
    Ref<SceneObject> m_xpBoostBarParent;
    Ref<Image> m_playerAvatarPortrait;
    Ref<UIButton> m_portraitChangeButton;
    Ref<SceneObject> m_lumariParentObject;
    Ref<Image> m_buddyBotImage;
    Ref<Image> m_buddyBotClassIconImage;
    Ref<Nerin::UITextView> m_buddyBotNameText;
    Ref<Nerin::UITextView> m_buddyBotClassText;
    Ref<Nerin::UITextView> m_buddyBotLevelText;
    Ref<Nerin::UITextView> m_codenameText;
    Ref<UIButton> m_codenameChangeButton;
    Ref<RectTransform> m_statsRoot;
    Ref<SceneObject> m_statsContainer;
    std::vector<ProfileStatViewModel> m_statViewModels;
    Ref<RectTransform> m_actionsRoot;
    // The pattern for action buttons, kept apart from m_actionButtons, which lists the ones shown.
    Ref<ProfileSocialActionButton> m_actionButtonTemplate;
    Ref<UIButton> m_qrCodeButton;
    Ref<XpAcceleratorInfoView> m_xpAcceleratorInfoView;
    Ref<RectTransform> m_contentRectTransform;
    float m_tabHeaderHeight = 192;
    // These defaults are string IDs rather than text for the player, so changing one means a
    // matching entry must exist in the string tables.
    std::string m_removeFriendTitle = "ID_MODAL_TITLE_FRIENDS_REMOVE_FRIEND";
    std::string m_removeFriendDescriptionFormatter = "ID_MODAL_DESCRIPTION_FRIENDS_REMOVE_FRIEND_FORMATTER";
    std::string m_sendGiftButtonTextID = "ID_BUTTON_SEND_GIFT";
    std::string m_openGiftButtonTextID = "ID_BUTTON_OPEN_GIFT";
    std::string m_removeFriendButtonTextID = "ID_BUTTON_REMOVE_FRIEND";
    std::string m_declineFriendButtonTextID = "ID_BUTTON_DECLINE_FRIEND_INVITE";
    std::string m_addFriendButtonTextID = "ID_BUTTON_ADD_FRIEND";
    std::string m_cancelButtonTextID = "ID_BUTTON_CANCEL";
    std::string m_declineInviteTitle = "ID_MODAL_TITLE_DECLINE_INVITE";
    std::string m_declineInviteBodyFormatter = "ID_MODAL_BODY_DECLINE_INVITE_FORMATTER";
    std::string m_giftSentTextID = "ID_GIFTS_TITLE_GIFT_SENT";
    std::string m_failedSendGiftTextID = "ID_GIFTS_ERROR_FAILED_SEND_GIFT";
    std::string m_cannotPayCostTextID = "ID_GIFTS_ERROR_CANNOT_PAY_COST";
    std::string m_invalidReceiverIDTextID = "ID_GIFTS_ERROR_INVALID_RECEIVER";
    std::string m_receiverNotFriendTextID = "ID_GIFTS_ERROR_RECEIVER_NOT_FRIEND";
    std::string m_invalidGiftTextID = "ID_GIFTS_ERROR_INVALID_GIFT";
    std::string m_receiverHasUnopenedGiftTextID = "ID_GIFTS_ERROR_RECEIVER_HAS_UNOPENED_GIFT";
    // A pattern, not an ID that can be looked up as it stands: {0} is a placeholder, so filling it
    // with "ABC" gives "ID_ABC_NAME".
    std::string m_characterClassNameTextID = "ID_{0}_NAME";
    std::string m_giftingDisabledTitle = "ID_MODAL_TITLE_DISABLE_GIFTING";
    std::string m_giftingDisabledDescription = "ID_MODAL_DESCRIPTION_DISABLE_GIFTING";

    Ref<IPlayerManager> m_playerManager;
    Ref<IInventory> m_inventory;
    Ref<ICharacterLoadoutManager> m_loadoutManager;
    Ref<IPlayerProgressionManager> m_progressionManager;
    Ref<IContactGameMasterTemplates> m_contactTemplates;
    Ref<ProfilePictureAssetArchive> m_profilePictureArchive;
    Ref<CharacterPortraitArchive> m_characterPortraitArchive;
    Ref<IAssetArchive<Protos::Common::CharacterClass, Sprite>> m_classIconArchive;
    Ref<UIViewFactory> m_viewFactory;
    Ref<ISocialService> m_socialService;
    Ref<IGiftingManager> m_giftingManager;
    Ref<IGlobalGameFeatureGateSettings> m_featureGateSettings;
    Ref<PermissionsManager> m_permissionsManager;

    // This field, m_invite, m_playerPublicData and m_deployablePlayer together decide IsMyself().
    // With only m_invite set it returns false; with all four empty it returns true. Clearing the
    // last filled one therefore turns the screen into the player's own profile.
    std::shared_ptr<IFriend> m_otherPlayer;
    std::shared_ptr<IFriendInvite> m_invite;
    std::vector<Ref<ProfileSocialActionButton>> m_actionButtons;
    std::optional<PlayerPublicData> m_playerPublicData;
    std::optional<DeployablePlayer> m_deployablePlayer;
    // Empty until there is a summary, so it has to be checked before it is read. It plays no part
    // in IsMyself(), and filling it does not change whose profile this is.
    std::optional<PlayerSummary> m_playerSummary;
    // Also left out of IsMyself(): None does not mean that the profile is the player's own, since
    // another player can be a stranger.
    PlayerSocialFriendStatus m_friendStatus = PlayerSocialFriendStatus::None;
    // Starts true, so the robot section is wanted unless something turns it off.
    bool m_showLumari = true;
};

} // namespace Tavro
