#include "account/profile/ProfileViewController.h"

#include "account/player/IPlayerManager.h"
#include "account/profile/PlayerCodenameRequestViewController.h"
#include "account/profile/ProfilePictureAssetArchive.h"
#include "account/profile/ProfilePictureSelectViewController.h"
#include "account/progression/IPlayerProgressionManager.h"
#include "account/progression/XpAcceleratorInfoView.h"
#include "account/progression/XpBoostBar.h"
#include "characters/art/CharacterPrefabArchives.h"
#include "characters/loadout/CharacterLoadout.h"
#include "characters/loadout/ICharacterLoadoutManager.h"
#include "core/localization/StringExtensions.h"
#include "engine/base/Enum.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/draw/Image.h"
#include "inventory/IInventory.h"
#include "missions/narrative/IContactGameMasterTemplates.h"
#include "protocol/common/Character.h"
#include "protocol/player/Avatar.h"
#include "signals/SignalBus.h"
#include "signals/UISignals.h"
#include "social/friends/IFriend.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"
#include "ui/screens/UIViewFactory.h"
#include "ui/screens/UIWindow.h"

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

void ProfileStatRowCell::SetTitle(std::string title)
{
    m_titleText->SetText(std::move(title));
}

void ProfileStatRowCell::SetValue(std::string value)
{
    m_valueText->SetText(std::move(value));
}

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
        .Field<&ProfileViewController::m_qrCodeButton>(Optional)
        .Field<&ProfileViewController::m_xpAcceleratorInfoView>(Optional)
        .Field<&ProfileViewController::m_contentRectTransform>(Optional)
        .Field<&ProfileViewController::m_tabHeaderHeight>()
        .Field<&ProfileViewController::m_characterClassNameTextID>()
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
        .Method<&ProfileViewController::OnPortraitChangeTapped>()
        .Method<&ProfileViewController::OnCodenameChangeTapped>();
}

void ProfileViewController::Prepare(const std::shared_ptr<IFriend>& otherPlayer, PlayerSocialFriendStatus friendStatus,
                                    bool showLumari)
{
    m_otherPlayer = otherPlayer;
    m_playerPublicData = otherPlayer ? otherPlayer->PublicData() : std::nullopt;
    m_friendStatus = friendStatus;
    m_showLumari = showLumari;
    UpdateAcceleratorPanel();
}

void ProfileViewController::Prepare(const std::string& codename, VeltrixLabs::Client::LatLng latLng,
                                    const std::string& regionID)
{
    m_deployablePlayer = DeployablePlayer{codename, regionID, latLng};
    m_showLumari = false;
    UpdateAcceleratorPanel();
}

void ProfileViewController::OnChangeCodenameDidConfirm(const std::string& newCodename)
{
    m_playerManager->SetCodename(newCodename);
}

void ProfileViewController::ConfigureViews()
{
    ConfigureCodename();
    ConfigureStats();
    if (m_qrCodeButton)
        m_qrCodeButton->GetSceneObject().SetActive(IsMyself());
    if (m_deployablePlayer && !IsMyself() && !m_playerPublicData) {
        m_playerManager->GetPlayerGlobalSummary(m_deployablePlayer->Codename, m_deployablePlayer->LatLng,
                                                m_deployablePlayer->MapObjectID,
                                                {this, &ProfileViewController::OnSummary});
    } else {
        ConfigureXp();
        ConfigureHero();
        ConfigurePortrait();
    }
    if (IsMyself() && m_contentRectTransform) {
        const Vector2 position = m_contentRectTransform->AnchoredPosition();
        m_contentRectTransform->SetAnchoredPosition({position.x, position.y - m_tabHeaderHeight});
    }
    Relayout();
}

void ProfileViewController::OnSummary(const GetPlayerGlobalSummaryResult& result)
{
    if (result.Status != GetPlayerGlobalSummaryResultStatus::Success) {
        m_signalBus->Fire(ShowUIToastSignal{EnumName(result.Status), UIToastType::Error});
        Dismiss();
        return;
    }
    m_playerSummary = result.PlayerSummary;
    ConfigureXp();
    ConfigureHero();
    ConfigurePortrait();
}

