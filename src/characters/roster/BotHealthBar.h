/*
 * Declares a health bar that is fed from outside through ConfigureViews and keeps the template and
 * loadout it was given, so that a later ToggleHealthBars(true) can redraw without new arguments.
 */
#pragma once

#include "characters/api/templates/CharacterLoadoutTemplate.h"
#include "inventory/api/records/IItemInventoryRecord.h"
#include "ui/kit/UIView.h"

namespace Nerin {
class UITextView;
}

namespace Tavro {

class AudioAssetManager;
class IEffectPopupController_Map;
class ICharacterLoadout;
class IInventory;
class IPlayerProgressionManager;
class ProgressBarUIView;
class UIButton;
class UIWindow;

/// A robot's health out of its maximum with the boost cores' bonus, and a button to repair it with an item.
class BotHealthBar final : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<BotHealthBar>& type);

    // Takes the loadout by value to share its ownership, so the bar can read the health again
    // later.
    void ConfigureViews(const CharacterLoadoutTemplate& loadoutTemplate, std::shared_ptr<ICharacterLoadout> loadout);
    void ToggleHealthBars(bool visible);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ConfigureBotHealth();
    void OnHealTapped();
    void OnHealItemSelected(const std::shared_ptr<IItemInventoryRecord>& record);

    Ref<UIButton> m_healButton;
    Ref<ProgressBarUIView> m_healthBarView;
    Ref<Nerin::UITextView> m_healthRatioText;
    // {0} is the rounded current health and {1} the maximum, as in 413/550.
    std::string m_healthRatioFormat = "{0}/{1}";
    std::string m_itemsEmptyListTextID = "ID_MODAL_HEALING_ITEMS_EMPTY_LIST";
    std::shared_ptr<ICharacterLoadout> m_loadout;
    Protos::Common::Character m_character{};
    // A copy of the caller's template, so the caller's object need not outlive the call; empty
    // until ConfigureViews runs.
    std::optional<CharacterLoadoutTemplate> m_loadoutTemplate;
    Ref<IInventory> m_inventory;
    Ref<UIWindow> m_uiWindow;
    Ref<IEffectPopupController_Map> m_effectPopupController;
    Ref<AudioAssetManager> m_audioAssetManager;
    Ref<IPlayerProgressionManager> m_progressionManager;
};

} // namespace Tavro
