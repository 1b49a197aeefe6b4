#include "characters/sockets/CharacterSocketDetailsViewController.h"

#include "account/progression/IPlayerProgressionManager.h"
#include "assets/archives/IconArchives.h"
#include "characters/loadout/ICharacterLoadoutManager.h"
#include "characters/loadout/LoadoutResults.h"
#include "characters/screens/BotItemSlotView.h"
#include "characters/screens/CharacterRankProgressBar.h"
#include "characters/sockets/SocketRankPrompt.h"
#include "characters/templates/CharacterModItemSlotTemplate.h"
#include "characters/templates/ICharacterModItemSlotTemplates.h"
#include "core/localization/StringExtensions.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/draw/Image.h"
#include "protocol/inapppurchase/InAppPurchaseCurrency.h"
#include "store/IShopManager.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"
#include "widgets/items/ItemImageView.h"

namespace Tavro {

void CharacterSocketDetailsViewController::Describe(TypeBuilder<CharacterSocketDetailsViewController>& type)
{
    using Self = CharacterSocketDetailsViewController;
    type.Field<&Self::m_upgradeParticleSystem>(Optional)
        .Field<&Self::m_characterRankProgressBar>(Optional)
        .Field<&Self::m_numberedRankIcon>()
        .Field<&Self::m_rankTitle>()
        .Field<&Self::m_rankUpgradePrompt>()
        .Field<&Self::m_upgradeButton>()
        .Field<&Self::m_upgradeCostIcon>()
        .Field<&Self::m_upgradeCostText>()
        .Field<&Self::m_acquiredUpgradePointsTextView>()
        .Field<&Self::m_acquiredUpgradePointsIconImage>()
        .Field<&Self::m_insufficientLevelTextColor>(Optional)
        .Field<&Self::m_rankIconAssetArchive>(Optional)
        .Field<&Self::m_iconAssetArchive>(Optional)
        .Inject(&Self::m_characterModItemSlotTemplates, Optional)
        .Inject(&Self::m_characterLoadoutManager)
        .Inject(&Self::m_progressionManager)
        .Inject(&Self::m_shopManager, Optional);
}

void CharacterSocketDetailsViewController::Prepare(Ref<BotItemSlotView> slotView)
{
    m_slotView = std::move(slotView);
    m_currentSlot = m_slotView->Slot();
    m_character = m_slotView->Character();
    if (m_characterRankProgressBar)
        m_characterRankProgressBar->Initialize(m_character);
    SetOverrideIcons();
    RefreshView(m_currentSlot);
}

void CharacterSocketDetailsViewController::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    m_upgradeButton->OnTap() += {this, &CharacterSocketDetailsViewController::OnUpgradeDidTap};
}

void CharacterSocketDetailsViewController::ViewWillUnload()
{
    UIViewController::ViewWillUnload();
    m_upgradeButton->OnTap().RemoveAllOf(*this);
}

void CharacterSocketDetailsViewController::SetOverrideIcons()
{
    if (!m_iconAssetArchive)
        return;
    const auto icon = m_iconAssetArchive->TryGet(ResourceDrawerItemType::Filament);
    if (!icon || !*icon)
        return;
    m_upgradeCostIcon->SetOverrideSprite(*icon);
    m_acquiredUpgradePointsIconImage->SetOverrideSprite(*icon);
}

int32_t CharacterSocketDetailsViewController::UpgradePoints() const
{
    using Currency = Protos::InAppPurchase::CorvaneCurrencyProto::Types::Currency;
    return m_shopManager ? m_shopManager->TryGetCurrencyBalance(Currency::UPGRADE_POINT).value_or(0) : 0;
}

int32_t CharacterSocketDetailsViewController::GetUpgradeCost(const CharacterModItemSlot& slot, int32_t rank) const
{
    const CharacterModItemSlotTemplate* found =
        m_characterModItemSlotTemplates ? m_characterModItemSlotTemplates->TryGetTemplate(slot.TemplateID) : nullptr;
    // Raising rank r costs entry r; a rank past the list costs nothing.
    if (!found || rank < 0 || rank >= std::ssize(found->UpgradePointCosts))
        return 0;
    return found->UpgradePointCosts[size_t(rank)];
}

