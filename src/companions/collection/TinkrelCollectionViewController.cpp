/*
 * Shows a collected companion's name and card description and lets the player name it, keep it or
 * recycle it. Prepare sets the kind first; the information then stays hidden until the intro
 * sequence's signal arrives. That signal starts a chain of lookups for the description: the
 * player's own cards, then the server's card for the kind, then the local templates. A choice or
 * the collect button ends in Finish, which reports the result on the signal bus and closes the
 * screen.
 */
#include "companions/collection/TinkrelCollectionViewController.h"

#include "combat/api/core/CombatCardData.h"
#include "combat/api/core/ICombatGameMasterTemplates.h"
#include "companions/api/ITinkrelGameMasterTemplates.h"
#include "companions/api/ITinkrelSettings.h"
#include "companions/api/TinkrelCombatCardDetails.h"
#include "companions/api/TinkrelInventoryRecord.h"
#include "companions/api/TinkrelTemplate.h"
#include "companions/stringtemplates/DynamicStringTemplateResults.h"
#include "core/api/stringtemplates/IDynamicStringTemplateManager.h"
#include "core/localization/StringExtensions.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "inventory/api/IInventory.h"
#include "signals/SignalBus.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"
#include "ui/modals/InputViewController.h"

namespace Tavro {

namespace {

using Self = TinkrelCollectionViewController;
using PreviewState = ChoiceInterfaceView::PreviewState;
using Option = ChoiceInterfaceView::Option;

constexpr float BACKGROUND_FADE_SECONDS = 0.2f;

} // namespace

void TinkrelCollectionViewController::Describe(TypeBuilder<TinkrelCollectionViewController>& type)
{
    // Fields marked Optional may be unset, which is why the flavour text and the nickname button
    // are tested before use; the other fields are used without a test.
    type.Field<&Self::m_rootTinkrelInformation>()
        .Field<&Self::m_backgroundView>()
        .Field<&Self::m_tinkrelNameText>()
        .Field<&Self::m_tinkrelDescriptionText>()
        .Field<&Self::m_tinkrelFlavorText>(Optional)
        .Field<&Self::m_previewText>()
        .Field<&Self::m_choiceView>()
        .Field<&Self::m_collectButton>()
        .Field<&Self::m_nicknameButton>(Optional)
        .Field<&Self::m_keepStringFormatterId>()
        .Field<&Self::m_recycleStringFormatterId>()
        .Inject(&Self::m_tinkrelTemplates)
        .Inject(&Self::m_dynamicStringTemplateManager)
        .Inject(&Self::m_combatTemplates)
        .Inject(&Self::m_inventory)
        .Inject(&Self::m_tinkrelSettings)
        .Method<&Self::CollectDidTap>()
        .Method<&Self::NicknameDidTap>();
}

void TinkrelCollectionViewController::Prepare(Protos::Tinkrel::TinkrelV3Type tinkrelType)
{
    m_tinkrelType = tinkrelType;
    // An unknown kind leaves the name empty instead of failing. The nickname flag is cleared as
    // well, so that the new name is treated as a text key again.
    const TinkrelTemplate* tinkrel = m_tinkrelTemplates->TryGetTinkrel(tinkrelType);
    m_tinkrelName = tinkrel ? tinkrel->Name : "";
    m_nicknameGiven = false;
}

void TinkrelCollectionViewController::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    m_choiceView->OnPreviewStateChanged += {this, &Self::OnPreviewStateChanged};
    m_choiceView->OnOptionChosen += {this, &Self::OnOptionChosen};
    m_collectButton->OnTap() += {this, &Self::CollectDidTap};
    if (m_nicknameButton)
        m_nicknameButton->OnTap() += {this, &Self::NicknameDidTap};
}

// Undoes the subscriptions of ViewWillLoad one for one, so that a later load does not subscribe
// twice and no event reaches an unloaded screen.
void TinkrelCollectionViewController::ViewWillUnload()
{
    UIViewController::ViewWillUnload();
    m_choiceView->OnPreviewStateChanged.RemoveAllOf(*this);
    m_choiceView->OnOptionChosen.RemoveAllOf(*this);
    m_collectButton->OnTap().RemoveAllOf(*this);
    if (m_nicknameButton)
        m_nicknameButton->OnTap().RemoveAllOf(*this);
}

void TinkrelCollectionViewController::ConfigureViews()
{
    // Both views stay hidden until ShowInformation, which runs after the intro signal and the card
    // lookups it starts.
    m_rootTinkrelInformation->GetSceneObject().SetActive(false);
    m_backgroundView->GetSceneObject().SetActive(false);
}

void TinkrelCollectionViewController::OnSignalFired(const TinkrelCollectionIntroSequenceDidFinishSignal& /*signal*/)
{
    m_dynamicStringTemplateManager->GetInventoryTinkrelCombatCardDetails({this, &Self::OnOwnedCardDetails});
}

void TinkrelCollectionViewController::OnOwnedCardDetails(const TinkrelCards& details)
{
    // An entry without display data counts as missing, so the lookup moves on to the kind's card.
    if (const TinkrelCombatCardDetails* card = details.TryGet(m_tinkrelType); card && card->CombatCard.Display) {
        m_tinkrelDescriptionText->SetText(card->CombatCard.Display->BehaviorDescription());
        ShowInformation();
        return;
    }
    // A companion new to the player is not in the bag yet, and its card's template has only the text id of its
    // description: the server fills that kind's numbers too.
    m_dynamicStringTemplateManager->GetTinkrelCombatCardDetails(m_tinkrelType, {this, &Self::OnKindCardDetails});
}

