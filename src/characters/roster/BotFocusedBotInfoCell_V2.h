/*
 * Declares the list cell that BotsViewController_V2 shows for one robot. MakeRosterCell creates it
 * and hands it the contact data through Prepare; the roster then hooks the two tap events, but
 * only for a robot the player owns. After that the cell hears about loadout and buddy changes
 * through its two signal listeners, so it does not depend on the roster to pass those on. The
 * events go the other way and carry the character to the roster, which opens the loadout or sets
 * the buddy.
 */
#pragma once

#include "engine/math/Color.h"
#include "missions/api/narrative/IContactGameMasterTemplates.h"
#include "signals/CharacterSignals.h"
#include "signals/ISignalListener.h"
#include "signals/MapSignals.h"
#include "ui/kit/UIView.h"

#include <optional>

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Nerin {
class UITextView;
}

namespace Tavro {

// Forward declarations are enough here because the class holds these types only through Ref or
// shared_ptr; code that calls into them needs the full headers.
class CharacterPortraitImageView;
class ICharacterLoadout;
class ICharacterLoadoutGameMasterTemplates;
class ICharacterLoadoutManager;
class IPlayerProgressionManager;
class UIButton;

/// One robot of the roster: its portrait, name and level with its health, and a button that makes it the buddy; or,
/// while it is locked, the player level that unlocks it.
class BotFocusedBotInfoCell_V2 final : public Nerin::UIView,
                                       public ISignalListener<CharacterLoadoutDidUpdateSignal>,
                                       public ISignalListener<DidSelectBuddyBotSignal> {
public:
    static void Describe(TypeBuilder<BotFocusedBotInfoCell_V2>& type);

    /// The alignment's emblem is not shown by this generation of the cell.
    void Prepare(const ContactCharacterData& characterData, const Ref<Sprite>& alignmentIcon, bool isUnlocked,
                 bool isEquipped);

    // Both events pass the character, so one handler of the roster serves all its cells without
    // knowing which cell was tapped.
    Event<Protos::Common::Character> OnBotTap;
    Event<Protos::Common::Character> OnActivateTap;

    Protos::Common::Character Character() const { return m_character; }
    /// The fill of the health bar, when the cell knows the robot's health.
    std::optional<float> HealthRatio() const { return m_healthRatio; }

    // The signal is not addressed to one cell: its loadout may belong to another robot, which is
    // why BotDetailsViewController compares the character before it redraws.
    void OnSignalFired(const CharacterLoadoutDidUpdateSignal& signal) override;
    void OnSignalFired(const DidSelectBuddyBotSignal& signal) override;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void SetActivateButton(bool isEquipped);
    void SetBotUnlocked(const ContactCharacterData& characterData);
    void SetBotLocked(int32_t unlockLevel);
    void SetHealth(const std::shared_ptr<ICharacterLoadout>& loadout);
    void ConfigureHealthUI(std::optional<float> ratio);
    bool IsBuddy() const;

    // Value-initialised, so Character() returns the enum's zero value until a robot is set.
    Protos::Common::Character m_character{};
    Ref<SceneObject> m_unlockedBotInfo;
    Ref<SceneObject> m_lockedBotInfo;
    Ref<UIButton> m_equippedButton;
    Ref<Nerin::UITextView> m_equippedButtonText;
    Ref<SceneObject> m_equippedButtonBG;
    Ref<SceneObject> m_equippedOverlay;
    Ref<SceneObject> m_equippedOutline;
    Ref<SceneObject> m_unequippedOutline;
    Color m_equippedColor = Color::White();
    Color m_unequippedColor = Color::White();
    Ref<UIButton> m_botButton;
    Ref<Nerin::UITextView> m_botNameTextView;
    Ref<Nerin::UITextView> m_levelText;
    Ref<Nerin::UITextView> m_unlockLevelTextView;
    Ref<CharacterPortraitImageView> m_unlockedBotImage;
    Ref<CharacterPortraitImageView> m_lockedBotImage;
    Ref<SceneObject> m_healthContainerSceneNode;
    Ref<Image> m_healthBarImage;
    Ref<Nerin::UITextView> m_currentHealthText;
    Ref<Nerin::UITextView> m_maxHealthtext;
    std::string m_botUnlockLevel = "ID_LOADOUT_LOCKED_LEVEL_FORMAT";
    std::string m_botActivate = "ID_LOADOUT_ACTIVATE_BOT";
    std::string m_botActivated = "ID_LOADOUT_ACTIVATED_BOT";

    Ref<ICharacterLoadoutManager> m_loadoutManager;
    Ref<ICharacterLoadoutGameMasterTemplates> m_loadoutTemplates;
    Ref<IPlayerProgressionManager> m_progressionManager;
    // Empty means that no ratio is known, which is different from 0, an empty bar.
    std::optional<float> m_healthRatio;
};

} // namespace Tavro
