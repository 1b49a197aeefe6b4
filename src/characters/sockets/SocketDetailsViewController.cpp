#include "characters/sockets/SocketDetailsViewController.h"

#include "account/progression/IPlayerProgressionManager.h"
#include "assets/archives/IconArchives.h"
#include "characters/loadout/ICharacterLoadoutManager.h"
#include "characters/loadout/LoadoutResults.h"
#include "characters/screens/CharacterRankProgressBar.h"
#include "characters/templates/ICharacterLoadoutCombatCardSlotGameMasterTemplates.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/draw/Image.h"
#include "inventory/IInventory.h"
#include "store/IShopManager.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"

namespace Tavro {

void SocketDetailsViewController::Describe(TypeBuilder<SocketDetailsViewController>& type)
{
    using Self = SocketDetailsViewController;
    type.Field<&Self::m_upgradeParticleSystem>(Optional)
        .Field<&Self::m_characterRankProgressBar>(Optional)
        .Field<&Self::m_numberedRankIcon>()
        .Field<&Self::m_upgradeButton>()
        .Field<&Self::m_upgradeCostIcon>()
        .Field<&Self::m_upgradeCostText>()
        .Field<&Self::m_acquiredUpgradePointsIconImage>()
        .Field<&Self::m_acquiredUpgradePointsTextView>()
        .Field<&Self::m_rankUpgradePrompt>()
        .Field<&Self::m_insufficientLevelTextColor>(Optional)
        .Field<&Self::m_rankTitle>()
        .Field<&Self::m_rankIconAssetArchive>(Optional)
        .Field<&Self::m_iconAssetArchive>(Optional)
        .Field<&Self::m_slotRankID>(Optional)
        .Field<&Self::m_slotRankUpgradePromptID>(Optional)
        .Field<&Self::m_slotMaxRankID>(Optional)
        .Field<&Self::m_insufficientPointsID>(Optional)
        .Field<&Self::m_upgradeSocketButtonID>(Optional)
        .Field<&Self::m_upgradeCardButtonID>(Optional)
        .Field<&Self::m_insufficientSlotRankDescriptionStringID>(Optional)
        .Inject(&Self::m_cardSlotTemplates, Optional)
        .Inject(&Self::m_characterLoadoutManager)
        .Inject(&Self::m_progressionManager)
        .Inject(&Self::m_inventory)
        .Inject(&Self::m_shopManager, Optional);
}

void SocketDetailsViewController::Prepare(CharacterLoadoutCombatCardSlotViewModel cardSlotData,
                                          CharacterLoadoutCombatCardSlot slot)
{
    m_currentSlot = std::move(slot);
    m_cardSlotData = std::move(cardSlotData);
    m_character = m_cardSlotData.Character;
    m_isTinkrelCard = m_currentSlot.Replacement.Exists && m_currentSlot.Replacement.EquippedTinkrel.has_value();
    SetOverrideIcons();
    if (m_characterRankProgressBar)
        m_characterRankProgressBar->Initialize(m_character);
    RefreshView(m_currentSlot);
}

void SocketDetailsViewController::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    m_upgradeButton->OnTap() += {this, &SocketDetailsViewController::OnUpgradeDidTap};
}

void SocketDetailsViewController::ViewWillUnload()
{
    UIViewController::ViewWillUnload();
    m_upgradeButton->OnTap().RemoveAllOf(*this);
}

void SocketDetailsViewController::OnUpgradeDidTap()
{
    m_upgradeButton->SetDisabled(true);
    m_characterLoadoutManager->UpgradeCombatCardSlot(m_character, m_currentSlot.CombatCardSlot, m_currentSlot.Level + 1,
                                                     {this, &SocketDetailsViewController::OnUpgraded});
}

void SocketDetailsViewController::OnUpgraded(const UnlockCharacterCombatCardSlotReplacementResult& result)
{
    if (result.DidSucceed())
        HandleSuccessfulUpgrade();
    else
        LogError("Upgrading mod item slot failed with status {0}", EnumName(result.Status));
}

void SocketDetailsViewController::HandleSuccessfulUpgrade()
{
    m_characterLoadoutManager->RefreshLoadouts(
        {this, [this](const RefreshLoadoutsResult&) { OnRefreshedAfterUpgrade(); }});
}

void SocketDetailsViewController::OnRefreshedAfterUpgrade()
{
    if (m_shopManager)
        m_shopManager->RefreshStore(true);
    ICharacterLoadoutManager::LoadoutPtr loadout;
    if (!m_characterLoadoutManager->TryGetCharacterLoadout(m_character, loadout))
        return;
    for (const CharacterLoadoutCombatCardSlot& slot : loadout->CombatCardSlots()) {
        if (slot.CombatCardSlot != m_currentSlot.CombatCardSlot)
            continue;
        m_currentSlot = slot;
        RefreshView(slot);
        if (m_upgradeParticleSystem)
            m_upgradeParticleSystem->Play();
    }
}

void SocketDetailsViewController::SetIcons(ResourceDrawerItemType icon)
{
    if (!m_iconAssetArchive)
        return;
    const auto sprite = m_iconAssetArchive->TryGet(icon);
    if (!sprite || !*sprite)
        return;
    m_upgradeCostIcon->SetOverrideSprite(*sprite);
    m_acquiredUpgradePointsIconImage->SetOverrideSprite(*sprite);
}

SocketRankPrompt::Views SocketDetailsViewController::PromptViews() const
{
    return {m_rankTitle,       m_rankUpgradePrompt, m_upgradeButton,
            m_upgradeCostText, m_upgradeCostIcon,   m_insufficientLevelTextColor};
}

SocketRankPrompt::Standing SocketDetailsViewController::StandingOf(const CharacterLoadoutCombatCardSlot& slot,
                                                                   int32_t balance) const
{
    return {.Rank = slot.Level,
            .SupportedRank = m_progressionManager->TryGetCurrentlySupportedRank(m_character).value_or(0),
            .MaxRank = m_progressionManager->TryGetMaxRank(m_character).value_or(0),
            .NextRankLevel = m_progressionManager->TryGetNextRankUpgradeLevel(m_character).value_or(0),
            .Cost = GetUpgradeCost(slot, slot.Level),
            .Balance = balance};
}

const CharacterLoadoutCombatCardSlotTemplate* SocketDetailsViewController::SlotTemplate() const
{
    return m_cardSlotTemplates ? m_cardSlotTemplates->TryGetTemplate(m_currentSlot.CombatCardSlot) : nullptr;
}

void SocketDetailsViewController::ShowRankIcon(int32_t rank)
{
    if (m_rankIconAssetArchive) [[maybe_unused]]
        const auto loading = LoadRankIcon(Ref(this), rank);
}

Task<void> SocketDetailsViewController::LoadRankIcon(Ref<SocketDetailsViewController> self, int32_t rank)
{
    const Ref<Sprite> sprite = co_await self->m_rankIconAssetArchive->GetAsync(rank);
    if (!self || !self->m_numberedRankIcon || !sprite)
        co_return;
    self->m_numberedRankIcon->GetSceneObject().SetActive(true);
    self->m_numberedRankIcon->SetOverrideSprite(sprite);
}

} // namespace Tavro
