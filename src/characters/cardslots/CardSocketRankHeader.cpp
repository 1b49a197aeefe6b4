#include "characters/cardslots/CardSocketRankHeader.h"

#include "account/progression/IPlayerProgressionManager.h"
#include "assets/archives/IconArchives.h"
#include "characters/loadout/ICharacterLoadoutManager.h"
#include "characters/loadout/LoadoutResults.h"
#include "characters/sockets/CharacterSpecialAbilitySocketDetailsViewController.h"
#include "characters/sockets/CharacterTinkrelSocketDetailsViewController.h"
#include "core/localization/StringExtensions.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/draw/Image.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"
#include "ui/screens/UIWindow.h"

namespace Tavro {

void CardSocketRankHeader::Describe(TypeBuilder<CardSocketRankHeader>& type)
{
    using Self = CardSocketRankHeader;
    type.Field<&Self::m_numberedUpgradeRankIcon>()
        .Field<&Self::m_rankRequirementText>()
        .Field<&Self::m_rankRequirementDescriptionText>()
        .Field<&Self::m_upgradeSlotButton>()
        .Field<&Self::m_upgradeSlotText>()
        .Field<&Self::m_insufficientLevelToUpgradeColor>(Optional)
        .Field<&Self::m_rankIconAssetArchive>(Optional)
        .Field<&Self::m_slotRankRequirementID>(Optional)
        .Field<&Self::m_slotRankDescriptionStringID>(Optional)
        .Field<&Self::m_specialAbilityCardID>(Optional)
        .Field<&Self::m_insufficientSocketRankDescriptionStringID>(Optional)
        .Field<&Self::m_insufficientCardSlotRankDescriptionStringID>(Optional)
        .Field<&Self::m_maxSocketID>(Optional)
        .Field<&Self::m_maxCardID>(Optional)
        .Field<&Self::m_socketSlotTitleID>(Optional)
        .Field<&Self::m_cardSlotTitleID>(Optional)
        .Inject(&Self::m_playerProgressionManager)
        .Inject(&Self::m_loadoutManager)
        .Inject(&Self::m_uiWindow);
}

void CardSocketRankHeader::Initialize(const CharacterLoadoutCombatCardSlotViewModel& viewModel)
{
    m_cardSlotData = viewModel;
    m_currentSlot = viewModel.Slot;
    m_isTinkrelCard = viewModel.Template.IsReplacementEnabled;
    RefreshHeader();
}

void CardSocketRankHeader::RefreshHeader()
{
    const auto character = m_cardSlotData.Character;
    const int32_t level = m_currentSlot.Level;
    m_slotViewRankString = std::to_string(level);
    m_rankRequirementText->SetText(Localized(m_slotRankRequirementID, {m_slotViewRankString}));
    m_currentlySupportedRank = m_playerProgressionManager->TryGetCurrentlySupportedRank(character).value_or(0);
    m_upgradeSlotText->SetText(m_isTinkrelCard ? m_socketSlotTitleID : m_cardSlotTitleID);
    if (level < m_currentlySupportedRank) {
        m_rankRequirementDescriptionText->SetText(m_isTinkrelCard
                                                      ? Localized(m_slotRankDescriptionStringID, {m_slotViewRankString})
                                                      : Localized(m_specialAbilityCardID));
        m_rankRequirementDescriptionText->SetColor(Color::White());
        m_upgradeSlotText->SetColor(Color::White());
        m_upgradeSlotButton->SetDisabled(false);
    } else {
        const int32_t nextLevel = m_playerProgressionManager->TryGetNextRankUpgradeLevel(character).value_or(0);
        const int32_t maxRank = m_playerProgressionManager->TryGetMaxRank(character).value_or(0);
        const std::vector<std::string> arguments{std::to_string(nextLevel),
                                                 std::to_string(m_currentlySupportedRank + 1)};
        if (level == maxRank)
            m_rankRequirementDescriptionText->SetText(Localized(m_isTinkrelCard ? m_maxSocketID : m_maxCardID));
        else
            m_rankRequirementDescriptionText->SetText(Localized(m_isTinkrelCard
                                                                    ? m_insufficientSocketRankDescriptionStringID
                                                                    : m_insufficientCardSlotRankDescriptionStringID,
                                                                arguments));
        m_rankRequirementDescriptionText->SetColor(m_insufficientLevelToUpgradeColor);
        m_upgradeSlotButton->SetDisabled(true);
        m_upgradeSlotText->SetColor(Color::Gray());
    }
    if (m_rankIconAssetArchive) [[maybe_unused]]
        const auto showing = ShowRankIcon(Ref(this), level);
}

Task<void> CardSocketRankHeader::ShowRankIcon(Ref<CardSocketRankHeader> self, int32_t rank)
{
    const Ref<Sprite> sprite = co_await self->m_rankIconAssetArchive->GetAsync(rank);
    if (!self || !self->m_numberedUpgradeRankIcon || !sprite)
        co_return;
    self->m_numberedUpgradeRankIcon->GetSceneObject().SetActive(true);
    self->m_numberedUpgradeRankIcon->SetOverrideSprite(sprite);
}

void CardSocketRankHeader::OnEnable()
{
    Nerin::UIView::OnEnable();
    m_upgradeSlotButton->OnTap() += {this, &CardSocketRankHeader::OnUpgradeDidTap};
}

void CardSocketRankHeader::OnDisable()
{
    Nerin::UIView::OnDisable();
    m_upgradeSlotButton->OnTap().RemoveAllOf(*this);
}

void CardSocketRankHeader::OnUpgradeDidTap()
{
    const auto prepare = [data = m_cardSlotData, slot = m_currentSlot](SocketDetailsViewController& screen) {
        screen.Prepare(data, slot);
    };
    if (m_isTinkrelCard)
        m_uiWindow->Present<CharacterTinkrelSocketDetailsViewController>(true, {this, prepare});
    else
        m_uiWindow->Present<CharacterSpecialAbilitySocketDetailsViewController>(true, {this, prepare});
}

void CardSocketRankHeader::OnSignalFired(const ViewControllerWillUnloadSignal& signal)
{
    if (!signal.ViewController.As<CharacterTinkrelSocketDetailsViewController>()
        && !signal.ViewController.As<CharacterSpecialAbilitySocketDetailsViewController>())
        return;
    m_loadoutManager->RefreshLoadouts({this, [this](const RefreshLoadoutsResult&) { OnRefreshedAfterSocketScreen(); }});
}

void CardSocketRankHeader::OnRefreshedAfterSocketScreen()
{
    ICharacterLoadoutManager::LoadoutPtr loadout;
    if (!m_loadoutManager->TryGetCharacterLoadout(m_cardSlotData.Character, loadout))
        return;
    for (const CharacterLoadoutCombatCardSlot& slot : loadout->CombatCardSlots()) {
        if (slot.CombatCardSlot == m_cardSlotData.Template.ID)
            m_currentSlot = slot;
    }
    RefreshHeader();
}

} // namespace Tavro
