/*
 * Fills a profile screen for the local player or for somebody else, and runs the friend, invite
 * and gift actions offered there. A Prepare overload first stores the source: a friend, an invite,
 * or a player known by codename, region and position. ConfigureViews then fills the sections,
 * which prefer local data for the own profile, then a fetched summary, then public data. For the
 * third kind of source, the level, robot and portrait wait for OnSummary. Later signals and server
 * replies rerun just the sections they affect, and the action buttons are rebuilt from
 * m_friendStatus each time.
 */
#include "account/profile/ProfileViewController.h"

#include "account/api/player/IPlayerManager.h"
#include "account/api/progression/IPlayerProgressionManager.h"
#include "account/profile/PlayerCodenameRequestViewController.h"
#include "account/profile/ProfilePictureSelectViewController.h"
#include "characters/api/loadout/ICharacterLoadoutManager.h"
#include "core/api/config/gates/IGlobalGameFeatureGateSettings.h"
#include "core/localization/StringExtensions.h"
#include "engine/base/Enum.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/draw/Drawable.h"
#include "engine/ui/draw/Image.h"
#include "inventory/api/IInventory.h"
#include "missions/api/narrative/IContactGameMasterTemplates.h"
#include "protocol/common/Character.h"
#include "protocol/player/Avatar.h"
#include "robots/art/CharacterPrefabArchives.h"
#include "robots/loadout/CharacterLoadout.h"
#include "signals/SignalBus.h"
#include "signals/UISignals.h"
#include "social/api/ISocialService.h"
#include "social/api/friends/Friend.h"
#include "social/api/friends/FriendCodeScanner.h"
#include "social/api/friends/IFriend.h"
#include "social/api/friends/IFriendInvite.h"
#include "social/api/friends/ISocializablePlayer.h"
#include "social/api/gifting/GiftBox.h"
#include "social/api/gifting/GiftingResults.h"
#include "social/api/gifting/IGiftScreens.h"
#include "social/api/gifting/IGiftingManager.h"
#include "social/api/gifting/SendGiftTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"
#include "ui/modals/AlertModalViewController.h"
#include "ui/permissions/PermissionsManager.h"
#include "ui/screens/UIViewFactory.h"
#include "ui/screens/UIWindow.h"
#include "widgets/xp/ProfilePictureAssetArchive.h"
#include "widgets/xp/XpAcceleratorInfoView.h"
#include "widgets/xp/XpBoostBar.h"

