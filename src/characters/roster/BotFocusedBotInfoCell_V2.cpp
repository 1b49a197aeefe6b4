/*
 * Fills a roster cell that swaps between an unlocked and a locked block and has a separate button
 * to activate the robot. Prepare stores the character, sets the button's look and the health, then
 * shows one of the two blocks. Taps on the cell and on the activate button are raised as separate
 * events, and the cell itself changes no buddy. Its look follows two signals instead: a loadout
 * update for this robot refreshes button and health, a buddy selection just the button.
 */
#include "characters/roster/BotFocusedBotInfoCell_V2.h"

#include "account/api/progression/IPlayerProgressionManager.h"
#include "characters/api/loadout/ICharacterLoadoutManager.h"
#include "characters/api/templates/CharacterLoadoutTemplate.h"
#include "characters/api/templates/ICharacterLoadoutGameMasterTemplates.h"
#include "characters/roster/RosterEntries.h"
#include "core/localization/StringExtensions.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/draw/Image.h"
#include "robots/loadout/CharacterLoadout.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"
#include "widgets/images/CharacterPortraitImageView.h"

#include <algorithm>
#include <cmath>

namespace Tavro {

void BotFocusedBotInfoCell_V2::Describe(TypeBuilder<BotFocusedBotInfoCell_V2>& type)
{
    using Self = BotFocusedBotInfoCell_V2;
    // The optional members here are the decorations of the activate button, and SetActivateButton
    // allows for each being absent.
    type.Field<&Self::m_unlockedBotInfo>()
        .Field<&Self::m_lockedBotInfo>()
        .Field<&Self::m_equippedButton>()
        .Field<&Self::m_equippedButtonText>(Optional)
        .Field<&Self::m_equippedButtonBG>(Optional)
        .Field<&Self::m_equippedOverlay>(Optional)
        .Field<&Self::m_equippedOutline>(Optional)
        .Field<&Self::m_unequippedOutline>(Optional)
        .Field<&Self::m_equippedColor>()
        .Field<&Self::m_unequippedColor>()
        .Field<&Self::m_botButton>()
        .Field<&Self::m_botNameTextView>()
        .Field<&Self::m_levelText>()
        .Field<&Self::m_unlockLevelTextView>()
        .Field<&Self::m_unlockedBotImage>()
        .Field<&Self::m_lockedBotImage>()
        .Field<&Self::m_healthContainerSceneNode>()
        .Field<&Self::m_healthBarImage>()
        .Field<&Self::m_currentHealthText>()
        .Field<&Self::m_maxHealthtext>()
        .Field<&Self::m_botUnlockLevel>()
        .Field<&Self::m_botActivate>()
        .Field<&Self::m_botActivated>()
        .Inject(&Self::m_loadoutManager)
        .Inject(&Self::m_loadoutTemplates)
        .Inject(&Self::m_progressionManager);
}

void BotFocusedBotInfoCell_V2::OnAwake()
{
    m_botButton->OnTap() += {this, [this] { OnBotTap(m_character); }};
    // Only reports the wish to activate; the button changes its look when a signal arrives and
    // IsBuddy is asked again.
    m_equippedButton->OnTap() += {this, [this] { OnActivateTap(m_character); }};
}

void BotFocusedBotInfoCell_V2::OnDestroy()
{
    // Either button may be destroyed before the cell, so each is tested before its handlers are
    // removed.
    if (m_botButton)
        m_botButton->OnTap().RemoveAllOf(*this);
    if (m_equippedButton)
        m_equippedButton->OnTap().RemoveAllOf(*this);
}

// The faction icon is accepted but unused in this cell.
void BotFocusedBotInfoCell_V2::Prepare(const ContactCharacterData& characterData, const Ref<Sprite>& /*alignmentIcon*/,
                                       bool isUnlocked, bool isEquipped)
{
    // Stored first, as the health, level and image steps below all read it.
    m_character = characterData.Character;
    SetActivateButton(isEquipped);
    SetHealth(nullptr);
    if (isUnlocked)
        SetBotUnlocked(characterData);
    else
        SetBotLocked(characterData.UnlockLevel);
}

void BotFocusedBotInfoCell_V2::SetActivateButton(bool isEquipped)
{
    ShowIfAssigned(m_equippedOverlay, isEquipped);
    ShowIfAssigned(m_equippedOutline, isEquipped);
    ShowIfAssigned(m_unequippedOutline, !isEquipped);
    // The background is shown while the robot can still be activated, opposite to the overlay, and
    // goes away once it is the buddy.
    ShowIfAssigned(m_equippedButtonBG, !isEquipped);
    if (m_equippedButtonText) {
        m_equippedButtonText->SetText(Localized(isEquipped ? m_botActivated : m_botActivate));
        m_equippedButtonText->SetColor(isEquipped ? m_equippedColor : m_unequippedColor);
    }
}

void BotFocusedBotInfoCell_V2::SetBotUnlocked(const ContactCharacterData& characterData)
{
    // Both blocks are set on each path, so that exactly one of them is visible whatever was shown
    // before.
    m_unlockedBotInfo->SetActive(true);
    m_lockedBotInfo->SetActive(false);
    m_botNameTextView->SetText(Localized(characterData.Name));
    // Without a progression entry the level text stays as it is.
    if (const auto info = m_progressionManager->TryGetProgressionInfo(m_character))
        m_levelText->SetText(std::to_string(info->CurrentLevel));
    m_unlockedBotImage->GetSceneObject().SetActive(true);
    m_unlockedBotImage->SetImage(m_character);
}

void BotFocusedBotInfoCell_V2::SetBotLocked(int32_t unlockLevel)
{
    SetEnabled(false);
    m_lockedBotInfo->SetActive(true);
    m_unlockedBotInfo->SetActive(false);
    m_unlockLevelTextView->SetText(Localized(m_botUnlockLevel, {std::to_string(unlockLevel)}));
    m_lockedBotImage->GetSceneObject().SetActive(true);
    m_lockedBotImage->SetImage(m_character);
}

void BotFocusedBotInfoCell_V2::SetHealth(const std::shared_ptr<ICharacterLoadout>& given)
{
    const std::optional<RosterHealth> health =
        RosterHealthOf(m_character, given, *m_loadoutManager, *m_loadoutTemplates, *m_progressionManager);
    // Unknown health hides the whole container, so the two number texts need no update.
    if (!health) {
        ConfigureHealthUI(std::nullopt);
        return;
    }
    // The maximum also serves as the upper bound of the clamp below, where it is raised to at
    // least 0: std::clamp requires that its upper bound is not less than the lower one.
    const int32_t max = health->MaxHealth;
    // The robot's own health, not always full: a damaged robot shows it here as on its loadout.
    const int32_t current = std::clamp(int32_t(std::lround(health->Health)), 0, std::max(max, 0));
    // std::lround takes halves away from zero, so a health of 44.5 out of 60 reads "45" and "/60".
    m_currentHealthText->SetText(std::to_string(current));
    m_maxHealthtext->SetText("/" + std::to_string(max));
    // The ratio uses the rounded number, so the bar agrees with the text: 45 of 60 fills 0.75. A
    // maximum of zero gives an empty bar and avoids the division.
    ConfigureHealthUI(max > 0 ? float(current) / float(max) : 0.0f);
}

void BotFocusedBotInfoCell_V2::ConfigureHealthUI(std::optional<float> ratio)
{
    // Kept so that the last ratio can be read back; no value means that the health is unknown.
    m_healthRatio = ratio;
    m_healthContainerSceneNode->SetActive(ratio.has_value());
    m_healthBarImage->SetFillAmount(ratio.value_or(1));
}

bool BotFocusedBotInfoCell_V2::IsBuddy() const
{
    // Asks the manager each time instead of keeping a flag, so the answer follows the current
    // buddy.
    return m_loadoutManager->BuddyCharacter().Character == m_character;
}

void BotFocusedBotInfoCell_V2::OnSignalFired(const CharacterLoadoutDidUpdateSignal& signal)
{
    // Updates of other robots are ignored altogether; a change of buddy reaches this cell through
    // the other overload.
    if (!signal.Loadout || signal.Loadout->Character() != m_character)
        return;
    SetActivateButton(IsBuddy());
    SetHealth(signal.Loadout);
}

void BotFocusedBotInfoCell_V2::OnSignalFired(const DidSelectBuddyBotSignal&)
{
    // The signal's content isn't needed: each cell compares itself with the current buddy, so the
    // former buddy's cell loses its mark and the new one gains it.
    SetActivateButton(IsBuddy());
}

} // namespace Tavro
