/*
 * Shows one robot's profile: name, description, class, level, portrait and an animated model, with
 * ways to heal it, open its loadout or make it the buddy. Prepare has to come first, because the
 * rest works from the character and contact data it stores. Texts are filled at once, while the
 * portrait and the model arrive later through coroutines. Changes to the loadout, the contact
 * templates or the buddy come back as signals, and those redraw the screen or close it.
 */
#include "characters/screens/BotDetailsViewController.h"

#include "account/api/progression/IPlayerProgressionManager.h"
#include "characters/api/loadout/ICharacterLoadoutManager.h"
#include "characters/api/models/ICharacterModelSettings.h"
#include "characters/api/templates/ICharacterLoadoutGameMasterTemplates.h"
#include "characters/screens/BotLoadoutViewController_V2.h"
#include "characters/screens/CharacterSelectViewController.h"
#include "combat/api/effects/popups/IEffectPopupController_Map.h"
#include "core/localization/StringExtensions.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Asset.h"
#include "engine/ui/draw/Image.h"
#include "inventory/api/IInventory.h"
#include "inventory/api/records/IItemInventoryRecord.h"
#include "inventory/api/screens/IItemPicker.h"
#include "robots/art/CharacterPrefabArchives.h"
#include "robots/loadout/CharacterLoadout.h"
#include "robots/models/CharacterModel.h"
#include "signals/SignalBus.h"
#include "signals/UISignals.h"
#include "ui/api/util/ComponentExtensions.h"
#include "ui/kit/UITextView.h"
#include "ui/kit/halvorn/Halvorn.h"
#include "ui/progress/ProgressBarUIView.h"