namespace Tavro {

using Portrait = Protos::Player::AvatarPortrait;
using Protos::Common::Character;

void ProfileStatViewModel::Describe(TypeBuilder<ProfileStatViewModel>& type)
{
    type.Field<&ProfileStatViewModel::DisplayType>().Field<&ProfileStatViewModel::StatNameStringID>();
}

void ProfileStatRowCell::Describe(TypeBuilder<ProfileStatRowCell>& type)
{
    type.Field<&ProfileStatRowCell::m_titleText>().Field<&ProfileStatRowCell::m_valueText>();
}

void ProfileStatRowCell::Title(std::string title)
{
    m_titleText->SetText(std::move(title));
}

void ProfileStatRowCell::Value(std::string value)
{
    m_valueText->SetText(std::move(value));
}

void ProfileSocialActionButton::Describe(TypeBuilder<ProfileSocialActionButton>& type)
{
    type.Field<&ProfileSocialActionButton::m_defaultColor>().Field<&ProfileSocialActionButton::m_dangerousColor>();
}

void ProfileSocialActionButton::Configure(std::string text, bool isDangerous, bool disabled)
{
    SetText(std::move(text));
    // A button without a target graphic skips the tint but still gets its text and disabled state.
    if (const Ref<Drawable> graphic = TargetGraphic())
        graphic->SetColor(isDangerous ? m_dangerousColor : m_defaultColor);
    SetDisabled(disabled);
}

// View references marked Optional here are tested for null where this code uses them, while
// required ones such as m_codenameText are used directly. Making a required field optional
// therefore means adding a test at its uses.
void ProfileViewController::Describe(TypeBuilder<ProfileViewController>& type)
{
    type.Field<&ProfileViewController::m_levelText>()
        .Field<&ProfileViewController::m_xpBoostBar>(Optional)
        .Field<&ProfileViewController::m_xpBoostBarParent>(Optional)
        .Field<&ProfileViewController::m_playerAvatarPortrait>()
        .Field<&ProfileViewController::m_portraitChangeButton>()
        .Field<&ProfileViewController::m_lumariParentObject>()
        .Field<&ProfileViewController::m_buddyBotImage>()
        .Field<&ProfileViewController::m_buddyBotClassIconImage>(Optional)
        .Field<&ProfileViewController::m_buddyBotNameText>()
        .Field<&ProfileViewController::m_buddyBotClassText>()
        .Field<&ProfileViewController::m_buddyBotLevelText>()
        .Field<&ProfileViewController::m_codenameText>()
        .Field<&ProfileViewController::m_codenameChangeButton>()
        .Field<&ProfileViewController::m_statsRoot>()
        .Field<&ProfileViewController::m_statsContainer>(Optional)
        .Field<&ProfileViewController::m_statViewModels>()
        .Field<&ProfileViewController::m_actionsRoot>()
        .Field<&ProfileViewController::m_actionButtonTemplate>()
        .Field<&ProfileViewController::m_qrCodeButton>(Optional)
        .Field<&ProfileViewController::m_xpAcceleratorInfoView>(Optional)
        .Field<&ProfileViewController::m_contentRectTransform>(Optional)
        .Field<&ProfileViewController::m_tabHeaderHeight>()
        .Field<&ProfileViewController::m_removeFriendTitle>(Optional)
        .Field<&ProfileViewController::m_removeFriendDescriptionFormatter>(Optional)
        .Field<&ProfileViewController::m_sendGiftButtonTextID>(Optional)
        .Field<&ProfileViewController::m_openGiftButtonTextID>(Optional)
        .Field<&ProfileViewController::m_removeFriendButtonTextID>(Optional)
        .Field<&ProfileViewController::m_declineFriendButtonTextID>(Optional)
        .Field<&ProfileViewController::m_addFriendButtonTextID>(Optional)
        .Field<&ProfileViewController::m_cancelButtonTextID>(Optional)
        .Field<&ProfileViewController::m_declineInviteTitle>(Optional)
        .Field<&ProfileViewController::m_declineInviteBodyFormatter>(Optional)
        .Field<&ProfileViewController::m_giftSentTextID>(Optional)
        .Field<&ProfileViewController::m_failedSendGiftTextID>(Optional)
        .Field<&ProfileViewController::m_cannotPayCostTextID>(Optional)
        .Field<&ProfileViewController::m_invalidReceiverIDTextID>(Optional)
        .Field<&ProfileViewController::m_receiverNotFriendTextID>(Optional)
        .Field<&ProfileViewController::m_invalidGiftTextID>(Optional)
        .Field<&ProfileViewController::m_receiverHasUnopenedGiftTextID>(Optional)
        .Field<&ProfileViewController::m_characterClassNameTextID>()
        .Field<&ProfileViewController::m_giftingDisabledTitle>(Optional)
        .Field<&ProfileViewController::m_giftingDisabledDescription>(Optional)
        .Inject(&ProfileViewController::m_playerManager)
        .Inject(&ProfileViewController::m_inventory)
        .Inject(&ProfileViewController::m_loadoutManager)
        .Inject(&ProfileViewController::m_progressionManager)
        .Inject(&ProfileViewController::m_contactTemplates)
        .Inject(&ProfileViewController::m_profilePictureArchive)
        .Inject(&ProfileViewController::m_characterPortraitArchive)
        // The classes' emblems are optional art: without them the robot shows no class icon.
        .Inject(&ProfileViewController::m_classIconArchive, Optional)
        .Inject(&ProfileViewController::m_viewFactory)
        .Inject(&ProfileViewController::m_socialService)
        .Inject(&ProfileViewController::m_giftingManager)
        .Inject(&ProfileViewController::m_featureGateSettings)
        .Inject(&ProfileViewController::m_permissionsManager)
        .Method<&ProfileViewController::OnPortraitChangeTapped>()
        .Method<&ProfileViewController::OnCodenameChangeTapped>()
        .Method<&ProfileViewController::OnQrCodeTapped>();
}

void ProfileViewController::Prepare(const std::shared_ptr<IFriend>& otherPlayer, PlayerSocialFriendStatus friendStatus,
                                    bool showLumari)
{
    m_otherPlayer = otherPlayer;
    // A null friend leaves the public data empty, and the sections then fall back to their
    // defaults, such as level 1.
    m_playerPublicData = otherPlayer ? otherPlayer->PublicData() : std::nullopt;
    m_friendStatus = friendStatus;
    m_showLumari = showLumari;
    UpdateAcceleratorPanel();
}

// Unlike the friend overload, this one does not touch m_showLumari, so the robot section keeps its
// earlier setting.
void ProfileViewController::Prepare(const std::shared_ptr<IFriendInvite>& invite, PlayerSocialFriendStatus friendStatus)
{
    m_invite = invite;
    m_playerPublicData = invite ? invite->PublicData() : std::nullopt;
    m_friendStatus = friendStatus;
    UpdateAcceleratorPanel();
}

void ProfileViewController::Prepare(const std::string& codename, VeltrixLabs::Client::LatLng latLng,
                                    const std::string& regionID)
{
    // The region id goes in ahead of the position, the reverse of the parameter order. There is no
    // public data in this case; ConfigureViews asks for a summary instead.
    m_deployablePlayer = DeployablePlayer{codename, regionID, latLng};
    m_showLumari = false;
    UpdateAcceleratorPanel();
}

void ProfileViewController::OnChangeCodenameDidConfirm(const std::string& newCodename)
{
    // The label is not changed here. ConfigureCodename rewrites it once a CodenameDidChangeSignal
    // arrives, so a refused name never shows on this screen.
    m_playerManager->SetCodename(newCodename);
}

void ProfileViewController::ConfigureViews()
{
    ConfigureCodename();
    ConfigureFriendActions();
    ConfigureStats();
    if (m_qrCodeButton)
        m_qrCodeButton->GetSceneObject().SetActive(IsMyself());
    // Only the codename and position are known for such a player, so the summary is requested and
    // OnSummary fills the three sections that depend on it. The other sources already hold their
    // data and can be shown at once.
    if (m_deployablePlayer) {
        m_playerManager->GetPlayerGlobalSummary(m_deployablePlayer->Codename, m_deployablePlayer->LatLng,
                                                m_deployablePlayer->MapObjectID,
                                                {this, &ProfileViewController::OnSummary});
    } else {
        ConfigureXp();
        ConfigureHero();
        ConfigurePortrait();
    }
    // On the own profile the content is moved down to make room for the tab header. The shift is
    // relative to the current position: with y at 0 and a header height of 120, the content ends
    // at -120.
    if (IsMyself() && m_contentRectTransform) {
        const Vector2 position = m_contentRectTransform->AnchoredPosition();
        m_contentRectTransform->SetAnchoredPosition({position.x, position.y - m_tabHeaderHeight});
    }
    Relayout();
}

void ProfileViewController::OnSummary(const GetPlayerGlobalSummaryResult& result)
{
    // Without a summary there is no level, robot or portrait to show, so the screen names the
    // status in a toast and closes instead of staying half filled.
    if (result.Status != GetPlayerGlobalSummaryResultStatus::Success) {
        m_signalBus->Fire(ShowUIToastSignal{EnumName(result.Status), UIToastType::Error});
        Dismiss();
        return;
    }
    // Must be stored before the three calls below, because each of them reads m_playerSummary for
    // a player who is not the local one.
    m_playerSummary = result.PlayerSummary;
    ConfigureXp();
    ConfigureHero();
    ConfigurePortrait();
}

// The first source that applies wins: own codename, prepared codename, friend, invite. A friend
// with an empty codename falls through to the invite, and with no invite either the text becomes
// empty.
void ProfileViewController::ConfigureCodename()
{
    if (IsMyself())
        m_codenameText->SetText(m_playerManager->Codename());
    else if (m_deployablePlayer)
        m_codenameText->SetText(m_deployablePlayer->Codename);
    else if (m_otherPlayer && !m_otherPlayer->Codename().empty())
        m_codenameText->SetText(m_otherPlayer->Codename());
    else
        m_codenameText->SetText(m_invite ? m_invite->Player().Codename() : std::string());
    m_codenameChangeButton->GetSceneObject().SetActive(IsMyself());
}

void ProfileViewController::ConfigureXp()
{
    // Stays 1 when no source knows the level, for example for an invite without public data.
    int32_t level = 1;
    if (IsMyself())
        level = m_inventory->CurrentLevel();
    else if (m_playerSummary)
        level = m_playerSummary->ProgressionLevel;
    else if (m_playerPublicData)
        level = m_playerPublicData->Level;
    m_levelText->SetText(std::to_string(level));
    if (m_xpBoostBarParent)
        m_xpBoostBarParent->SetActive(IsMyself());
    // The boost bar belongs to the local player, so on other profiles it is hidden and not
    // configured. It is activated before Configure is called.
    if (m_xpBoostBar) {
        m_xpBoostBar->GetSceneObject().SetActive(IsMyself());
        if (IsMyself())
            m_xpBoostBar->Configure();
    }
}

// Runs from each Prepare overload as well as from ConfigureHero, so it has to cope with a panel or
// player manager that is not set. The panel is shown only on the own profile while an accelerator
// boost is applied.
void ProfileViewController::UpdateAcceleratorPanel()
{
    if (!m_xpAcceleratorInfoView)
        return;
    const bool isVisible = IsMyself() && m_playerManager && m_playerManager->HasAppliedXpAcceleratorBoost();
    m_xpAcceleratorInfoView->SetVisible(isVisible);
    m_xpAcceleratorInfoView->GetSceneObject().SetActive(isVisible);
}

// With reset false this is the same as the overload without arguments. With true it blanks the
// robot by hiding the image and showing level 1, without looking up any data.
void ProfileViewController::ConfigureHero(bool reset)
{
    if (!reset) {
        ConfigureHero();
        return;
    }
    m_buddyBotImage->GetSceneObject().SetActive(false);
    m_buddyBotLevelText->SetText("1");
}

void ProfileViewController::ConfigureHero()
{
    m_lumariParentObject->SetActive(m_showLumari);
    // Comes before the early return, so the accelerator panel is brought up to date even when the
    // robot section is hidden.
    UpdateAcceleratorPanel();
    if (!m_showLumari)
        return;
    // The default value stands for no robot; the checks below compare against it.
    Character character{};
    std::optional<int32_t> level;
    if (IsMyself()) {
        ICharacterLoadoutManager::LoadoutPtr loadout;
        if (m_loadoutManager->TryGetCurrentCharacterLoadout(loadout) && loadout) {
            character = loadout->Character();
            // A robot whose track has no template keeps the first level rather than showing 0.
            if (const auto info = m_progressionManager->TryGetProgressionInfo(character))
                level = info->CurrentLevel;
        }
    } else if (m_playerSummary) {
        character = m_playerSummary->BuddyCharacter.Character;
    } else if (m_playerPublicData && m_playerPublicData->BuddyCharacter) {
        character = m_playerPublicData->BuddyCharacter->Character;
    }
    // For another player the progression manager only supplies the robot's track type. The level
    // itself is looked up under that track in the player's own BuddyLevels, because CurrentLevel
    // would be the local player's. If the track has no entry, level stays empty and the text shows
    // 1.
    if (!IsMyself() && character != Character{}) {
        const auto info = m_progressionManager->TryGetProgressionInfo(character);
        // Without a summary the public data must be present here: for another player, a character
        // other than the default can only have come from one of these two.
        const auto& levels = m_playerSummary ? m_playerSummary->BuddyLevels : m_playerPublicData->BuddyLevels;
        if (info) {
            if (const int32_t* stored = levels.TryGet(info->Template.TrackType))
                level = *stored;
        }
    }
    // Written before the empty-robot check, so a profile without a robot gets level 1 instead of
    // keeping an earlier number.
    m_buddyBotLevelText->SetText(level ? std::to_string(*level) : "1");
    if (character == Character{}) {
        m_buddyBotImage->GetSceneObject().SetActive(false);
        return;
    }
    m_buddyBotImage->GetSceneObject().SetActive(true);
    // Starts the load and carries on; the names below do not wait for the picture.
    ShowRobot(this, character);
    if (const std::optional<ContactCharacterData> data = m_contactTemplates->GetContactCharacterData(character)) {
        m_buddyBotNameText->SetText(data->Name);
        const std::string className = EnumName(data->CharacterClass);
        // The class's enum name is put into the format text to form a localization key. Renaming a
        // CharacterClass value therefore changes which text is looked up.
        const std::string key = Text::Format(m_characterClassNameTextID, className);
        m_buddyBotClassText->SetText(Localized(key));
        if (m_classIconArchive && m_buddyBotClassIconImage) {
            // If the archive has no emblem for this class, the image keeps the sprite it already
            // had.
            if (const Ref<Sprite> icon = m_classIconArchive->Get(data->CharacterClass))
                m_buddyBotClassIconImage->SetSprite(icon);
        }
    }
}

Task<> ProfileViewController::ShowRobot(Ref<ProfileViewController> screen, Character character)
{
    // The screen can be closed while the portrait loads, so it and its image are tested again
    // before the sprite is set.
    const Ref<Sprite> portrait = co_await screen->m_characterPortraitArchive->GetAsync(character);
    if (screen && screen->m_buddyBotImage && portrait)
        screen->m_buddyBotImage->SetSprite(portrait);
}

void ProfileViewController::ConfigurePortrait()
{
    // Used when no source applies. The order of sources is the same as for the level in
    // ConfigureXp.
    Portrait portrait = Portrait::AVATAR_PORTRAIT_DEFAULT;
    if (IsMyself())
        portrait = m_playerManager->AvatarPortrait();
    else if (m_playerSummary)
        portrait = m_playerSummary->AvatarPortrait;
    else if (m_playerPublicData)
        portrait = m_playerPublicData->AvatarPortrait;
    ShowPortrait(this, portrait);
    m_portraitChangeButton->GetSceneObject().SetActive(IsMyself());
}

Task<> ProfileViewController::ShowPortrait(Ref<ProfileViewController> screen, Portrait portrait)
{
    const Ref<Sprite> sprite = co_await screen->m_profilePictureArchive->GetAsync(portrait);
    // A sprite that could not be loaded leaves the picture as it was.
    if (screen && screen->m_playerAvatarPortrait && sprite)
        screen->m_playerAvatarPortrait->SetSprite(sprite);
}

// Adds one row per entry of m_statViewModels, in that order, and removes none. It is therefore
// called from ConfigureViews and not from the signal handlers that rerun other sections.
void ProfileViewController::ConfigureStats()
{
    if (m_statsContainer)
        m_statsContainer->SetActive(true);
    std::optional<PlayerSocialStats> stats;
    if (IsMyself())
        stats = m_inventory->PlayerSocialStats();
    else if (m_playerPublicData)
        stats = m_playerPublicData->Stats;
    if (!stats)
        return;
    for (const ProfileStatViewModel& model : m_statViewModels) {
        const Ref<ProfileStatRowCell> row =
            m_viewFactory->Create<ProfileStatRowCell>(Ref(&m_statsRoot->GetTransform()));
        if (!row)
            return;
        // A display type without a case below shows 0.
        int32_t value = 0;
        switch (model.DisplayType) {
        case ProfileStatDisplayType::TotalTinkrelCollected:
            value = stats->Tinkrel.TotalCollected;
            break;
        case ProfileStatDisplayType::RegionsClaimed:
            value = stats->Exploration.TotalTimesClaimed;
            break;
        case ProfileStatDisplayType::UniqueRegionsClaimed:
            value = stats->Exploration.TotalUniqueRegionsClaimed;
            break;
        case ProfileStatDisplayType::CombatWins:
            value = stats->Combat.Wins;
            break;
        case ProfileStatDisplayType::CombatLosses:
            value = stats->Combat.Losses;
            break;
        case ProfileStatDisplayType::GiftsSent:
            value = stats->Social.GiftsSent;
            break;
        }
        row->Title(model.StatNameStringID);
        row->Value(std::to_string(value));
    }
}

// The change button is hidden on other profiles, and the check here repeats that rule for the
// handler itself. The new picture reaches this screen through ProfilePictureDidChangeSignal, not
// through the presented screen.
void ProfileViewController::OnPortraitChangeTapped()
{
    if (!IsMyself())
        return;
    Present<ProfilePictureSelectViewController>(true, {this, [](ProfilePictureSelectViewController& screen) {
                                                           screen.Prepare(PictureSelectLocation::PlayerProfile);
                                                       }});
}

void ProfileViewController::OnCodenameChangeTapped()
{
    if (!IsMyself())
        return;
    // Copied, and captured by value below, so the request screen gets the codename as it was at
    // the tap, whenever its setup runs.
    const std::string codename = m_playerManager->Codename();
    Present<PlayerCodenameRequestViewController>(
        true, {this, [codename](PlayerCodenameRequestViewController& screen) { screen.ConfigureData(codename); }});
}

void ProfileViewController::OnQrCodeTapped()
{
    if (IsMyself())
        FriendCodeActions::OpenScanner(*this, *m_permissionsManager);
}

void ProfileViewController::ConfigureFriendActions()
{
    // Rebuilds the buttons from scratch, so it can be called after any change of status or gift
    // data without leaving duplicates. The old objects are destroyed before the list that refers
    // to them is cleared.
    for (const Ref<ProfileSocialActionButton>& button : m_actionButtons)
        if (button)
            Destroy(Ref<Object>(&button->GetSceneObject()));
    m_actionButtons.clear();
    // The template may sit among the buttons it makes: it only lends its look.
    m_actionButtonTemplate->GetSceneObject().SetActive(false);
    if (!IsMyself())
        AddFriendActions();
    // The root is hidden when there is nothing to offer, which covers the own profile and the
    // status None.
    m_actionsRoot->GetSceneObject().SetActive(!m_actionButtons.empty());
    Relayout();
}

// The calls to AddAction set the order of the buttons. An incoming invite gives accept and then
// decline; a friend gives send gift, open gift if one is waiting, and remove.
void ProfileViewController::AddFriendActions()
{
    switch (m_friendStatus) {
    case PlayerSocialFriendStatus::OutgoingInvite:
        AddAction(m_cancelButtonTextID, true, false, &ProfileViewController::OnDeclineInviteTapped);
        break;
    case PlayerSocialFriendStatus::IncomingInvite:
        AddAction(m_addFriendButtonTextID, false, false, &ProfileViewController::OnAcceptInviteTapped);
        AddAction(m_declineFriendButtonTextID, true, false, &ProfileViewController::OnDeclineInviteTapped);
        break;
    case PlayerSocialFriendStatus::Friends: {
        // Sending is greyed out rather than left out when it is not possible, so the button keeps
        // its place.
        AddAction(m_sendGiftButtonTextID, false, !CanSendGift(), &ProfileViewController::OnSendGiftTapped);
        // One unopened box is enough. With an opened box, a null entry and an unopened box the
        // result is true; with only opened boxes, or without a friend record, it is false.
        const bool hasUnopenedGift =
            m_otherPlayer && std::ranges::any_of(m_otherPlayer->GiftBoxes(), [](const std::shared_ptr<IGiftBox>& box) {
                return box && !box->HasOpened();
            });
        if (hasUnopenedGift)
            AddAction(m_openGiftButtonTextID, false, false, &ProfileViewController::OnOpenGiftTapped);
        AddAction(m_removeFriendButtonTextID, true, false, &ProfileViewController::OnRemoveFriendTapped);
        break;
    }
    case PlayerSocialFriendStatus::None:
        break;
    }
}

// Takes the action as a member pointer, so AddFriendActions can pair each text with its handler in
// one line.
void ProfileViewController::AddAction(const std::string& textID, bool isDangerous, bool disabled,
                                      void (ProfileViewController::*action)())
{
    const Ref<ProfileSocialActionButton> button =
        Instantiate(m_actionButtonTemplate, Ref(&m_actionsRoot->GetTransform()));
    // The template has been switched off by ConfigureFriendActions, so its copy is switched on
    // explicitly.
    button->GetSceneObject().SetActive(true);
    button->Configure(Localized(textID), isDangerous, disabled);
    button->OnTap() += {this, [this, action] { (this->*action)(); }};
    m_actionButtons.push_back(button);
}

// Needs a friend who can be sent a gift and has none unopened, and at least one send-only gift in
// the inventory. A missing gift list counts the same as an empty one.
bool ProfileViewController::CanSendGift() const
{
    if (!m_otherPlayer || !m_otherPlayer->CanSendGift() || m_otherPlayer->FriendHasUnopenedGift())
        return false;
    const std::shared_ptr<const std::vector<GiftItem>> gifts = m_inventory->SendOnlyGiftItems();
    return gifts && !gifts->empty();
}

void ProfileViewController::OnSendGiftTapped()
{
    if (!m_otherPlayer)
        return;
    // The gate is checked at the tap and not in CanSendGift, so the button stays usable and the
    // player is told why gifting is off.
    if (m_featureGateSettings->IsGiftsFeatureDisabled()) {
        OnAccessingDisabledFeatureModal(m_giftingDisabledTitle, m_giftingDisabledDescription);
        return;
    }
    Present<IGiftsModalScreen>(true, {this, [this](IGiftsModalScreen& modal) {
                                          modal.Prepare(true, GiftsModalPresentLocation::PlayerProfile);
                                          // The modal only reports the chosen gift; SendGift does
                                          // the sending.
                                          modal.OnSelectGift() += {this, &ProfileViewController::SendGift};
                                      }});
}

void ProfileViewController::SendGift(const GiftItem& giftItem)
{
    // Time passes between opening the modal and choosing a gift, so the friend is checked again
    // before the id is read.
    if (m_otherPlayer)
        m_giftingManager->SendGift(m_otherPlayer->PlayerId(), giftItem, {this, &ProfileViewController::OnGiftSent});
}

void ProfileViewController::OnGiftSent(const SendGiftResult& result)
{
    // The texts are given by position, so a changed order here would pair results with the wrong
    // messages.
    ToastSendGiftResult(*m_signalBus, result,
                        {m_giftSentTextID, m_invalidReceiverIDTextID, m_invalidGiftTextID, m_receiverNotFriendTextID,
                         m_cannotPayCostTextID, m_failedSendGiftTextID, m_receiverHasUnopenedGiftTextID});
}

void ProfileViewController::OnOpenGiftTapped()
{
    if (!m_otherPlayer)
        return;
    // The lambda holds its own shared pointer, so the postcard gets this friend even if
    // m_otherPlayer is replaced before the card is set up.
    const std::shared_ptr<IFriend> sender = m_otherPlayer;
    Present<IGiftPostcardScreen>(true, {this, [sender](IGiftPostcardScreen& card) { card.Prepare(sender, false); }});
}

void ProfileViewController::OnRemoveFriendTapped()
{
    if (!m_otherPlayer)
        return;
    // Copied now because the removal happens only after the player answers the alert; the request
    // then does not depend on m_otherPlayer.
    const std::string playerId = m_otherPlayer->PlayerId();
    // The alert shows its texts as given, so the title's key is looked up here.
    AlertModalViewController::Options options{
        .Title = Localized(m_removeFriendTitle),
        .Description = Localized(m_removeFriendDescriptionFormatter, {m_otherPlayer->Codename()}),
        .IsDangerous = true,
        .Callback = {this, [this, playerId] {
                         // The reply's message is shown in either case. Only a successful removal
                         // closes the profile; after a failure the screen and its buttons stay as
                         // they are.
                         m_socialService->RemoveFriend(
                             playerId,
                             {this, [this](bool success, const std::string& message) {
                                  m_signalBus->Fire(ShowUIToastSignal{
                                      .Message = message, .Type = success ? UIToastType::Success : UIToastType::Error});
                                  if (success)
                                      Dismiss();
                              }});
                     }}};
    Present<AlertModalViewController>(true, AlertModalViewController::With(std::move(options)));
}

// Accepting goes straight to the server without an alert, unlike declining or removing. The screen
// changes only when the reply reaches OnInviteAnswered.
void ProfileViewController::OnAcceptInviteTapped()
{
    if (!m_invite)
        return;
    m_socialService->AcceptFriendInvite(m_invite->Player().PlayerId(),
                                        {this, [this](bool success, const std::string&) {
                                             OnInviteAnswered(success, PlayerSocialFriendStatus::Friends);
                                         }});
}

void ProfileViewController::OnDeclineInviteTapped()
{
    if (!m_invite)
        return;
    const std::string playerId = m_invite->Player().PlayerId();
    // Fixed before the alert opens, so the confirmation cancels or declines according to the
    // status the player saw when tapping, even if m_friendStatus has changed since.
    const bool isOutgoing = m_friendStatus == PlayerSocialFriendStatus::OutgoingInvite;
    AlertModalViewController::Options options{
        .Title = Localized(m_declineInviteTitle),
        .Description = Localized(m_declineInviteBodyFormatter, {m_invite->Player().Codename()}),
        .IsDangerous = true,
        .Callback = {this, [this, playerId, isOutgoing] {
                         // Both requests share this reply: a withdrawn invite and a declined one
                         // each leave the status None, and so no buttons.
                         const SocialActionCallback done{this, [this](bool success, const std::string&) {
                                                             OnInviteAnswered(success, PlayerSocialFriendStatus::None);
                                                         }};
                         // An invite the player sent is withdrawn; declining is for one the player received.
                         if (isOutgoing)
                             m_socialService->CancelFriendInvite(playerId, done);
                         else
                             m_socialService->DeclineFriendInvite(playerId, done);
                     }}};
    Present<AlertModalViewController>(true, AlertModalViewController::With(std::move(options)));
}

void ProfileViewController::OnInviteAnswered(bool success, PlayerSocialFriendStatus answeredStatus)
{
    // An answered invite is gone: its buttons would only ask the server again. An accepted one leaves a friend.
    if (success && m_invite) {
        m_friendStatus = answeredStatus;
        // The friend actions read m_otherPlayer, so an accepted invite is turned into a friend
        // record from the invite's codename, id and public data. Without it the gift button would
        // stay disabled and removal would do nothing.
        if (answeredStatus == PlayerSocialFriendStatus::Friends)
            m_otherPlayer = std::make_shared<Friend>(m_invite->Player().Codename(), m_invite->Player().PlayerId(),
                                                     m_invite->PublicData());
    }
    // Runs after a failure too; the status is then unchanged and the same buttons come back.
    ConfigureFriendActions();
}

void ProfileViewController::OnSignalFired(const DidOpenGiftSignal&)
{
    // The own profile has no gift buttons, so there is nothing to refresh or to ask the server
    // for.
    if (!IsMyself())
        RefreshGiftActions();
}

void ProfileViewController::OnSignalFired(const DidSendGiftSignal&)
{
    if (!IsMyself())
        RefreshGiftActions();
}

// Rebuilds the buttons twice: at once from the data at hand, and again when the server's reply
// arrives. The reply's result is not examined, so the second rebuild happens whatever it says.
void ProfileViewController::RefreshGiftActions()
{
    ConfigureFriendActions();
    // A gift sent or opened changes what the friend's record says only once the server's gift data comes; until
    // then the buttons would offer a sending or an opening that the server refuses.
    if (m_otherPlayer && m_friendStatus == PlayerSocialFriendStatus::Friends)
        m_giftingManager->GetFriendsGiftData(
            {m_otherPlayer}, {this, [this](const GetFriendsGiftDataResult&) { ConfigureFriendActions(); }});
}

void ProfileViewController::OnSignalFired(const SendOnlyGiftsDidUpdateSignal&)
{
    // CanSendGift depends on the send-only gifts in the inventory, so a change there can enable or
    // disable the send button.
    if (!IsMyself())
        ConfigureFriendActions();
}

void ProfileViewController::OnSignalFired(const GlobalFeatureGateSettingsDidUpdateSignal& signal)
{
    // Other feature gates have no bearing on the buttons and are ignored.
    if (signal.FeatureGate == FeatureGate::Gifts)
        ConfigureFriendActions();
}

void ProfileViewController::OnSignalFired(const PlayerProgressionDidUpdateSignal&)
{
    // This signal concerns the local player's progression; another player's level comes from a
    // summary or public data and is unaffected.
    if (IsMyself())
        ConfigureXp();
}

void ProfileViewController::OnSignalFired(const CodenameDidChangeSignal&)
{
    // Needs no check for the own profile: ConfigureCodename picks the source itself, so another
    // player's name is just written again.
    ConfigureCodename();
}

void ProfileViewController::OnSignalFired(const ProfilePictureDidChangeSignal&)
{
    // Starts a fresh load through ShowPortrait, which replaces the picture only once the new
    // sprite has arrived.
    ConfigurePortrait();
}

} // namespace Tavro
