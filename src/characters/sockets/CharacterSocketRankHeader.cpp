#include "characters/sockets/CharacterSocketRankHeader.h"

#include "account/progression/IPlayerProgressionManager.h"
#include "assets/archives/IconArchives.h"
#include "characters/loadout/ICharacterLoadoutManager.h"
#include "characters/loadout/LoadoutResults.h"
#include "characters/screens/BotItemSlotView.h"
#include "characters/sockets/CharacterSocketDetailsViewController.h"
#include "core/localization/StringExtensions.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/draw/Image.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"
#include "ui/screens/UIWindow.h"

namespace Tavro {

void CharacterSocketRankHeader::Describe(TypeBuilder<CharacterSocketRankHeader>& type)
{
    using Self = CharacterSocketRankHeader;
    type.Field<&Self::m_numberedUpgradeRankIcon>()
        .Field<&Self::m_rankRequirementText>()
        .Field<&Self::m_rankRequirementDescriptionText>()
        .Field<&Self::m_upgradeSlotButton>()
        .Field<&Self::m_upgradeSlotText>()
        .Field<&Self::m_insufficientLevelToUpgradeColor>(Optional)
        .Field<&Self::m_rankIconAssetArchive>(Optional)
        .Inject(&Self::m_playerProgressionManager)
        .Inject(&Self::m_loadoutManager)
        .Inject(&Self::m_uiWindow);
}

void CharacterSocketRankHeader::Initialize(Ref<BotItemSlotView> slotView)
{
    m_slotView = std::move(slotView);
    m_currentSlot = m_slotView->Slot();
    RefreshHeader();
}

void CharacterSocketRankHeader::RefreshHeader()
{
    if (!m_slotView)
        return;
    const auto character = m_slotView->Character();
    const int32_t level = m_currentSlot.Level;
    m_slotViewRankString = std::to_string(level);
    m_rankRequirementText->SetText(Localized(SLOT_RANK_REQUIREMENT_ID, {m_slotViewRankString}));
    m_currentlySupportedRank = m_playerProgressionManager->TryGetCurrentlySupportedRank(character).value_or(0);
    if (level < m_currentlySupportedRank) {
        m_rankRequirementDescriptionText->SetText(Localized(SLOT_RANK_DESCRIPTION_ID, {m_slotViewRankString}));
        m_rankRequirementDescriptionText->SetColor(Color::White());
        m_upgradeSlotText->SetColor(Color::White());
        m_upgradeSlotButton->SetDisabled(false);
    } else {
        const int32_t maxRank = m_playerProgressionManager->TryGetMaxRank(character).value_or(0);
        const int32_t nextLevel = m_playerProgressionManager->TryGetNextRankUpgradeLevel(character).value_or(0);
        m_rankRequirementDescriptionText->SetText(
            level == maxRank ? Localized(SLOT_MAX_RANK_ID)
                             : Localized(INSUFFICIENT_SLOT_RANK_DESCRIPTION_ID,
                                         {std::to_string(nextLevel), std::to_string(m_currentlySupportedRank + 1)}));
        m_rankRequirementDescriptionText->SetColor(m_insufficientLevelToUpgradeColor);
        m_upgradeSlotButton->SetDisabled(true);
        m_upgradeSlotText->SetColor(Color::Gray());
    }
    if (m_rankIconAssetArchive) [[maybe_unused]]
        const auto showing = ShowRankIcon(Ref(this), level);
}

Task<void> CharacterSocketRankHeader::ShowRankIcon(Ref<CharacterSocketRankHeader> self, int32_t rank)
{
    const Ref<Sprite> sprite = co_await self->m_rankIconAssetArchive->GetAsync(rank);
    if (!self || !self->m_numberedUpgradeRankIcon || !sprite)
        co_return;
    self->m_numberedUpgradeRankIcon->GetSceneObject().SetActive(true);
    self->m_numberedUpgradeRankIcon->SetOverrideSprite(sprite);
}

void CharacterSocketRankHeader::OnEnable()
{
    Nerin::UIView::OnEnable();
    m_upgradeSlotButton->OnTap() += {this, &CharacterSocketRankHeader::OnUpgradeDidTap};
}

void CharacterSocketRankHeader::OnDisable()
{
    Nerin::UIView::OnDisable();
    m_upgradeSlotButton->OnTap().RemoveAllOf(*this);
}

void CharacterSocketRankHeader::OnUpgradeDidTap()
{
    m_uiWindow->Present<CharacterSocketDetailsViewController>(
        true,
        {this, [slotView = m_slotView](CharacterSocketDetailsViewController& screen) { screen.Prepare(slotView); }});
}

void CharacterSocketRankHeader::OnSignalFired(const ViewControllerWillUnloadSignal& signal)
{
    if (!signal.ViewController.As<CharacterSocketDetailsViewController>() || !m_slotView)
        return;
    m_loadoutManager->RefreshLoadouts({this, [this](const RefreshLoadoutsResult&) { OnRefreshedAfterSocketScreen(); }});
}

void CharacterSocketRankHeader::OnRefreshedAfterSocketScreen()
{
    ICharacterLoadoutManager::LoadoutPtr loadout;
    if (!m_slotView || !m_loadoutManager->TryGetCharacterLoadout(m_slotView->Character(), loadout))
        return;
    for (const CharacterModItemSlot& slot : loadout->ModItemSlots()) {
        if (slot.TemplateID == m_currentSlot.TemplateID)
            m_currentSlot = slot;
    }
    RefreshHeader();
}

} // namespace Tavro
