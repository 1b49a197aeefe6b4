/*
 * Shows a robot's health against its maximum and lets the player repair it with an item.
 * ConfigureViews stores the template and the loadout, and ConfigureBotHealth computes the numbers
 * from them. A tap on the heal button opens the item picker, whose choice comes back to
 * OnHealItemSelected and goes on to the inventory. The bar listens to no signal, so its owner has
 * to call ConfigureViews or ToggleHealthBars(true) to have new health drawn.
 */
#include "characters/roster/BotHealthBar.h"

#include "account/api/progression/IPlayerProgressionManager.h"
#include "combat/api/effects/popups/IEffectPopupController_Map.h"
#include "core/audio/AudioAssetManager.h"
#include "engine/math/Math.h"
#include "engine/reflect/TypeBuilder.h"
#include "inventory/api/IInventory.h"
#include "inventory/api/records/IItemInventoryRecord.h"
#include "inventory/api/screens/IItemPicker.h"
#include "robots/loadout/CharacterLoadout.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"
#include "ui/progress/ProgressBarUIView.h"
#include "ui/screens/UIWindow.h"

namespace Tavro {

void BotHealthBar::Describe(TypeBuilder<BotHealthBar>& type)
{
    using Self = BotHealthBar;
    // The two Optional services may be absent: the audio manager is checked before use, and the
    // popup controller is handed to HealPopupCallback as it is.
    type.Field<&Self::m_healButton>()
        .Field<&Self::m_healthBarView>()
        .Field<&Self::m_healthRatioText>()
        .Field<&Self::m_healthRatioFormat>()
        .Field<&Self::m_itemsEmptyListTextID>()
        .Inject(&Self::m_inventory)
        .Inject(&Self::m_uiWindow)
        .Inject(&Self::m_effectPopupController, Optional)
        .Inject(&Self::m_audioAssetManager, Optional)
        .Inject(&Self::m_progressionManager);
}

void BotHealthBar::ConfigureViews(const CharacterLoadoutTemplate& loadoutTemplate,
                                  std::shared_ptr<ICharacterLoadout> loadout)
{
    m_loadoutTemplate = loadoutTemplate;
    m_character = loadoutTemplate.Character;
    m_loadout = std::move(loadout);
    ConfigureBotHealth();
}

void BotHealthBar::ConfigureBotHealth()
{
    // ToggleHealthBars may run before ConfigureViews has supplied a robot; the views then stay as
    // they are.
    if (!m_loadoutTemplate || !m_loadout)
        return;
    // With a template maximum of 500 at the robot's level, a core bonus of 50 and a health of
    // 412.6, the text reads 413/550.
    const int32_t max = m_loadoutTemplate->GetMaxHealth(m_progressionManager->GetCurrentLevel(m_character))
                        + m_loadout->ModdedMaxHealthDelta();
    const int32_t current = Math::RoundToInt(m_loadout->Health());
    m_healthBarView->Set(current, max, true);
    m_healthBarView->GetSceneObject().SetActive(true);
    // The rounded value decides: 549.6 of 550 rounds to 550, so the button is off although a
    // fraction is missing.
    m_healButton->SetInteractable(current != max);
    m_healthRatioText->SetText(m_healthRatioFormat, current, max);
}

void BotHealthBar::ToggleHealthBars(bool visible)
{
    // Switching off leaves the bar and its text as last drawn and only blocks healing; switching
    // on recomputes everything, the button's state included.
    if (visible)
        ConfigureBotHealth();
    else
        m_healButton->SetInteractable(false);
}

void BotHealthBar::OnEnable()
{
    // Paired with the removal in OnDisable, so that enabling the view again does not make one tap
    // fire twice.
    m_healButton->OnTap() += {this, &BotHealthBar::OnHealTapped};
}

void BotHealthBar::OnDisable()
{
    // The button may already be gone when the view is torn down.
    if (m_healButton)
        m_healButton->OnTap().RemoveAllOf(*this);
}

void BotHealthBar::OnHealTapped()
{
    m_uiWindow->Present<IItemPickerScreen>(true, {this, [this](IItemPickerScreen& picker) {
                                                      picker.OnSelectItem() +=
                                                          {this, &BotHealthBar::OnHealItemSelected};
                                                      picker.SetEmptyListTextID(m_itemsEmptyListTextID);
                                                      picker.SetItemCategoryFilter(ItemCategory::Potion);
                                                  }});
}

void BotHealthBar::OnHealItemSelected(const std::shared_ptr<IItemInventoryRecord>& record)
{
    // The sound starts with the choice and does not wait for the inventory to apply the item.
    if (m_audioAssetManager)
        m_audioAssetManager->PlayOneTimeEvent(TavroAudioEventName::Heal);
    // Off the map no popups are bound: the kit still repairs, and only the popup of the amount is missing.
    m_inventory->UseCharacterItem(record->ItemType(), m_character,
                                  HealPopupCallback(m_effectPopupController, m_character),
                                  ItemUsedLocation::BotDetailsView);
}

} // namespace Tavro
