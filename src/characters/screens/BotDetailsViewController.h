#pragma once

#include "characters/api/screens/IBotScreens.h"
#include "inventory/api/records/IItemInventoryRecord.h"
#include "missions/api/narrative/IContactGameMasterTemplates.h"
#include "signals/CharacterSignals.h"
#include "signals/ISignalListener.h"
#include "signals/TemplateSignals.h"
#include "ui/screens/UIViewController.h"

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Nerin {
class Halvorn;
class UITextView;
} // namespace Nerin

namespace Tavro {

class CharacterModel;
class CharacterPortraitArchive;
class IEffectPopupController_Map;
class ICharacterLoadoutGameMasterTemplates;
class ICharacterLoadoutManager;
class ICharacterModelSettings;
class IInventory;
class IPlayerProgressionManager;
class ProgressBarUIView;
class UICharacterPrefabArchive;

/// A robot's profile: its model, portrait, name, story, class, level and XP, with ways to make it the buddy, to
/// open its loadout and to repair it.
class BotDetailsViewController final
    : public UIViewController,
      public IBotDetailsScreen,
      public ISignalListener<CharacterLoadoutDidUpdateSignal>,
      public ISignalListener<GameMasterTemplateDidUpdateSignal<IContactGameMasterTemplates>>,
      public ISignalListener<BuddyCharacterDidUpdateSignal> {
public:
    static void Describe(TypeBuilder<BotDetailsViewController>& type);

    /// The flag is taken for the callers' sake; every one of them passes false.
    void Prepare(Protos::Common::Character character, bool allowBuddyBotChange) override;

    void OnCharacterModelDidTap();
    void OnSetAsBuddyDidTap();
    void OnChangeBuddyBotDidTap();
    void ShowCharacterLoadout();
    void ShowCharacterHeal();

    void OnSignalFired(const CharacterLoadoutDidUpdateSignal& signal) override;
    void OnSignalFired(const GameMasterTemplateDidUpdateSignal<IContactGameMasterTemplates>& signal) override;
    void OnSignalFired(const BuddyCharacterDidUpdateSignal& signal) override;

    const Ref<CharacterModel>& ShownModel() const { return m_characterModel; }

private:
    void ViewDidLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override;
    void ConfigureBotData();
    void ShowSetAsBuddyButton();
    Task<> ShowPortrait(Protos::Common::Character character);
    Task<> SetupModel();
    Routine AnimateShownModel();
    void OnHealItemSelected(const std::shared_ptr<IItemInventoryRecord>& record);

    Protos::Common::Character m_character{};
    std::optional<ContactCharacterData> m_characterData;
    std::vector<Ref<Nerin::UITextView>> m_botNameTextViews;
    Ref<Nerin::UITextView> m_descriptionTextView;
    Ref<Nerin::UITextView> m_levelTextView;
    Ref<ProgressBarUIView> m_xpBar;
    std::vector<Ref<Image>> m_characterClassIcons;
    std::vector<Ref<Sprite>> m_characterClassImages; ///< By class, from the first class on.
    std::vector<Ref<Image>> m_characterPortraitImages;
    Ref<Nerin::Halvorn> m_halvorn;
    /// The button that makes this robot the buddy; shown only while it is not.
    Ref<SceneObject> m_setAsBuddyButton;
    Ref<CharacterModel> m_characterModel;
    std::string m_itemsEmptyListTextID = "ID_MODAL_HEALING_ITEMS_EMPTY_LIST";

    Ref<UICharacterPrefabArchive> m_uiCharactersArchive;
    Ref<ICharacterLoadoutManager> m_loadoutManager;
    Ref<IContactGameMasterTemplates> m_contactTemplates;
    Ref<ICharacterLoadoutGameMasterTemplates> m_loadoutTemplates;
    Ref<IInventory> m_inventory;
    Ref<IEffectPopupController_Map> m_effectPopupController;
    Ref<ICharacterModelSettings> m_characterModelSettings;
    Ref<CharacterPortraitArchive> m_characterPortraitArchive;
    Ref<IPlayerProgressionManager> m_progressionManager;
};

} // namespace Tavro
