/*
 * Shows the account's consent toggles and name entry, and lets a toggle change only once the
 * server has accepted it. PlayerSettingsWidget::Initialize waits for the completed tutorials and
 * the account settings, then fills the rows from m_settings and hides those that do not apply. A
 * tap goes from ToggleSettingWidget::Toggle through the stored callback to Flip, which puts the
 * toggle back, sends that one consent and, on success, updates m_settings and the toggle together.
 * Flip relies on the services and settings that Initialize obtained.
 */
#include "platform/social/screens/widgets/PrivacySettings.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/draw/Drawable.h"
#include "engine/ui/widgets/Toggle.h"
#include "foundation/promises/PromiseUtil.h"
#include "platform/social/core/ClientSettings.h"
#include "platform/social/core/IClientSettingsService.h"
#include "platform/social/onboarding/OnboardingServices.h"
#include "platform/social/screens/DynamicHeightController.h"
#include "platform/social/screens/Indicators.h"
#include "platform/social/screens/InputEventService.h"
#include "platform/social/screens/LocalizedText.h"
#include "platform/social/screens/Modals.h"
#include "platform/social/screens/widgets/FullNameInput.h"

#include <algorithm>

namespace Veltrix::Platform::CrossGameSocial {

void ToggleSettingWidget::Describe(TypeBuilder<ToggleSettingWidget>& type)
{
    type.Field<&ToggleSettingWidget::m_settingDescription>()
        .Field<&ToggleSettingWidget::m_toggle>()
        .Field<&ToggleSettingWidget::m_checkmark>(Optional)
        .Field<&ToggleSettingWidget::m_toggleBackground>(Optional)
        .Field<&ToggleSettingWidget::m_offColor>(Optional)
        .Field<&ToggleSettingWidget::m_onColor>(Optional)
        .Method<&ToggleSettingWidget::Toggle>();
}

void ToggleSettingWidget::Initialize(const ServiceLocator& serviceLocator, bool isEnabled,
                                     Callback<void(bool)> onToggle)
{
    m_settingDescription->Initialize(serviceLocator);
    SetEnabled(isEnabled);
    m_onToggle = std::move(onToggle);
}

void ToggleSettingWidget::SetEnabled(bool isEnabled)
{
    // Set without notifying, because a notification could come back through Toggle to Flip, which
    // itself calls SetEnabled, and so start another request.
    UiExt::SetValueWithoutInvokingOnValueChange(*m_toggle, isEnabled);
    const Color color = isEnabled ? m_onColor : m_offColor;
    if (m_toggleBackground)
        m_toggleBackground->SetColor(color);
    if (m_checkmark)
        m_checkmark->SetColor(color);
}

void ToggleSettingWidget::Toggle(bool value)
{
    if (m_onToggle)
        m_onToggle(value);
}

bool ToggleSettingWidget::IsOn() const
{
    return m_toggle->IsOn();
}

void PlayerSettingsWidget::Describe(TypeBuilder<PlayerSettingsWidget>& type)
{
    type.Field<&PlayerSettingsWidget::m_title>()
        .Field<&PlayerSettingsWidget::m_lastPlayedSetting>()
        .Field<&PlayerSettingsWidget::m_codeNameSetting>()
        .Field<&PlayerSettingsWidget::m_abiVisibilitySetting>()
        .Field<&PlayerSettingsWidget::m_changeNameWidget>()
        .Field<&PlayerSettingsWidget::m_toggleSettingsDynamicHeightController>();
}

Promises::Future<> PlayerSettingsWidget::Initialize(const ServiceLocator& serviceLocator, Ref<Transform> modalParent)
{
    m_serviceLocator = serviceLocator;
    m_modalParent = std::move(modalParent);
    m_title->Initialize(serviceLocator);
    m_inputEventService = serviceLocator.TryGet<CrossGameSocial::InputEventService>();
    m_errorControllerManager = serviceLocator.TryGet<ErrorControllerManager>();
    m_accountSettingsService = serviceLocator.TryGet<IAccountSettingsService>();
    const Ref<IClientSettingsService> clientSettingsService = serviceLocator.TryGet<IClientSettingsService>();
    const Ref<IOnboardingService> onboarding = serviceLocator.TryGet<IOnboardingService>();
    // With nothing cached, the defaults of ClientSettings decide which rows can appear.
    const ClientSettings settings = clientSettingsService->CachedClientSettings().value_or(ClientSettings());

    Promises::Future<> result;
    const auto promise = Promises::Promise<>::Create(result);
    const auto tutorials = onboarding->GetCompletedTutorials();
    const auto account = m_accountSettingsService->GetAccountSettings();
    // Both requests are already under way, so neither waits for the other. The rows need both
    // answers: if one fails, none of them is filled.
    Promises::PromiseUtil::WhenAll({tutorials, account})
        .OnSucceeded(
            {this,
             [this, settings, tutorials, account, promise] {
                 m_settings = account.SucceededValue();
                 const std::vector<TutorialType> completed = tutorials.SucceededValue();
                 const bool abiEnabled = std::ranges::find(settings.DisabledFeatures, FeatureType::ADDRESS_BOOK_IMPORT)
                                         == settings.DisabledFeatures.end();

                 m_lastPlayedSetting->Initialize(m_serviceLocator, KnownValue(Consent::LastPlayed),
                                                 {this, &PlayerSettingsWidget::ToggleLastPlayed});
                 // A hidden row is not initialized, so it gets no callback. The same holds for the
                 // discoverability row and the name entry below.
                 m_codeNameSetting->GetSceneObject().SetActive(settings.IsCodeNameSettingEnabled);
                 if (settings.IsCodeNameSettingEnabled)
                     m_codeNameSetting->Initialize(m_serviceLocator, KnownValue(Consent::CodeName),
                                                   {this, &PlayerSettingsWidget::ToggleShowCodeName});
                 // Two conditions must hold: the feature is not disabled, and the player has
                 // completed the discoverability tutorial. With the feature on but the tutorial
                 // not done, the row stays hidden.
                 const bool discoverable =
                     abiEnabled
                     && std::ranges::find(completed, TutorialType::ADDRESS_BOOK_DISCOVERABILITY) != completed.end();
                 m_abiVisibilitySetting->GetSceneObject().SetActive(discoverable);
                 if (discoverable)
                     m_abiVisibilitySetting->Initialize(m_serviceLocator, KnownValue(Consent::VisibleInAbi),
                                                        {this, &PlayerSettingsWidget::ToggleAbiVisibility});
                 const bool hasName = abiEnabled && !m_settings.FullName.empty();
                 m_changeNameWidget->GetSceneObject().SetActive(hasName);
                 if (hasName)
                     m_changeNameWidget->Initialize(m_serviceLocator, m_modalParent, m_settings.FullName);
                 // Comes after the rows are switched on or off, so that the layout is rebuilt for
                 // the rows that remain visible.
                 m_toggleSettingsDynamicHeightController->Rebuild();
                 promise.CompleteSucceeded();
             }})
        .OnFailed({this,
                   [this, promise](const Promises::Failure& failure) {
                       // The error is shown here and the failure is still passed on, so a caller
                       // need not show it again but can tell that the widget was not filled.
                       m_errorControllerManager->Show(GET_SETTINGS_ERROR_KEY, true);
                       promise.CompleteFailed(failure);
                   }})
        .OnCompleted(Unowned([tutorials, account] {
            // Disposed only on completion, since the success handler still reads both values. The
            // handler captures just the two futures and does not touch the widget.
            tutorials.Dispose();
            account.Dispose();
        }))
        .Dispose();
    return result;
}

bool PlayerSettingsWidget::KnownValue(Consent consent) const
{
    switch (consent) {
    case Consent::LastPlayed:
        // The contact list passes false where the other two consents pass true, so the three cases
        // cannot be folded into one call with a shared second argument.
        return AccountSettingsProtoExt::HasOptedIn(m_settings.LastPlayedDateConsent, true);
    case Consent::CodeName:
        return AccountSettingsProtoExt::HasOptedIn(m_settings.CodenameConsent, true);
    case Consent::VisibleInAbi:
        return AccountSettingsProtoExt::HasOptedIn(m_settings.ContactListConsent, false);
    }
    return false;
}

ToggleSettingWidget& PlayerSettingsWidget::SettingOf(Consent consent) const
{
    switch (consent) {
    case Consent::LastPlayed:
        return *m_lastPlayedSetting;
    case Consent::CodeName:
        return *m_codeNameSetting;
    case Consent::VisibleInAbi:
        // Leaves the switch for the return below, so that the function ends in a valid reference
        // on every path. With no default case, a compiler can warn when a new Consent is not
        // handled.
        break;
    }
    return *m_abiVisibilitySetting;
}

void PlayerSettingsWidget::ToggleLastPlayed(bool value)
{
    Flip(Consent::LastPlayed, value);
}

void PlayerSettingsWidget::ToggleShowCodeName(bool value)
{
    Flip(Consent::CodeName, value);
}

void PlayerSettingsWidget::ToggleAbiVisibility(bool value)
{
    Flip(Consent::VisibleInAbi, value);
}

void PlayerSettingsWidget::Flip(Consent consent, bool value)
{
    // The tap has already moved the toggle, so it goes back to the known value until the server
    // agrees. If the known value is on and the player taps it off, it shows on again, turns off on
    // success and stays on after a failure.
    SettingOf(consent).SetEnabled(KnownValue(consent));
    // Blocks input so that a second flip cannot start while this one is pending. OnCompleted turns
    // it back on after success and failure alike.
    m_inputEventService->EnableInputEvents(false);
    // Fills in only the consent being flipped. For CodeName and false, the call gets nullopt,
    // false, nullopt: an explicit false is a choice, while nullopt carries no value. Capturing by
    // reference works because the lambda is used only while the arguments are being built.
    const auto only = [&](Consent each) { return each == consent ? std::optional(value) : std::nullopt; };
    m_accountSettingsService
        ->SetAccountSettings(std::nullopt, only(Consent::LastPlayed), only(Consent::CodeName),
                             only(Consent::VisibleInAbi), "")
        .OnSucceeded({this,
                      [this, consent, value](const Protos::SetAccountSettingsOutProto& reply) {
                          // A request that succeeds can still carry a refusal. Returning here
                          // leaves m_settings alone, and the toggle already shows the old value.
                          if (reply.Result != Protos::SetAccountSettingsOutProto_Result::SUCCESS) {
                              m_errorControllerManager->Show(SET_SETTINGS_ERROR_KEY, true);
                              return;
                          }
                          // What the server took is what the next refused flip goes back to.
                          const auto status = value ? Protos::SocialSettings_ConsentStatus::OPT_IN
                                                    : Protos::SocialSettings_ConsentStatus::OPT_OUT;
                          (consent == Consent::LastPlayed ? m_settings.LastPlayedDateConsent
                           : consent == Consent::CodeName ? m_settings.CodenameConsent
                                                          : m_settings.ContactListConsent) = status;
                          SettingOf(consent).SetEnabled(value);
                      }})
        .OnFailed(
            {this, [this](const Promises::Failure&) { m_errorControllerManager->Show(SET_SETTINGS_ERROR_KEY, true); }})
        .OnCompleted({this, [this] { m_inputEventService->EnableInputEvents(true); }})
        .Dispose();
}

} // namespace Veltrix::Platform::CrossGameSocial
