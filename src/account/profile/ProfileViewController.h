#pragma once

#include "account/progression/PlayerPublicData.h"
#include "account/progression/PlayerSummary.h"
#include "assets/archives/IAssetArchive.h"
#include "engine/graphics/Sprite.h"
#include "map/tiles/kit/LatLng.h"
#include "signals/ISignalListener.h"
#include "signals/InventorySignals.h"
#include "signals/PlayerSignals.h"
#include "signals/SocialSignals.h"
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

class CharacterPortraitArchive;
class IContactGameMasterTemplates;
class ICharacterLoadoutManager;
class IFriend;
class IInventory;
class IPlayerManager;
class IPlayerProgressionManager;
class ProfilePictureAssetArchive;
class UIButton;
class UIViewFactory;
class XpAcceleratorInfoView;
class XpBoostBar;

/// How another player stands to the player.
enum class PlayerSocialFriendStatus : int32_t { None = 0, Friends = 1, IncomingInvite = 2, OutgoingInvite = 3 };

/// Which of a player's counters a row of the profile shows.
enum class ProfileStatDisplayType : int32_t {
    TotalTinkrelCollected = 1,
    RegionsClaimed = 2,
    UniqueRegionsClaimed = 3,
    CombatWins = 4,
    CombatLosses = 5,
    GiftsSent = 6,
};

struct ProfileStatViewModel {
    static void Describe(TypeBuilder<ProfileStatViewModel>& type);

    ProfileStatDisplayType DisplayType = ProfileStatDisplayType::TotalTinkrelCollected;
    std::string StatNameStringID;
};

/// One counter of a profile: its name and its value.
class ProfileStatRowCell final : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<ProfileStatRowCell>& type);

    void SetTitle(std::string title);
    void SetValue(std::string value);

private:
    Ref<Nerin::UITextView> m_titleText;
    Ref<Nerin::UITextView> m_valueText;
};

/// A player's profile: the player's own, with the XP bar, the accelerator and the buttons to change the codename and
/// the portrait, or another player's, met as a friend or as the owner of a map cartridge.
class ProfileViewController final : public UIViewController,
                                    public ISignalListener<PlayerProgressionDidUpdateSignal>,
                                    public ISignalListener<CodenameDidChangeSignal>,
                                    public ISignalListener<ProfilePictureDidChangeSignal> {
public:
    static void Describe(TypeBuilder<ProfileViewController>& type);

    /// Another player, with the public data the friend carries.
    void Prepare(const std::shared_ptr<IFriend>& otherPlayer, PlayerSocialFriendStatus friendStatus, bool showLumari);
    /// The owner of a map cartridge, known only by the codename.
    void Prepare(const std::string& codename, VeltrixLabs::Client::LatLng latLng, const std::string& regionID);
    void OnChangeCodenameDidConfirm(const std::string& newCodename);

    bool IsMyself() const { return !m_playerPublicData && !m_deployablePlayer; }
    /// The robot panel, filled for the player shown; a reset empties it instead, while the profile is out of sight,
    /// so that it is read afresh when it shows again.
    void ConfigureHero(bool reset);

    void OnSignalFired(const PlayerProgressionDidUpdateSignal& signal) override;
    void OnSignalFired(const CodenameDidChangeSignal& signal) override;
    void OnSignalFired(const ProfilePictureDidChangeSignal& signal) override;

private:
    struct DeployablePlayer {
        std::string Codename;
        std::string MapObjectID;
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
    Ref<UIButton> m_qrCodeButton;
    Ref<XpAcceleratorInfoView> m_xpAcceleratorInfoView;
    Ref<RectTransform> m_contentRectTransform;
    float m_tabHeaderHeight = 192;
    std::string m_characterClassNameTextID = "ID_{0}_NAME";

    Ref<IPlayerManager> m_playerManager;
    Ref<IInventory> m_inventory;
    Ref<ICharacterLoadoutManager> m_loadoutManager;
    Ref<IPlayerProgressionManager> m_progressionManager;
    Ref<IContactGameMasterTemplates> m_contactTemplates;
    Ref<ProfilePictureAssetArchive> m_profilePictureArchive;
    Ref<CharacterPortraitArchive> m_characterPortraitArchive;
    Ref<IAssetArchive<Protos::Common::CharacterClass, Sprite>> m_classIconArchive;
    Ref<UIViewFactory> m_viewFactory;

    std::shared_ptr<IFriend> m_otherPlayer;
    std::optional<PlayerPublicData> m_playerPublicData;
    std::optional<DeployablePlayer> m_deployablePlayer;
    std::optional<PlayerSummary> m_playerSummary;
    PlayerSocialFriendStatus m_friendStatus = PlayerSocialFriendStatus::None;
    bool m_showLumari = true;
};

} // namespace Tavro
