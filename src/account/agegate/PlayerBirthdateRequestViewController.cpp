/*
 * Shows a text field with a character counter beside an animated character, and passes the
 * player's confirmation to the player manager. ConfigureViews starts loading the character without
 * waiting for it; SetupModel hands the prefab to the view and TakeShownModel picks up the instance
 * that appears. The outcome of a birthdate change arrives as a signal, and both outcomes play the
 * emote animation. Only success also fires the narrative signal.
 */
#include "account/agegate/PlayerBirthdateRequestViewController.h"

#include "account/api/player/IPlayerManager.h"
#include "characters/api/models/ICharacterModelSettings.h"
#include "core/api/rpc/ServerTime.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/widgets/TextField.h"
#include "missions/api/NarrativeSignals.h"
#include "missions/api/narrative/NarrativeStoryCommand.h"
#include "protocol/common/Character.h"
#include "robots/art/CharacterPrefabArchives.h"
#include "robots/models/CharacterModel.h"
#include "signals/PlayerSignals.h"
#include "signals/SignalBus.h"
#include "ui/api/util/ComponentExtensions.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"
#include "ui/kit/halvorn/Halvorn.h"

namespace Tavro {

void PlayerBirthdateRequestViewController::Describe(TypeBuilder<PlayerBirthdateRequestViewController>& type)
{
    using Self = PlayerBirthdateRequestViewController;
    // Nothing in this class subscribes OnChangeBirthdateDidConfirm to the button; it is registered
    // here so that content can bind it.
    type.Field<&Self::m_halvorn>()
        .Field<&Self::m_inputField>()
        .Field<&Self::m_characterLimitTextView>()
        .Field<&Self::m_descriptionTextView>()
        .Field<&Self::m_birthdateConfirmButton>()
        .Field<&Self::m_dismissButton>()
        .Inject(&Self::m_uiCharactersArchive)
        .Inject(&Self::m_characterModelSettings)
        .Inject(&Self::m_playerManager)
        .Method<&Self::OnChangeBirthdateDidConfirm>();
}

std::string PlayerBirthdateRequestViewController::ShortDate()
{
    return ServerTime::UTCNow().ToString("d");
}

void PlayerBirthdateRequestViewController::ConfigureViews()
{
    SetupModel();
    m_inputField->ValueChanged += {this, &PlayerBirthdateRequestViewController::UpdateCharacterLimit};
    // Writes the counter for the text already in the field, before the first change is reported.
    UpdateCharacterLimit(m_inputField->GetText());
    m_descriptionTextView->SetText(DESCRIPTION);
}

void PlayerBirthdateRequestViewController::UpdateCharacterLimit(const std::string& input)
{
    // The short date lends only its length: three characters typed against a ten-character date
    // read 3/10. The counter informs and does not cut the input.
    m_characterLimitTextView->SetText(Text::Format("{0}/{1}", Text::Length(input), Text::Length(ShortDate())));
}

Task<> PlayerBirthdateRequestViewController::SetupModel()
{
    const Ref<CharacterModel> prefab =
        co_await m_uiCharactersArchive->GetAsync(Protos::Common::Character::CHARACTER_BRENNIC);
    // Tested after the await, because the load may bring no prefab and the view may be gone by
    // then.
    if (!prefab || !m_halvorn)
        co_return;
    ComponentExtensions::ConfigureHalvorn(*this, *m_halvorn, &prefab->GetTransform());
    // If the screen is not active when the load ends, no routine starts, m_characterModel stays
    // empty and FireTrigger does nothing.
    if (GetSceneObject().IsActiveInHierarchy())
        StartRoutine(TakeShownModel());
}

Routine PlayerBirthdateRequestViewController::TakeShownModel()
{
    // The wait also ends when the view goes away, otherwise it would read through a null
    // reference; the next test tells the two cases apart.
    co_await WaitUntil([this] { return !m_halvorn || m_halvorn->GetTargetInstance(); });
    if (!m_halvorn)
        co_return;
    // Animations must go to the instance on screen, not to the prefab that SetupModel loaded.
    m_characterModel = m_halvorn->GetTargetInstance()->GetComponent<CharacterModel>();
    m_characterModelSettings->TryGetUITriggerName(CharacterModelUIState::Details, m_triggerDetails);
    m_characterModelSettings->TryGetUITriggerName(CharacterModelUIState::Emote, m_triggerEmote);
    FireTrigger(m_triggerDetails);
}

void PlayerBirthdateRequestViewController::FireTrigger(const std::string& trigger) const
{
    // A signal can arrive before the model is ready, so a missing model or an empty trigger name
    // is passed over.
    if (m_characterModel && !trigger.empty())
        m_characterModel->TriggerAnimation(trigger);
}

void PlayerBirthdateRequestViewController::OnChangeBirthdateDidConfirm()
{
    if (m_inputField->GetText().empty())
        return;
    // The server's current time goes out in place of the typed text.
    m_playerManager->SetBirthdate(ServerTime::UTCNow(), {});
}

void PlayerBirthdateRequestViewController::OnSignalFired(const BirthdateDidChangeSignal&)
{
    FireTrigger(m_triggerEmote);
    m_signalBus->Fire(NarrativeActionWasTakenSignal{.NarrativeCommand = NarrativeStoryCommandArgument::EnterBirthday});
}

void PlayerBirthdateRequestViewController::OnSignalFired(const BirthdateChangeDidFailSignal&)
{
    // Same animation as on success, but without the narrative signal, so the birthday step is not
    // reported as taken.
    FireTrigger(m_triggerEmote);
}

void PlayerBirthdateRequestViewController::SetConfirmButtonActive(bool isActive)
{
    m_birthdateConfirmButton->GetSceneObject().SetActive(isActive);
    m_birthdateConfirmButton->SetInteractable(isActive);
}

void PlayerBirthdateRequestViewController::SetDismissButtonActive(bool isActive)
{
    m_dismissButton->GetSceneObject().SetActive(isActive);
}

void PlayerBirthdateRequestViewController::BackDismiss()
{
    // Back follows the dismiss button: after SetDismissButtonActive(false) the back action is
    // ignored, so the player cannot leave that way.
    if (m_dismissButton->GetSceneObject().IsActiveSelf())
        UIViewController::BackDismiss();
}

void PlayerBirthdateRequestViewController::ViewWillUnload()
{
    // The listeners that code added; what content bound stays with the template.
    m_inputField->ValueChanged.Clear();
    UIViewController::ViewWillUnload();
}

} // namespace Tavro
