#pragma once

#include "engine/routine/Task.h"
#include "missions/api/narrative/IContactGameMasterTemplates.h"
#include "signals/CharacterSignals.h"
#include "signals/ISignalListener.h"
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

class BotOrvanisNameArchive;
class CharacterPortraitArchive;
class ICharacterLoadout;
class ICharacterLoadoutGameMasterTemplates;
class ICharacterLoadoutManager;
class IPlayerProgressionManager;
class UIButton;

/// One robot of the roster with a switch button: its faction, portrait, name, level and health, and a mark on the
/// buddy; a locked one shows its name in the robots' own script and the player level that unlocks it.
class BotFocusedBotInfoCell final : public Nerin::UIView, public ISignalListener<CharacterLoadoutDidUpdateSignal> {
public:
    static void Describe(TypeBuilder<BotFocusedBotInfoCell>& type);

    void Prepare(const ContactCharacterData& characterData, const Ref<Sprite>& alignmentIcon, bool isUnlocked,
                 bool isEquipped);

    Event<Protos::Common::Character> OnBotTap;

    Protos::Common::Character Character() const { return m_character; }
    /// The fill of the health bar, when the cell knows the robot's health.
    std::optional<float> HealthRatio() const { return m_healthRatio; }

    void OnSignalFired(const CharacterLoadoutDidUpdateSignal& signal) override;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void SetBotUnlocked(const ContactCharacterData& characterData);
    void SetBotLocked(int32_t unlockLevel);
    void SetHealth(const std::shared_ptr<ICharacterLoadout>& loadout);
    void ConfigureHealthUI(std::optional<float> ratio);
    void ShowSelected(bool isSelected);
    Task<> LoadPortrait(Protos::Common::Character character);
    Task<> LoadHiddenName(Protos::Common::Character character);

    Protos::Common::Character m_character{};
    Ref<SceneObject> m_selectedBotImageObject;
    Ref<UIButton> m_botButton;
    Ref<Nerin::UITextView> m_botNameTextView;
    Ref<Image> m_hiddenBotNameImage;
    Ref<SceneObject> m_botNameImageContainer;
    Ref<SceneObject> m_unlockLevelContainer;
    Ref<Nerin::UITextView> m_unlockLevelTextView;
    Ref<Image> m_avatarImage;
    Ref<SceneObject> m_avatarCover;
    Ref<Image> m_alignmentImage;
    Ref<Image> m_healthBarImage;
    Ref<SceneObject> m_healthContainerSceneNode;
    Ref<SceneObject> m_levelContainer;
    Ref<Nerin::UITextView> m_levelText;
    std::string m_botLevelLabel = "ID_BOT_LEVEL_LABEL";
    std::string m_botUnlockPlayerLevel = "ID_BOT_UNLOCK_PLAYER_LEVEL_LABEL";

    Ref<CharacterPortraitArchive> m_characterPortraitArchive;
    Ref<BotOrvanisNameArchive> m_botOrvanisNameArchive;
    Ref<ICharacterLoadoutManager> m_loadoutManager;
    Ref<ICharacterLoadoutGameMasterTemplates> m_loadoutTemplates;
    Ref<IPlayerProgressionManager> m_progressionManager;
    std::optional<float> m_healthRatio;
};

} // namespace Tavro