// Handles the second lookup. A missing result, a failed one and one without this kind all end as a
// null card, and the information is shown in each case, with or without a description.
void TinkrelCollectionViewController::OnKindCardDetails(const std::optional<GetTinkrelCombatCardDetailsResult>& result)
{
    const TinkrelCombatCardDetails* card =
        result && result->DidSucceed() ? result->TinkrelCombatCardDetails.TryGet(m_tinkrelType) : nullptr;
    const bool described = card && card->CombatCard.Display;
    if (described)
        m_tinkrelDescriptionText->SetText(card->CombatCard.Display->BehaviorDescription());
    // The templates supply the description just when the server gave none; the flavour text is
    // looked up either way.
    ShowLevelEntry(!described);
    ShowInformation();
}

void TinkrelCollectionViewController::ShowInformation()
{
    m_tinkrelNameText->SetText(DisplayName());
    m_rootTinkrelInformation->GetSceneObject().SetActive(true);
    // The layout is redone after the texts are set and their root is active, so that it measures
    // the final content.
    Relayout();
    m_backgroundView->GetSceneObject().SetActive(true);
    // The background is made fully transparent before the fade, otherwise it would appear at once
    // at its old opacity.
    m_backgroundView->SetOpacity(0);
    m_backgroundView->FadeIn(BACKGROUND_FADE_SECONDS);
}

void TinkrelCollectionViewController::ShowLevelEntry(bool describeCard)
{
    // Needs the player's own record, as the level decides which entry is read. Without one there
    // is neither flavour text nor a template description, and an error is logged just when the
    // description was wanted.
    const std::optional<TinkrelV3RecordTemplate> data = m_inventory->GetTinkrelV3RecordTemplateData(m_tinkrelType);
    if (!data) {
        if (describeCard)
            LogError("Unable to retrive tinkrel combat card description for {0}", Localized(m_tinkrelName));
        return;
    }
    // A level the template does not list has no card either.
    const auto* level = data->Template.GetLevel(data->Record.Level - 1);
    if (describeCard) {
        const CombatCardData* card = level ? m_combatTemplates->TryGetCard(level->CombatCardTemplateId) : nullptr;
        if (!card) {
            LogError("Unable to retrive dynamic string for tinkrel combat card description: {0}",
                     Localized(m_tinkrelName));
            return;
        }
        // This text comes straight from the local card template, without the numbers that the
        // server fills in.
        m_tinkrelDescriptionText->SetText(card->Display.BehaviorDescription());
    }
    if (level && m_tinkrelFlavorText)
        m_tinkrelFlavorText->SetText(Localized(level->DescriptionStringTemplateId));
}

// The name as shown. m_tinkrelName holds a text key until a nickname replaces it; a nickname is
// the player's own text and must not be looked up as a key.
std::string TinkrelCollectionViewController::DisplayName() const
{
    return m_nicknameGiven ? m_tinkrelName : Localized(m_tinkrelName);
}

// Names the outcome of the side being leaned towards: right keeps, left recycles. This must match
// OnOptionChosen, or the text would promise the opposite of what happens. Other states clear the
// text.
void TinkrelCollectionViewController::OnPreviewStateChanged(PreviewState state, PreviewState /*previous*/)
{
    switch (state) {
    case PreviewState::RightPreview:
        m_previewText->SetText(Localized(m_keepStringFormatterId, {DisplayName()}));
        return;
    case PreviewState::LeftPreview:
        m_previewText->SetText(Localized(m_recycleStringFormatterId, {DisplayName()}));
        return;
    default:
        m_previewText->SetText("");
    }
}

void TinkrelCollectionViewController::OnOptionChosen(Option option)
{
    if (option == Option::Right)
        Finish(true);
    else if (option == Option::Left)
        Finish(false);
}

void TinkrelCollectionViewController::Finish(bool didKeep)
{
    // The signal carries the choice to its listeners before the screen starts to close.
    m_signalBus->Fire(TinkrelCollectionDidFinishSignal{.DidKeep = didKeep});
    Dismiss(true);
}

void TinkrelCollectionViewController::NicknameDidTap()
{
    const TinkrelNicknameOptions options = m_tinkrelSettings->NicknameOptions();
    const TinkrelTemplate* tinkrel = m_tinkrelTemplates->TryGetTinkrel(m_tinkrelType);
    // The field starts with the name now shown, while the placeholder stays the kind's own name.
    // After a nickname "Bolt" the field holds "Bolt" and the placeholder is unchanged.
    InputViewController::InputConfiguration configuration{.Title = Localized("ID_MODAL_TITLE_TINKREL_NICKNAME_CHANGE"),
                                                          .Placeholder = tinkrel ? Localized(tinkrel->Name) : "",
                                                          .Text = DisplayName(),
                                                          .ContentType = options.ContentType,
                                                          .ConfirmText = Localized("ID_BUTTON_TINKREL_NICKNAME_CHANGE"),
                                                          .CharacterLimit = options.MaxLength,
                                                          .Description = Localized(options.DescriptionStringID),
                                                          .OnConfirm = {this, &Self::NicknameDidConfirm}};
    // The configuration is captured by value, so it does not depend on this method's locals when
    // the modal is prepared.
    Present<InputViewController>(true,
                                 {this, [configuration](InputViewController& modal) { modal.Prepare(configuration); }});
}

/// A companion from a geode is known by its kind alone, which the server keeps no nickname for: the name given
/// is the one this screen shows.
void TinkrelCollectionViewController::NicknameDidConfirm(const std::string& nickname)
{
    // Confirming an empty field keeps the current name.
    if (nickname.empty())
        return;
    m_tinkrelName = nickname;
    // Set together with the name, since DisplayName would otherwise try to localise the player's
    // text.
    m_nicknameGiven = true;
    m_tinkrelNameText->SetText(DisplayName());
}

} // namespace Tavro
