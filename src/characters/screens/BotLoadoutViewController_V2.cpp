/*
 * Adds an XP bar, a health bar with healing, and a lobby countdown to the shared loadout page.
 * ConfigureViews lets the base class go first, then sets the timer and the model and refreshes
 * both bars. ConfigureHealth also stores the health values that the heal picker is given later.
 * Loadout signals refresh the bars alone, while OnUpdate polls the lobby's start time and touches
 * the timer only when that time changes.
 */
#include "characters/screens/BotLoadoutViewController_V2.h"

#include "account/api/progression/IPlayerProgressionManager.h"
#include "characters/api/loadout/ICharacterLoadoutManager.h"
#include "characters/api/templates/CharacterLoadoutTemplate.h"
#include "characters/api/templates/ICharacterLoadoutGameMasterTemplates.h"
#include "characters/screens/BotDetailsViewController.h"
#include "combat/api/effects/popups/IEffectPopupController_Map.h"
#include "core/audio/AudioAssetManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "inventory/api/IInventory.h"
#include "inventory/api/records/IItemInventoryRecord.h"
#include "inventory/api/screens/IItemPicker.h"
#include "robots/art/CharacterHalvorn.h"
#include "robots/loadout/CharacterLoadout.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"
#include "ui/progress/UIProgressBarView_V2.h"
#include "ui/views/TimerView.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace Tavro {

namespace {

// Builds the second half of a "current/maximum" text; the slash is part of it, so the caller adds
// no separator.
std::string OutOf(float amount)
{
    return fmt::format("/{}", amount);
}

} // namespace

void BotLoadoutViewController_V2::Describe(TypeBuilder<BotLoadoutViewController_V2>& type)
{
    using Self = BotLoadoutViewController_V2;
    type.Field<&Self::m_itemsEmptyListTextID>()
        .Field<&Self::m_botInfoButton>()
        .Field<&Self::m_healButton>()
        .Field<&Self::m_xpProgressBar>()
        .Field<&Self::m_HealthProgressBar>()
        .Field<&Self::m_levelTextView>(Optional)
        .Field<&Self::m_botHalvorn>(Optional)
        .Field<&Self::m_countdownTimer>(Optional)
        .Inject(&Self::m_effectPopupController, Optional)
        .Inject(&Self::m_audioAssetManager, Optional);
}

// The start time function may be empty, as it is when the navigation bar opens this page; the
// countdown then stays hidden.
void BotLoadoutViewController_V2::Prepare(Protos::Common::Character character, LobbyStartTimeFunc getLobbyStartTimeFunc)
{
    LoadoutViewController_V2::Prepare(character, std::move(getLobbyStartTimeFunc));
}

void BotLoadoutViewController_V2::ViewWillLoad()
{
    // The base class loads first here and unloads last below, so this page's handlers live within
    // the base's own span.
    LoadoutViewController_V2::ViewWillLoad();
    m_botInfoButton->OnTap() += {this, &BotLoadoutViewController_V2::OnBotInfoTapped};
    m_healButton->OnTap() += {this, &BotLoadoutViewController_V2::OnHealTapped};
}

void BotLoadoutViewController_V2::ViewWillUnload()
{
    if (m_botInfoButton)
        m_botInfoButton->OnTap().RemoveAllOf(*this);
    if (m_healButton)
        m_healButton->OnTap().RemoveAllOf(*this);
    LoadoutViewController_V2::ViewWillUnload();
}

void BotLoadoutViewController_V2::ConfigureViews()
{
    LoadoutViewController_V2::ConfigureViews();
    // Kept for OnUpdate, which compares later answers with it and so does not configure the same
    // time twice.
    m_startTime = m_getLobbyStartTimeFunc ? m_getLobbyStartTimeFunc() : std::nullopt;
    if (m_countdownTimer) {
        if (m_startTime)
            m_countdownTimer->Configure(*m_startTime);
        // A page without a start time hides the timer, so no earlier countdown is left on screen.
        m_countdownTimer->GetSceneObject().SetActive(m_startTime.has_value());
    }
    if (m_botHalvorn)
        m_botHalvorn->Configure(m_character, CharacterModelUIState::Details);
    ConfigureBotData();
}

void BotLoadoutViewController_V2::ConfigureBotData()
{
    if (!m_characterData)
        return;
    ConfigureXP();
    ConfigureHealth();
    // The texts may have changed width, so the layout is redone after both bars are set.
    Relayout();
}

void BotLoadoutViewController_V2::ConfigureXP()
{
    const auto info = m_progressionManager->TryGetProgressionInfo(m_character);
    // Without progression the bar shows as full, and the level and XP texts keep their earlier
    // content.
    if (!info) {
        m_xpProgressBar->SetProgress(1);
        return;
    }
    const int64_t xp = info->CurrentXP;
    const int64_t next = info->NextLevelXPRequirement();
    // The bar fills from the level below's threshold. At level 1 there is none, and the current XP that stands in for
    // it would leave the bar empty at any XP: it fills from 0, as the text counts.
    const int64_t previous = info->CurrentLevel > 1 ? info->PreviousLevelXPRequirement() : 0;
    if (m_levelTextView)
        m_levelTextView->SetText(std::to_string(info->CurrentLevel));
    // The text counts total XP while the fill counts only the part within the level. At level 3
    // with thresholds 100 and 300, 150 XP reads 150/300 but fills (150 - 100) / (300 - 100) =
    // 0.25. At level 1 with a requirement of 100, 40 XP fills 0.4.
    m_xpProgressBar->SetText(std::to_string(xp), fmt::format("/{}", next));
    // A track without a next level has the same requirement on both sides: it is full. XP below the level's threshold
    // (a record the server has not levelled yet, or made-up data) would give a negative fill: it is empty.
    m_xpProgressBar->SetProgress(
        next > previous ? std::clamp(float(double(xp - previous) / double(next - previous)), 0.f, 1.f) : 1);
}

