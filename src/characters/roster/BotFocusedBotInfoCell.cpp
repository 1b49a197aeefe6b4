/*
 * Fills a roster cell for one robot and refreshes it when loadouts change. Prepare stores the
 * character, sets the faction icon and buddy mark, starts the portrait load, shows the health and
 * then takes the unlocked or the locked path. Images load in coroutines that Prepare doesn't wait
 * for, so each compares its character with the stored one before it touches the cell. Later
 * signals update the buddy mark and, for this robot, the health.
 */
#include "characters/roster/BotFocusedBotInfoCell.h"

#include "account/api/progression/IPlayerProgressionManager.h"
#include "assets/archives/ArtworkArchives.h"
#include "characters/api/loadout/ICharacterLoadoutManager.h"
#include "characters/api/templates/CharacterLoadoutTemplate.h"
#include "characters/api/templates/ICharacterLoadoutGameMasterTemplates.h"
#include "characters/roster/RosterEntries.h"
#include "core/localization/StringExtensions.h"
#include "engine/math/Math.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/draw/Image.h"
#include "robots/art/CharacterPrefabArchives.h"
#include "robots/loadout/CharacterLoadout.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"

#include <algorithm>

namespace Tavro {

void BotFocusedBotInfoCell::Describe(TypeBuilder<BotFocusedBotInfoCell>& type)
{
    using Self = BotFocusedBotInfoCell;
    type.Field<&Self::m_selectedBotImageObject>(Optional)
        .Field<&Self::m_botButton>()
        .Field<&Self::m_botNameTextView>()
        .Field<&Self::m_hiddenBotNameImage>(Optional)
        .Field<&Self::m_botNameImageContainer>(Optional)
        .Field<&Self::m_unlockLevelContainer>(Optional)
        .Field<&Self::m_unlockLevelTextView>(Optional)
        .Field<&Self::m_avatarImage>()
        .Field<&Self::m_avatarCover>(Optional)
        .Field<&Self::m_alignmentImage>()
        .Field<&Self::m_healthBarImage>()
        .Field<&Self::m_healthContainerSceneNode>()
        .Field<&Self::m_levelContainer>(Optional)
        .Field<&Self::m_levelText>(Optional)
        .Field<&Self::m_botLevelLabel>()
        .Field<&Self::m_botUnlockPlayerLevel>()
        .Inject(&Self::m_characterPortraitArchive)
        .Inject(&Self::m_botOrvanisNameArchive)
        .Inject(&Self::m_loadoutManager)
        .Inject(&Self::m_loadoutTemplates)
        .Inject(&Self::m_progressionManager);
}

void BotFocusedBotInfoCell::OnAwake()
{
    // The handler reads m_character when the tap happens, so this one subscription stays right
    // after Prepare has changed the robot.
    m_botButton->OnTap() += {this, [this] { OnBotTap(m_character); }};
}

void BotFocusedBotInfoCell::OnDestroy()
{
    // The button can already be gone when the cell is torn down.
    if (m_botButton)
        m_botButton->OnTap().RemoveAllOf(*this);
}

void BotFocusedBotInfoCell::Prepare(const ContactCharacterData& characterData, const Ref<Sprite>& alignmentIcon,
                                    bool isUnlocked, bool isEquipped)
{
    // Comes first because the health lookup, the level lookup and the checks after each image load
    // all read it.
    m_character = characterData.Character;
    m_alignmentImage->SetOverrideSprite(alignmentIcon);
    ShowSelected(isEquipped);
    LoadPortrait(m_character);
    // No loadout is at hand here, so RosterHealthOf has to work from the managers and templates
    // passed to it.
    SetHealth(nullptr);
    if (isUnlocked)
        SetBotUnlocked(characterData);
    else
        SetBotLocked(characterData.UnlockLevel);
}

void BotFocusedBotInfoCell::SetBotUnlocked(const ContactCharacterData& characterData)
{
    m_botNameTextView->SetText(Localized(characterData.Name));
    // The level needs both a progression entry and the optional label; if either is absent, no
    // text is set.
    if (const auto info = m_progressionManager->TryGetProgressionInfo(m_character); info && m_levelText)
        m_levelText->SetText(Localized(m_botLevelLabel, {std::to_string(info->CurrentLevel)}));
    ShowIfAssigned(m_levelContainer, true);
}

void BotFocusedBotInfoCell::SetBotLocked(int32_t unlockLevel)
{
    SetEnabled(false);
    // Keeps a locked robot from being chosen by a tap.
    m_botButton->SetInteractable(false);
    if (m_unlockLevelTextView)
        m_unlockLevelTextView->SetText(Localized(m_botUnlockPlayerLevel, {std::to_string(unlockLevel)}));
    ShowIfAssigned(m_unlockLevelContainer, true);
    ShowIfAssigned(m_avatarCover, true);
    // The portrait load started in Prepare still runs for a locked robot; its sprite goes into an
    // image that is switched off.
    m_avatarImage->SetEnabled(false);
    m_botNameTextView->GetSceneObject().SetActive(false);
    // The image is optional, and without it there is no reason to load the hidden name.
    if (m_hiddenBotNameImage)
        LoadHiddenName(m_character);
    ShowIfAssigned(m_botNameImageContainer, true);
}

void BotFocusedBotInfoCell::SetHealth(const std::shared_ptr<ICharacterLoadout>& given)
{
    const std::optional<RosterHealth> health =
        RosterHealthOf(m_character, given, *m_loadoutManager, *m_loadoutTemplates, *m_progressionManager);
    // Unknown health hides the bar, whereas a known health of zero shows an empty one.
    if (!health) {
        ConfigureHealthUI(std::nullopt);
        return;
    }
    // Halves round to even, as the health is shown everywhere else.
    const float current = Math::Round(health->Health);
    const auto max = float(health->MaxHealth);
    // A health of 44.5 out of 60 rounds to 44 and fills about 0.73 of the bar. Health above the
    // maximum is held at a full bar, and a maximum of zero gives an empty bar instead of a
    // division by zero.
    ConfigureHealthUI(max > 0 ? std::clamp(current / max, 0.0f, 1.0f) : 0.0f);
}

void BotFocusedBotInfoCell::ConfigureHealthUI(std::optional<float> ratio)
{
    m_healthRatio = ratio;
    m_healthContainerSceneNode->SetActive(ratio.has_value());
    // Without a ratio the fill goes to full, unseen because the container was hidden just above.
    m_healthBarImage->SetFillAmount(ratio.value_or(1));
}

void BotFocusedBotInfoCell::ShowSelected(bool isSelected)
{
    ShowIfAssigned(m_selectedBotImageObject, isSelected);
}

Task<> BotFocusedBotInfoCell::LoadPortrait(Protos::Common::Character character)
{
    const Ref<Sprite> portrait = co_await m_characterPortraitArchive->GetAsync(character);
    // While the load was pending, the cell may have been given another robot or lost its image. A
    // late portrait for the former robot is dropped here, so it can't replace the current one.
    if (portrait && m_avatarImage && character == m_character)
        m_avatarImage->SetSprite(portrait);
}

Task<> BotFocusedBotInfoCell::LoadHiddenName(Protos::Common::Character character)
{
    const Ref<Sprite> name = co_await m_botOrvanisNameArchive->GetAsync(character);
    // The same test as for the portrait: only a name that still belongs to the displayed robot is
    // applied.
    if (name && m_hiddenBotNameImage && character == m_character)
        m_hiddenBotNameImage->SetSprite(name);
}

void BotFocusedBotInfoCell::OnSignalFired(const CharacterLoadoutDidUpdateSignal& signal)
{
    // Done for updates of any robot, since this cell's mark depends on who the buddy is now and
    // not on whose loadout changed.
    ShowSelected(m_loadoutManager->BuddyCharacter().Character == m_character);
    if (signal.Loadout && signal.Loadout->Character() == m_character)
        SetHealth(signal.Loadout);
}

} // namespace Tavro
