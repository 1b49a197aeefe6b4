/*
 * Lets the player enter or change a full name in a modal, and shows the current one in a settings
 * row. The row instantiates the modal, initializes it and then opens it; the modal cleans the text
 * as it is typed, sends it to the account settings service and reports an accepted name back
 * through a callback before it closes. The close-complete callback then destroys the instance,
 * which frees the row to open another. A line naming contacts is part of the modal and hides
 * itself when there are none.
 */
#include "platform/social/screens/widgets/FullNameInput.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/TextField.h"
#include "foundation/logging/Log.h"
#include "platform/social/core/AccountServices.h"
#include "platform/social/core/SocialUtil.h"
#include "platform/social/screens/DynamicHeightController.h"
#include "platform/social/screens/InputEventService.h"
#include "platform/social/screens/LocalizedText.h"
#include "platform/social/screens/Modals.h"
#include "ui/kit/UITextView.h"

#include <unicode/unistr.h>

namespace Veltrix::Platform::CrossGameSocial {

namespace {

using SetResult = Protos::SetAccountSettingsOutProto_Result;

/// The first `units` UTF-16 units of a text, never splitting a character.
std::string FirstUnits(const std::string& text, int32_t units)
{
    // Lengths are counted in UTF-16 units and not in UTF-8 bytes: an "é" is two bytes but one
    // unit, so accented names aren't cut short.
    const icu::UnicodeString unicode =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), int32_t(text.size())));
    if (unicode.length() <= units)
        return text;
    // A lead surrogate as the last kept unit would lose its trail. With units 3 and a text of "ab"
    // plus a character of two units, unicode[2] is a lead, end drops to 2 and "ab" is kept.
    int32_t end = units;
    if (end > 0 && U16_IS_LEAD(unicode[end - 1]))
        --end;
    std::string kept;
    icu::UnicodeString(unicode, 0, end).toUTF8String(kept);
    return kept;
}

} // namespace

void FriendReferenceWidget::Describe(TypeBuilder<FriendReferenceWidget>& type)
{
    type.Field<&FriendReferenceWidget::m_connectText>("connectText")
        .Field<&FriendReferenceWidget::m_dynamicHeightController>(Optional);
}

void FriendReferenceWidget::Initialize(const ServiceLocator& serviceLocator,
                                       const std::vector<std::string>& truncatedFriendNames)
{
    InitializeText(serviceLocator, truncatedFriendNames);
}

void FriendReferenceWidget::InitializeText(const ServiceLocator& serviceLocator, const std::vector<std::string>& names)
{
    if (names.empty()) {
        GetSceneObject().SetActive(false);
        return;
    }
    switch (names.size()) {
    case 1:
        m_connectText->InitializeWithKey(serviceLocator, OneContactReferenceKey, {names[0]});
        break;
    case 2:
        m_connectText->InitializeWithKey(serviceLocator, TwoContactReferenceKey, {names[0], names[1]});
        break;
    case 3:
        m_connectText->InitializeWithKey(serviceLocator, ThreeContactReferenceKey, {names[0], names[1], names[2]});
        break;
    // From four names on, two are spelled out and the rest are counted: five names give the first
    // two and the number 3.
    default:
        m_connectText->InitializeWithKey(serviceLocator, MultipleContactReferenceKey,
                                         {names[0], names[1], int(names.size()) - 2});
    }
    // The sentence differs in length with the names, so the height is worked out again; the
    // controller is optional, hence the test.
    if (m_dynamicHeightController)
        m_dynamicHeightController->Rebuild();
}

void FullNameInputGuiController::Describe(TypeBuilder<FullNameInputGuiController>& type)
{
    using Self = FullNameInputGuiController;
    // OnSubmit and Cancel are registered by name because nothing in the code here binds them to a
    // button. The length is optional, so its default of 50 stands when none is given.
    type.Field<&Self::m_titleText>()
        .Field<&Self::m_descriptionText>()
        .Field<&Self::m_placeholderText>()
        .Field<&Self::m_confirmButtonText>()
        .Field<&Self::m_declineButtonText>()
        .Field<&Self::m_friendReferenceWidget>()
        .Field<&Self::m_nameInputField>()
        .Field<&Self::m_dynamicHeightController>()
        .Field<&Self::m_submitButton>()
        .Field<&Self::m_maxNameLength>(Optional)
        .Method<&Self::OnSubmit>()
        .Method<&Self::Cancel>();
}

void FullNameInputGuiController::Initialize(const ServiceLocator& serviceLocator, bool inSettings,
                                            Callback<> onCloseComplete,
                                            Callback<void(const std::string&)> onSetFullName, Callback<> onCancel,
                                            const std::vector<std::string>& contactNames)
{
    // The namespace is needed: inside this class the bare name InputEventService is the inherited
    // member that OnSubmit calls through.
    GuiController::Initialize(serviceLocator.TryGet<CrossGameSocial::InputEventService>());
    // Going back runs Cancel, so onCancel is told in that case too.
    SetBackButtonResponse(BackButtonResponse::Action, {this, &FullNameInputGuiController::Cancel});
    // Added to the event, while the other callbacks replace what was there; a second Initialize on
    // the same instance would keep both handlers.
    OnCloseComplete += std::move(onCloseComplete);
    m_onCancel = std::move(onCancel);
    m_onSetFullName = std::move(onSetFullName);
    m_errorControllerManager = serviceLocator.TryGet<ErrorControllerManager>();
    m_accountSettingsService = serviceLocator.TryGet<IAccountSettingsService>();

    m_titleText->Initialize(serviceLocator);
    m_descriptionText->InitializeWithKey(serviceLocator,
                                         inSettings ? DescriptionInSettingsKey : DescriptionInAbiImportKey);
    m_placeholderText->Initialize(serviceLocator);
    m_confirmButtonText->Initialize(serviceLocator);
    m_declineButtonText->Initialize(serviceLocator);

    // The contact line may hide itself here, so the modal's own height is rebuilt after it.
    m_friendReferenceWidget->InitializeText(serviceLocator, contactNames);
    m_dynamicHeightController->Rebuild();

    // Cleared first so that repeated setup doesn't run the filter twice for one change.
    m_nameInputField->ValueChanged.Clear();
    m_nameInputField->ValueChanged += {this, &FullNameInputGuiController::RemoveEmojiAndSetDoneButton};
    // No change event has come yet, so the button is set from the text the field already holds.
    m_submitButton->SetInteractable(IsValidName(StringExt::FilterOutEmojis(m_nameInputField->GetText())));
}