void BotLoadoutViewController_V2::ConfigureHealth()
{
    std::shared_ptr<ICharacterLoadout> loadout;
    // Without a loadout the bar and the stored health values stay as they were.
    if (!m_loadoutManager->TryGetCharacterLoadout(m_character, loadout))
        return;
    const CharacterLoadoutTemplate* loadoutTemplate = m_loadoutTemplates->TryGetLoadout(m_character);
    // With no template there is no maximum to measure against, so the bar is shown full and the
    // stored values are not changed.
    if (!loadoutTemplate) {
        m_HealthProgressBar->SetProgress(1);
        return;
    }
    // The robot's own health over its level's maximum with its cores, not always full: the repair picker reads them.
    const float max = float(loadoutTemplate->GetMaxHealth(m_progressionManager->GetCurrentLevel(m_character))
                            + loadout->ModdedMaxHealthDelta());
    // Health is rounded first and then limited. With a base maximum of 500 and a delta of 100, a
    // health of 249.6 becomes 250 of 600, and 620.2 becomes 600. The inner max keeps the upper
    // bound from falling below 0, which std::clamp does not allow.
    m_currenBotHealth = std::clamp(std::round(loadout->Health()), 0.f, std::max(max, 0.f));
    m_botMaxHealth = max;
    // A maximum of 0 gives a ratio of 0 instead of a division by zero.
    m_currentBotHealthRatio = max == 0 ? 0 : *m_currenBotHealth / *m_botMaxHealth;
    m_HealthProgressBar->SetText(fmt::format("{}", *m_currenBotHealth), OutOf(*m_botMaxHealth));
    m_HealthProgressBar->SetProgress(*m_currentBotHealthRatio);
}

void BotLoadoutViewController_V2::OnUpdate()
{
    // Without a timer or a start time function there is nothing to poll.
    if (!m_countdownTimer || !m_getLobbyStartTimeFunc)
        return;
    const std::optional<DateTime> startTime = m_getLobbyStartTimeFunc();
    // Comparing the optionals covers a time that appears, moves or vanishes. Two empty values
    // count as equal, so an idle lobby costs no view update.
    if (startTime == m_startTime)
        return;
    m_startTime = startTime;
    if (!startTime) {
        m_countdownTimer->GetSceneObject().SetActive(false);
        return;
    }
    m_countdownTimer->Configure(*startTime);
    m_countdownTimer->GetSceneObject().SetActive(true);
}

void BotLoadoutViewController_V2::OnBotInfoTapped()
{
    // A local copy lets the callback capture the value instead of reading the member later.
    const Protos::Common::Character character = m_character;
    Present<BotDetailsViewController>(
        true, {this, [character](BotDetailsViewController& details) { details.Prepare(character, false); }});
}

void BotLoadoutViewController_V2::OnHealTapped()
{
    Present<IHealthItemPickerScreen>(
        true, {this, [this](IHealthItemPickerScreen& picker) {
                   picker.OnSelectItem() += {this, &BotLoadoutViewController_V2::OnHealItemSelected};
                   picker.SetEmptyListTextID(m_itemsEmptyListTextID);
                   picker.SetItemCategoryFilter(ItemCategory::Potion);
                   // Hands over what ConfigureHealth last stored. The values are still unset if it
                   // has not yet found both a loadout and a template.
                   picker.SetHealth(m_currentBotHealthRatio, m_botMaxHealth, m_currenBotHealth);
               }});
}

// Plays the sound before the item is used, without waiting for a result. The health bar is not
// changed here; it follows when a loadout update for this character is signalled.
void BotLoadoutViewController_V2::OnHealItemSelected(const std::shared_ptr<IItemInventoryRecord>& record)
{
    if (m_audioAssetManager)
        m_audioAssetManager->PlayOneTimeEvent(TavroAudioEventName::Heal);
    // Off the map no popups are bound: the kit still repairs, and only the popup of the amount is missing.
    m_inventory->UseCharacterItem(record->ItemType(), m_character,
                                  HealPopupCallback(m_effectPopupController, m_character),
                                  ItemUsedLocation::BotDetailsView);
}

void BotLoadoutViewController_V2::OnSignalFired(const CharacterLoadoutDidUpdateSignal& signal)
{
    // Only this character's updates count, and they refresh just XP and health, leaving the model
    // and the countdown alone.
    if (m_characterData && signal.Loadout && signal.Loadout->Character() == m_characterData->Character)
        ConfigureBotData();
}

void BotLoadoutViewController_V2::OnSignalFired(
    const GameMasterTemplateDidUpdateSignal<IContactGameMasterTemplates>& signal)
{
    // Stores the new data without redrawing. If it comes back empty, ConfigureBotData skips both
    // bars and loadout signals are ignored until data is found again.
    m_characterData = signal.Template->GetContactCharacterData(m_character);
}

} // namespace Tavro