void ProfileViewController::ConfigureCodename()
{
    if (IsMyself())
        m_codenameText->SetText(m_playerManager->Codename());
    else if (m_deployablePlayer)
        m_codenameText->SetText(m_deployablePlayer->Codename);
    else if (m_otherPlayer)
        m_codenameText->SetText(m_otherPlayer->Codename());
    else
        m_codenameText->SetText("");
    m_codenameChangeButton->GetSceneObject().SetActive(IsMyself());
}

void ProfileViewController::ConfigureXp()
{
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
    if (m_xpBoostBar) {
        m_xpBoostBar->GetSceneObject().SetActive(IsMyself());
        if (IsMyself())
            m_xpBoostBar->Configure();
    }
}

void ProfileViewController::UpdateAcceleratorPanel()
{
    if (!m_xpAcceleratorInfoView)
        return;
    const bool isVisible = IsMyself() && m_playerManager && m_playerManager->HasAppliedXpAcceleratorBoost();
    m_xpAcceleratorInfoView->SetVisible(isVisible);
    m_xpAcceleratorInfoView->GetSceneObject().SetActive(isVisible);
}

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
    UpdateAcceleratorPanel();
    if (!m_showLumari)
        return;
    Character character{};
    std::optional<int32_t> level;
    if (IsMyself()) {
        ICharacterLoadoutManager::LoadoutPtr loadout;
        if (m_loadoutManager->TryGetCurrentCharacterLoadout(loadout) && loadout) {
            character = loadout->Character();
            level = m_progressionManager->GetCurrentLevel(character);
        }
    } else if (m_playerSummary) {
        character = m_playerSummary->BuddyCharacter.Character;
    } else if (m_playerPublicData && m_playerPublicData->BuddyCharacter) {
        character = m_playerPublicData->BuddyCharacter->Character;
    }
    if (!IsMyself() && character != Character{}) {
        const auto info = m_progressionManager->TryGetProgressionInfo(character);
        const auto& levels = m_playerSummary ? m_playerSummary->BuddyLevels : m_playerPublicData->BuddyLevels;
        if (info) {
            if (const int32_t* stored = levels.TryGet(info->Template.TrackType))
                level = *stored;
        }
    }
    m_buddyBotLevelText->SetText(level ? std::to_string(*level) : "1");
    if (character == Character{}) {
        m_buddyBotImage->GetSceneObject().SetActive(false);
        return;
    }
    m_buddyBotImage->GetSceneObject().SetActive(true);
    ShowRobot(this, character);
    if (const std::optional<ContactCharacterData> data = m_contactTemplates->GetContactCharacterData(character)) {
        m_buddyBotNameText->SetText(data->Name);
        const std::string className = EnumName(data->CharacterClass);
        const std::string key = Text::Format(m_characterClassNameTextID, className);
        m_buddyBotClassText->SetText(Localized(key));
        if (m_classIconArchive && m_buddyBotClassIconImage) {
            if (const Ref<Sprite> icon = m_classIconArchive->Get(data->CharacterClass))
                m_buddyBotClassIconImage->SetSprite(icon);
        }
    }
}

Task<> ProfileViewController::ShowRobot(Ref<ProfileViewController> screen, Character character)
{
    const Ref<Sprite> portrait = co_await screen->m_characterPortraitArchive->GetAsync(character);
    if (screen && screen->m_buddyBotImage && portrait)
        screen->m_buddyBotImage->SetSprite(portrait);
}

void ProfileViewController::ConfigurePortrait()
{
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
    if (screen && screen->m_playerAvatarPortrait && sprite)
        screen->m_playerAvatarPortrait->SetSprite(sprite);
}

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
        row->SetTitle(model.StatNameStringID);
        row->SetValue(std::to_string(value));
    }
}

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
    const std::string codename = m_playerManager->Codename();
    Present<PlayerCodenameRequestViewController>(
        true, {this, [codename](PlayerCodenameRequestViewController& screen) { screen.ConfigureData(codename); }});
}

void ProfileViewController::OnSignalFired(const PlayerProgressionDidUpdateSignal&)
{
    if (IsMyself())
        ConfigureXp();
}

void ProfileViewController::OnSignalFired(const CodenameDidChangeSignal&)
{
    ConfigureCodename();
}

void ProfileViewController::OnSignalFired(const ProfilePictureDidChangeSignal&)
{
    ConfigurePortrait();
}

} // namespace Tavro