void FullNameInputGuiController::RemoveEmojiAndSetDoneButton(const std::string& text)
{
    // Emoji go first and the cut comes second, so removed emoji don't use up the allowed length.
    const std::string kept = FirstUnits(StringExt::FilterOutEmojis(text), m_maxNameLength);
    // Written back only when something was removed. The silent setter matters because this method
    // is itself a listener of the field.
    if (kept != m_nameInputField->GetText())
        m_nameInputField->SetTextSilently(kept);
    m_submitButton->SetInteractable(IsValidName(kept));
}

void FullNameInputGuiController::OnSubmit()
{
    // The field is read and filtered again; a text of emoji alone becomes empty and returns before
    // input is switched off.
    const std::string name = StringExt::FilterOutEmojis(m_nameInputField->GetText());
    if (!IsValidName(name))
        return;
    // Off while the request runs, so a second tap can't send the name again; OnCompleted switches
    // it back on.
    InputEventService->EnableInputEvents(false);
    m_accountSettingsService->SetAccountSettings(std::nullopt, std::nullopt, std::nullopt, std::nullopt, name)
        .OnSucceeded({this,
                      [this, name](const Protos::SetAccountSettingsOutProto& reply) {
                          // A request that succeeds may still carry a refusal, so the result is
                          // checked as well. Only SUCCESS closes the modal; otherwise it stays
                          // open with the text in place for another try.
                          if (reply.Result == SetResult::SUCCESS) {
                              if (m_onSetFullName)
                                  m_onSetFullName(name);
                              Close();
                          } else {
                              m_errorControllerManager->Show(reply.Result == SetResult::ERROR_INAPPROPRIATE_NAME
                                                                 ? InappropriateFullNameErrorKey
                                                                 : SetFullNameGenericErrorKey,
                                                             false);
                          }
                      }})
        .OnFailed(
            {this,
             [this](const Promises::Failure&) { m_errorControllerManager->Show(SetFullNameGenericErrorKey, false); }})
        .OnCompleted({this, [this] { InputEventService->EnableInputEvents(true); }})
        .Dispose();
}

void FullNameInputGuiController::Cancel()
{
    if (m_onCancel)
        m_onCancel();
    Close();
}

void ChangeFullNameSettingWidget::Describe(TypeBuilder<ChangeFullNameSettingWidget>& type)
{
    type.Field<&ChangeFullNameSettingWidget::m_fullNameInputGuiPrefab>()
        .Field<&ChangeFullNameSettingWidget::m_title>()
        .Field<&ChangeFullNameSettingWidget::m_changeNameButtonText>()
        .Field<&ChangeFullNameSettingWidget::m_changeNameDescription>()
        .Field<&ChangeFullNameSettingWidget::m_nameText>()
        .Method<&ChangeFullNameSettingWidget::OpenFullNameInputModal>();
}

void ChangeFullNameSettingWidget::Initialize(const ServiceLocator& serviceLocator, Ref<Transform> modalParent,
                                             const std::string& currentName)
{
    if (currentName.empty())
        Debugging::Assert::Fail("Change name setting should not show if the user has not set a name.");
    // The locator and the parent are kept because the modal is created later, on demand.
    m_serviceLocator = serviceLocator;
    m_modalParent = std::move(modalParent);
    m_title->Initialize(serviceLocator);
    m_changeNameButtonText->Initialize(serviceLocator);
    m_changeNameDescription->Initialize(serviceLocator);
    m_nameText->SetText(currentName);
}

void ChangeFullNameSettingWidget::OpenFullNameInputModal()
{
    if (m_fullNameInputInstance) {
        Debugging::Assert::Fail("The full name input is open already.");
        return;
    }
    m_fullNameInputInstance = Instantiate(m_fullNameInputGuiPrefab, m_modalParent);
    // The modal gets the settings description, no cancel callback, which Cancel tolerates, and no
    // contacts, which hides the contact line. An accepted name goes straight into the row's text.
    m_fullNameInputInstance->Initialize(m_serviceLocator, true,
                                        {this, &ChangeFullNameSettingWidget::DestroyFullNameInput},
                                        {this, [this](const std::string& name) { m_nameText->SetText(name); }}, {}, {});
    m_fullNameInputInstance->Open();
}

void ChangeFullNameSettingWidget::DestroyFullNameInput()
{
    if (m_fullNameInputInstance)
        Destroy(&m_fullNameInputInstance->GetSceneObject());
    // Cleared so that the guard in OpenFullNameInputModal lets the next opening through.
    m_fullNameInputInstance = nullptr;
}

} // namespace Veltrix::Platform::CrossGameSocial