namespace Tavro {

void BotDetailsViewController::Describe(TypeBuilder<BotDetailsViewController>& type)
{
    using Self = BotDetailsViewController;
    // The Optional fields may be missing from a layout, and the code that uses them checks for
    // null first.
    type.Field<&Self::m_botNameTextViews>()
        .Field<&Self::m_descriptionTextView>()
        .Field<&Self::m_levelTextView>(Optional)
        .Field<&Self::m_xpBar>(Optional)
        .Field<&Self::m_characterClassIcons>()
        .Field<&Self::m_characterClassImages>()
        .Field<&Self::m_characterPortraitImages>()
        .Field<&Self::m_halvorn>()
        .Field<&Self::m_setAsBuddyButton>(Optional)
        .Field<&Self::m_itemsEmptyListTextID>()
        .Inject(&Self::m_uiCharactersArchive)
        .Inject(&Self::m_loadoutManager)
        .Inject(&Self::m_contactTemplates)
        .Inject(&Self::m_loadoutTemplates)
        .Inject(&Self::m_inventory)
        .Inject(&Self::m_effectPopupController, Optional)
        .Inject(&Self::m_characterModelSettings)
        .Inject(&Self::m_characterPortraitArchive)
        .Inject(&Self::m_progressionManager)
        .Method<&Self::OnCharacterModelDidTap>()
        .Method<&Self::OnSetAsBuddyDidTap>()
        .Method<&Self::OnChangeBuddyBotDidTap>()
        .Method<&Self::ShowCharacterLoadout>()
        .Method<&Self::ShowCharacterHeal>();
}

// Stores the robot and looks up its contact data, without which ConfigureBotData draws nothing.
// Notifications are asked to hide before the screen appears.
void BotDetailsViewController::Prepare(Protos::Common::Character character, bool /*allowBuddyBotChange*/)
{
    m_signalBus->Fire(NotificationsShouldHideSignal{});
    m_character = character;
    m_characterData = m_contactTemplates->GetContactCharacterData(character);
}

void BotDetailsViewController::ConfigureViews()
{
    ConfigureBotData();
    ShowSetAsBuddyButton();
    Relayout();
}

void BotDetailsViewController::ShowSetAsBuddyButton()
{
    // The buddy's own profile offers no way to make it the buddy again, as the unlock screen does not.
    if (m_setAsBuddyButton)
        m_setAsBuddyButton->SetActive(m_loadoutManager->BuddyCharacter().Character != m_character);
}

void BotDetailsViewController::ConfigureBotData()
{
    // No contact data means no text, portrait or level; the views keep what they had.
    if (!m_characterData)
        return;
    // Not awaited, so the texts below do not wait for the portrait to load.
    ShowPortrait(m_character);
    for (const Ref<Nerin::UITextView>& name : m_botNameTextViews)
        name->SetText(Localized(m_characterData->Name));
    m_descriptionTextView->SetText(Localized(m_characterData->Description));

    // Class values count from 1 and the images from 0: class 1 takes image 0, and the zero value
    // gives -1. The signed type keeps that -1 negative, so the range check rejects it.
    const int64_t classIndex = int64_t(m_characterData->CharacterClass) - 1;
    // With three images, class 3 gives index 2 and is shown; class 4 gives index 3, and the icons
    // are hidden.
    const bool hasClassImage = classIndex >= 0 && classIndex < std::ssize(m_characterClassImages);
    for (const Ref<Image>& icon : m_characterClassIcons) {
        if (hasClassImage)
            icon->SetSprite(m_characterClassImages[size_t(classIndex)]);
        // Hiding the icon keeps a class without an image from showing the sprite that was there
        // before.
        icon->GetSceneObject().SetActive(hasClassImage);
    }

    const auto info = m_progressionManager->TryGetProgressionInfo(m_character);
    // Level and experience come last, so a robot without progression info still gets its name,
    // description and class.
    if (!info)
        return;
    if (m_levelTextView)
        m_levelTextView->SetText(std::to_string(info->CurrentLevel));
    if (m_xpBar)
        m_xpBar->Set(float(info->CurrentXP), float(info->NextLevelXPRequirement()), true);
}

// The character is passed by value, which gives the coroutine its own copy to use across the
// await.
Task<> BotDetailsViewController::ShowPortrait(Protos::Common::Character character)
{
    const Ref<Sprite> portrait = co_await m_characterPortraitArchive->GetAsync(character);
    // A failed load leaves the pictures as they are instead of blanking them.
    if (!portrait)
        co_return;
    for (const Ref<Image>& image : m_characterPortraitImages) {
        if (image)
            image->SetSprite(portrait);
    }
}

void BotDetailsViewController::ViewDidLoad()
{
    UIViewController::ViewDidLoad();
    // Starts the load and returns at its first wait; the refresh below does not depend on the
    // model.
    SetupModel();
    // A loadout update for this robot reaches OnSignalFired, which redraws the screen.
    m_loadoutManager->RefreshLoadouts({});
}

Task<> BotDetailsViewController::SetupModel()
{
    const Ref<CharacterModel> prefab = co_await m_uiCharactersArchive->GetAsync(m_character);
    // The view is checked after the await, since it may have gone while the prefab was loading.
    if (!prefab || !m_halvorn)
        co_return;
    m_halvorn->GetSceneObject().SetActive(true);
    ComponentExtensions::ConfigureHalvorn(*this, *m_halvorn, &prefab->GetTransform());
    // On an inactive screen the model is set up but no routine starts. m_characterModel is then
    // left unset, and OnCharacterModelDidTap does nothing.
    if (GetSceneObject().IsActiveInHierarchy())
        StartRoutine(AnimateShownModel());
}

Routine BotDetailsViewController::AnimateShownModel()
{
    // The wait also ends when the view disappears; it would otherwise dereference a null view. The
    // check that follows tells the two endings apart.
    co_await WaitUntil([this] { return !m_halvorn || m_halvorn->GetTargetInstance(); });
    if (!m_halvorn)
        co_return;
    m_characterModel = m_halvorn->GetTargetInstance()->GetComponent<CharacterModel>();
    // Plays the tap animation once as the model's entrance.
    OnCharacterModelDidTap();
}

void BotDetailsViewController::OnCharacterModelDidTap()
{
    // The lookup runs only if there is a model, and it writes the trigger's name into the local;
    // without a name for the Details state no animation plays.
    if (std::string trigger;
        m_characterModel && m_characterModelSettings->TryGetUITriggerName(CharacterModelUIState::Details, trigger))
        m_characterModel->TriggerAnimation(trigger, 0, {});
}

void BotDetailsViewController::OnSetAsBuddyDidTap()
{
    // The button is not touched here: BuddyCharacterDidUpdateSignal brings the change back and
    // hides it.
    m_loadoutManager->SetBuddyCharacter(m_character, {});
}

void BotDetailsViewController::OnChangeBuddyBotDidTap()
{
    // Fixed at the moment of the tap and copied into the filter, which leaves the present buddy
    // out of the picker.
    const Protos::Common::Character buddy = m_loadoutManager->BuddyCharacter().Character;
    Present<CharacterSelectViewController>(
        true,
        {this, [this, buddy](CharacterSelectViewController& picker) {
             // The filter uses nothing but the copied value, so it is not bound to this screen;
             // the handler for the choice is, because it reaches m_loadoutManager.
             picker.Prepare(
                 Unowned([buddy](const ICharacterLoadout& loadout) { return loadout.Character() != buddy; }),
                 {this, [this](Protos::Common::Character chosen) { m_loadoutManager->SetBuddyCharacter(chosen, {}); }},
                 {}, "");
         }});
}

void BotDetailsViewController::ShowCharacterLoadout()
{
    // Copied so that the callback does not read the member. The empty function given to Prepare is
    // what the V2 roster passes when it is not in a raid lobby.
    const Protos::Common::Character character = m_character;
    Present<BotLoadoutViewController_V2>(
        true, {this, [character](BotLoadoutViewController_V2& loadout) { loadout.Prepare(character, {}); }});
}

void BotDetailsViewController::ShowCharacterHeal()
{
    // Presenting may yield no picker, in which case there is nothing to set up.
    const Ref<IItemPickerScreen> picker = Present<IItemPickerScreen>(true);
    if (!picker)
        return;
    picker->OnSelectItem() += {this, &BotDetailsViewController::OnHealItemSelected};
    picker->SetEmptyListTextID(m_itemsEmptyListTextID);
    // Limits the choice to the category that the heal handler is meant to receive.
    picker->SetItemCategoryFilter(ItemCategory::Potion);
}

void BotDetailsViewController::OnHealItemSelected(const std::shared_ptr<IItemInventoryRecord>& record)
{
    // The item is used on the robot of this profile, whether or not it is the buddy.
    m_inventory->UseCharacterItem(record->ItemType(), m_character,
                                  HealPopupCallback(m_effectPopupController, m_character),
                                  ItemUsedLocation::BotDetailsView);
}

void BotDetailsViewController::OnSignalFired(const CharacterLoadoutDidUpdateSignal& signal)
{
    // Updates for other robots arrive here too, and the loadout may be null; neither redraws this
    // profile.
    if (m_characterData && signal.Loadout && signal.Loadout->Character() == m_characterData->Character)
        ConfigureViews();
}

void BotDetailsViewController::OnSignalFired(
    const GameMasterTemplateDidUpdateSignal<IContactGameMasterTemplates>& signal)
{
    // The data is fetched again from the new template because the stored one came from the old
    // set. The buddy button does not depend on it and is left alone.
    m_characterData = signal.Template->GetContactCharacterData(m_character);
    ConfigureBotData();
}

// Reacts to a change of buddy wherever it was made, not just on this screen. The toast appears in
// both cases; if another robot was chosen the profile closes, and if this one was, it stays open
// and loses its button.
void BotDetailsViewController::OnSignalFired(const BuddyCharacterDidUpdateSignal& signal)
{
    m_signalBus->Fire(ShowUIToastSignal{Localized("ID_TOAST_CHANGE_DEFENDER"), UIToastType::Success});
    if (signal.BuddyCharacter.Character != m_character)
        Dismiss();
    else {
        ShowSetAsBuddyButton();
        // The button's disappearance changes the layout, so it is computed again.
        Relayout();
    }
}

void BotDetailsViewController::ViewWillUnload()
{
    UIViewController::ViewWillUnload();
    // Runs after the base class has finished its own unloading, so that assets released there can
    // be dropped as well.
    Assets::UnloadUnused();
}

} // namespace Tavro