void CharacterSocketDetailsViewController::RefreshView(const CharacterModItemSlot& slot)
{
    if (m_shopManager)
        m_shopManager->RefreshStore(true);
    if (m_rankIconAssetArchive) [[maybe_unused]]
        const auto showing = ShowRankIcon(Ref(this), slot.Level);
    SocketRankPrompt::Show({m_rankTitle, m_rankUpgradePrompt, m_upgradeButton, m_upgradeCostText, m_upgradeCostIcon,
                            m_insufficientLevelTextColor},
                           StandingOf(slot),
                           {.RankTitleID = SLOT_RANK_ID,
                            .UpgradePromptID = SLOT_RANK_UPGRADE_PROMPT_ID,
                            .UpgradeButtonID = UPGRADE_SOCKET_BUTTON_ID,
                            .InsufficientPointsID = INSUFFICIENT_POINTS_ID,
                            .InsufficientRankID = INSUFFICIENT_SLOT_RANK_DESCRIPTION_ID,
                            .MaxRankID = SLOT_MAX_RANK_ID});
    ConfigureAvailableUpgradePoints();
}

SocketRankPrompt::Standing CharacterSocketDetailsViewController::StandingOf(const CharacterModItemSlot& slot) const
{
    return {.Rank = slot.Level,
            .SupportedRank = m_progressionManager->TryGetCurrentlySupportedRank(m_character).value_or(0),
            .MaxRank = m_progressionManager->TryGetMaxRank(m_character).value_or(0),
            .NextRankLevel = m_progressionManager->TryGetNextRankUpgradeLevel(m_character).value_or(0),
            .Cost = GetUpgradeCost(slot, slot.Level),
            .Balance = UpgradePoints()};
}

void CharacterSocketDetailsViewController::ConfigureAvailableUpgradePoints()
{
    const SocketRankPrompt::Standing standing = StandingOf(m_currentSlot);
    m_acquiredUpgradePointsTextView->SetText(std::to_string(standing.Balance));
    m_upgradeButton->SetDisabled(!SocketRankPrompt::CanUpgrade(standing));
}

void CharacterSocketDetailsViewController::OnSignalFired(const ShopBalancesDidUpdateSignal&)
{
    ConfigureAvailableUpgradePoints();
}

void CharacterSocketDetailsViewController::OnUpgradeDidTap()
{
    m_upgradeButton->SetDisabled(true);
    m_characterLoadoutManager->UpgradeModItemSlot(m_character, m_slotView->Slot(),
                                                  {this, &CharacterSocketDetailsViewController::OnUpgraded});
}

void CharacterSocketDetailsViewController::OnUpgraded(const UpgradeCharacterModItemSlotResult& result)
{
    if (!result.DidSucceed()) {
        LogError("Upgrading mod item slot failed with status {0}", EnumName(result.Status));
        return;
    }
    m_characterLoadoutManager->RefreshLoadouts(
        {this, [this](const RefreshLoadoutsResult&) { OnRefreshedAfterUpgrade(); }});
}

void CharacterSocketDetailsViewController::OnRefreshedAfterUpgrade()
{
    if (m_shopManager)
        m_shopManager->RefreshStore(true);
    ICharacterLoadoutManager::LoadoutPtr loadout;
    if (!m_characterLoadoutManager->TryGetCharacterLoadout(m_character, loadout))
        return;
    for (const CharacterModItemSlot& slot : loadout->ModItemSlots()) {
        if (slot.TemplateID != m_currentSlot.TemplateID)
            continue;
        m_currentSlot = slot;
        RefreshView(slot);
        if (m_upgradeParticleSystem)
            m_upgradeParticleSystem->Play();
    }
}

Task<void> CharacterSocketDetailsViewController::ShowRankIcon(Ref<CharacterSocketDetailsViewController> self,
                                                              int32_t rank)
{
    const Ref<Sprite> sprite = co_await self->m_rankIconAssetArchive->GetAsync(rank);
    if (!self || !self->m_numberedRankIcon || !sprite)
        co_return;
    self->m_numberedRankIcon->GetSceneObject().SetActive(true);
    self->m_numberedRankIcon->SetOverrideSprite(sprite);
}

} // namespace Tavro
