/*
 * Shows one boost-core slot of a robot and upgrades its rank. Prepare copies the slot out of its
 * view and draws it. A tap sends the upgrade, success reloads the loadouts, and the slot found
 * there by template ID replaces the copy and is drawn again. Costs come from the slot's template
 * and the balance from the base class; a balance signal updates the points and the button in
 * between.
 */
#include "characters/sockets/CharacterSocketDetailsViewController.h"

#include "characters/api/loadout/ICharacterLoadoutManager.h"
#include "characters/api/templates/CharacterModItemSlotTemplate.h"
#include "characters/api/templates/ICharacterModItemSlotTemplates.h"
#include "characters/screens/BotItemSlotView.h"
#include "characters/sockets/SocketRankPrompt.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/reflect/TypeBuilder.h"
#include "robots/loadout/LoadoutResults.h"
#include "store/api/IShopManager.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"
#include "widgets/items/ItemImageView.h"

namespace Tavro {

void CharacterSocketDetailsViewController::Describe(TypeBuilder<CharacterSocketDetailsViewController>& type)
{
    type.Inject(&CharacterSocketDetailsViewController::m_characterModItemSlotTemplates, Optional);
}

// The slot view must not be null, as it is read at once. The slot and the character are stored
// before RefreshView, which depends on them.
void CharacterSocketDetailsViewController::Prepare(Ref<BotItemSlotView> slotView)
{
    m_slotView = std::move(slotView);
    m_currentSlot = m_slotView->Slot();
    m_character = m_slotView->Character();
    InitializeProgressBar();
    SetIcons(ResourceDrawerItemType::Filament);
    RefreshView(m_currentSlot);
}

// The rank passed in is the one the slot has now. With costs {10, 20, 40}, a slot at rank 1 pays
// 20 for the next, and rank 3 is past the end and gives 0. A missing template also gives 0, so
// zero alone does not tell the cases apart.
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
    ShowRankIcon(slot.Level);
    SocketRankPrompt::Show(PromptViews(), StandingOf(slot),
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
    // The slot's level serves twice: as the current rank and as the index of the next upgrade's
    // cost.
    return StandingAt(slot.Level, GetUpgradeCost(slot, slot.Level), UpgradePoints());
}

void CharacterSocketDetailsViewController::ConfigureAvailableUpgradePoints()
{
    // Reads m_currentSlot and not the slot given to RefreshView, so the member has to be updated
    // before RefreshView is called.
    const SocketRankPrompt::Standing standing = StandingOf(m_currentSlot);
    m_acquiredUpgradePointsTextView->SetText(std::to_string(standing.Balance));
    m_upgradeButton->SetDisabled(!SocketRankPrompt::CanUpgrade(standing));
}

void CharacterSocketDetailsViewController::OnSignalFired(const ShopBalancesDidUpdateSignal&)
{
    // Stops short of RefreshView, which would request another store refresh for each balance
    // update.
    ConfigureAvailableUpgradePoints();
}

void CharacterSocketDetailsViewController::OnUpgradeDidTap()
{
    // Disabled before the request goes out, so that a second tap cannot send the same upgrade
    // again while the first is pending.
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
    // The slot's new level is read from the reloaded loadouts, so drawing waits for this callback.
    m_characterLoadoutManager->RefreshLoadouts(
        {this, [this](const RefreshLoadoutsResult&) { OnRefreshedAfterUpgrade(); }});
}

void CharacterSocketDetailsViewController::OnRefreshedAfterUpgrade()
{
    // Comes before the lookup, so the store is refreshed even if the robot's loadout is not found.
    if (m_shopManager)
        m_shopManager->RefreshStore(true);
    ICharacterLoadoutManager::LoadoutPtr loadout;
    if (!m_characterLoadoutManager->TryGetCharacterLoadout(m_character, loadout))
        return;
    for (const CharacterModItemSlot& slot : loadout->ModItemSlots()) {
        // The template ID identifies the slot, because m_currentSlot is a copy and shares no
        // address with the reloaded one.
        if (slot.TemplateID != m_currentSlot.TemplateID)
            continue;
        m_currentSlot = slot;
        RefreshView(slot);
        // Played here and not in RefreshView, so that opening the screen does not set off the
        // upgrade effect.
        if (m_upgradeParticleSystem)
            m_upgradeParticleSystem->Play();
    }
}

} // namespace Tavro
