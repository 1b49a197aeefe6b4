/*
 * Shows one newly unlocked robot and returns control to whoever opened the screen. Prepare must
 * run before ConfigureViews, which reads the robot stored there. The taps lead to the profile
 * screen or to the loadout manager, and the buddy signal then decides whether the buddy button is
 * still offered. Dismiss passes the stored completion an empty reward on the way out.
 */
#include "characters/screens/BotUnlockViewController.h"

#include "characters/api/loadout/ICharacterLoadoutManager.h"
#include "characters/screens/BotDetailsViewController.h"
#include "core/localization/StringExtensions.h"
#include "engine/reflect/TypeBuilder.h"
#include "missions/api/narrative/IContactGameMasterTemplates.h"
#include "robots/art/CharacterHalvorn.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"

namespace Tavro {

void BotUnlockViewController::Describe(TypeBuilder<BotUnlockViewController>& type)
{
    using Self = BotUnlockViewController;
    // Both buttons are optional, which is why each use of them below checks for null first.
    type.Field<&Self::m_openProfileButton>(Optional)
        .Field<&Self::m_setBuddyBotButton>(Optional)
        .Field<&Self::m_characterHalvorn>()
        .Field<&Self::m_nameTextView>()
        .Field<&Self::m_descriptionTextView>()
        .Inject(&Self::m_loadoutManager)
        .Inject(&Self::m_contactTemplates);
}

void BotUnlockViewController::Prepare(Protos::Common::Character character, LevelUpCompletion onFinishedCallback)
{
    m_character = character;
    m_onFinishedAction = std::move(onFinishedCallback);
}

void BotUnlockViewController::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    if (m_openProfileButton)
        m_openProfileButton->OnTap() += {this, &BotUnlockViewController::OnOpenProfileTapped};
    if (m_setBuddyBotButton)
        m_setBuddyBotButton->OnTap() += {this, &BotUnlockViewController::OnSetBuddyTapped};
}

// Mirrors ViewWillLoad: the handlers bound to this screen come off the buttons before the base
// class unloads, so no tap reaches a screen that is going away and a reload does not bind them
// twice.
void BotUnlockViewController::ViewWillUnload()
{
    if (m_openProfileButton)
        m_openProfileButton->OnTap().RemoveAllOf(*this);
    if (m_setBuddyBotButton)
        m_setBuddyBotButton->OnTap().RemoveAllOf(*this);
    UIViewController::ViewWillUnload();
}

void BotUnlockViewController::ConfigureViews()
{
    m_characterHalvorn->Configure(m_character, CharacterModelUIState::Unlock);
    // The model is posed before this lookup, so a robot without contact data still appears; its
    // name and description texts are then left as they were.
    if (const ContactCharacterData* data = m_contactTemplates->TryGetContactCharacterData(m_character)) {
        m_nameTextView->SetText(Localized(data->Name));
        m_descriptionTextView->SetText(Localized(data->Description));
    }
}

void BotUnlockViewController::OnOpenProfileTapped()
{
    // A local copy lets the lambda capture the value, so the profile gets this robot whatever
    // m_character holds when the lambda runs.
    const Protos::Common::Character character = m_character;
    Present<BotDetailsViewController>(
        true, {this, [character](BotDetailsViewController& details) { details.Prepare(character, false); }});
}

void BotUnlockViewController::OnSetBuddyTapped()
{
    // Nothing on the screen changes here; OnSignalFired switches the button when the buddy update
    // arrives.
    m_loadoutManager->SetBuddyCharacter(m_character, {});
}

void BotUnlockViewController::OnSignalFired(const BuddyCharacterDidUpdateSignal& signal)
{
    const bool isBuddy = signal.BuddyCharacter.Character == m_character;
    if (m_setBuddyBotButton)
        m_setBuddyBotButton->GetSceneObject().SetActive(!isBuddy);
    if (!isBuddy)
        Dismiss();
}

void BotUnlockViewController::Dismiss()
{
    // The exchange empties the member before the call, so a second Dismiss, even one made from
    // inside the callback, finds nothing to run. The completion is called at most once for each
    // Prepare.
    if (const LevelUpCompletion onFinished = std::exchange(m_onFinishedAction, {}))
        onFinished(LootBoxRewardType::None, std::nullopt, std::nullopt);
    UIViewController::Dismiss();
}

} // namespace Tavro
