/*
 * Builds the address-book onboarding in two forms: a two-page screen that asks about visibility
 * and then explains the contacts permission, and a screen with the permission part alone. Both use
 * the same permission content, which reports the answer as a bool to the callback it was given. In
 * the two-page form the controller keeps the visibility choice, since the first page only reports
 * changes, and joins it with the second page's answer into one result. The learn-more link is
 * looked up once per Initialize, and an empty link hides its button.
 */
#include "platform/social/screens/onboarding/AbiOnboardingScreens.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Toggle.h"
#include "foundation/logging/Log.h"
#include "platform/social/core/AppInfo.h"
#include "platform/social/core/SocialUtil.h"
#include "platform/social/screens/InputEventService.h"
#include "platform/social/screens/LocalizedText.h"
#include "platform/social/screens/TabViewController.h"
#include "platform/social/screens/widgets/PrivacySettings.h"

#include <cmath>

namespace Veltrix::Platform::CrossGameSocial::Internal {

namespace Log = Debugging::Log;

// Gives an empty string in three cases: the locator holds no app list, the list it returns is
// null, or the list has no entry for the key. Callers need no error path, as ShowLearnMore turns
// an empty link into a hidden button.
std::string FindLearnMoreLink(const ServiceLocator& serviceLocator, const std::string& callingAppKey)
{
    const Ref<AppInfoList> apps =
        serviceLocator.HasInstance<AppInfoList>() ? serviceLocator.TryGet<AppInfoList>() : Ref<AppInfoList>();
    const AppInfo* app = apps ? apps->GetInfoForApp(callingAppKey) : nullptr;
    return app ? app->ContactHelpArticleLink : std::string();
}

namespace {

void Localize(const Ref<LocalizedText>& label, const ServiceLocator& serviceLocator)
{
    // Labels registered as Optional may be unset, so a null one is skipped here and callers can
    // pass theirs unchecked.
    if (label)
        label->Initialize(serviceLocator);
}

// Sets the state both ways, so a button hidden for an empty link comes back when a later call
// brings a link.
void ShowLearnMore(const Ref<SceneObject>& button, const std::string& link)
{
    if (button)
        button->SetActive(!link.empty());
}

} // namespace

void InviteContactPreviewWidget::Describe(TypeBuilder<InviteContactPreviewWidget>& type)
{
    type.Field<&InviteContactPreviewWidget::m_previewName>()
        .Field<&InviteContactPreviewWidget::m_previewEmail>()
        .Field<&InviteContactPreviewWidget::m_previewInviteText>();
}

void InviteContactPreviewWidget::Initialize(const ServiceLocator& serviceLocator)
{
    Localize(m_previewName, serviceLocator);
    Localize(m_previewEmail, serviceLocator);
    Localize(m_previewInviteText, serviceLocator);
}

void AbiPermissionOnboardingContent::Describe(TypeBuilder<AbiPermissionOnboardingContent>& type)
{
    type.Field<&AbiPermissionOnboardingContent::m_inviteContactPreviewWidget>(Optional)
        .Field<&AbiPermissionOnboardingContent::m_titleText>()
        .Field<&AbiPermissionOnboardingContent::m_descriptionText>()
        .Field<&AbiPermissionOnboardingContent::m_privacyText>(Optional)
        .Field<&AbiPermissionOnboardingContent::m_learnMoreText>(Optional)
        .Field<&AbiPermissionOnboardingContent::m_learnMoreObject>(Optional)
        .Field<&AbiPermissionOnboardingContent::m_confirmButtonText>()
        .Field<&AbiPermissionOnboardingContent::m_declineButtonText>()
        .Method<&AbiPermissionOnboardingContent::OnClickLearnMore>()
        .Method<&AbiPermissionOnboardingContent::Confirm>()
        .Method<&AbiPermissionOnboardingContent::Decline>();
}

void AbiPermissionOnboardingContent::Initialize(const ServiceLocator& serviceLocator, const std::string& learnMoreLink,
                                                Callback<void(bool)> onComplete)
{
    // The link and the callback are kept because OnClickLearnMore, Confirm and Decline use them
    // later, so this method must run before a button can be pressed. The content closes nothing
    // itself; what follows an answer is up to the owner's callback.
    m_learnMoreLink = learnMoreLink;
    m_onComplete = std::move(onComplete);
    ShowLearnMore(m_learnMoreObject, learnMoreLink);
    if (m_inviteContactPreviewWidget)
        m_inviteContactPreviewWidget->Initialize(serviceLocator);
    for (const auto& label :
         {m_titleText, m_descriptionText, m_confirmButtonText, m_declineButtonText, m_learnMoreText, m_privacyText})
        Localize(label, serviceLocator);
}

void AbiPermissionOnboardingContent::OnClickLearnMore()
{
    WebHelper::SafeOpenUrl(m_learnMoreLink);
}

void AbiPermissionOnboardingContent::Confirm()
{
    m_onComplete(true);
}

void AbiPermissionOnboardingContent::Decline()
{
    m_onComplete(false);
}

void AbiVisibilityOnboardingTab::Describe(TypeBuilder<AbiVisibilityOnboardingTab>& type)
{
    type.Field<&AbiVisibilityOnboardingTab::m_titleText>()
        .Field<&AbiVisibilityOnboardingTab::m_descriptionText>()
        .Field<&AbiVisibilityOnboardingTab::m_learnMoreText>(Optional)
        .Field<&AbiVisibilityOnboardingTab::m_learnMoreObject>(Optional)
        .Field<&AbiVisibilityOnboardingTab::m_abiVisibilitySetting>()
        .Field<&AbiVisibilityOnboardingTab::m_abiVisibilitySettingNote>(Optional)
        .Method<&AbiVisibilityOnboardingTab::OnClickLearnMore>();
}

void AbiVisibilityOnboardingTab::Initialize(const ServiceLocator& serviceLocator, const std::string& learnMoreLink,
                                            Callback<void(bool)> onOptInChanged, bool isOptedIn)
{
    m_learnMoreLink = learnMoreLink;
    // Stored before the setting widget is given OnOptInChanged, so that a change reported early
    // already finds its receiver.
    m_onOptInChanged = std::move(onOptInChanged);
    ShowLearnMore(m_learnMoreObject, learnMoreLink);
    Localize(m_titleText, serviceLocator);
    Localize(m_descriptionText, serviceLocator);
    Localize(m_learnMoreText, serviceLocator);
    // isOptedIn sets only where the switch starts; later changes arrive through OnOptInChanged.
    m_abiVisibilitySetting->Initialize(serviceLocator, isOptedIn, {this, &AbiVisibilityOnboardingTab::OnOptInChanged});
    Localize(m_abiVisibilitySettingNote, serviceLocator);
}

void AbiVisibilityOnboardingTab::OnOptInChanged(bool isOn)
{
    // Nothing is saved from this page, so the switch shows the choice at once.
    m_abiVisibilitySetting->SetEnabled(isOn);
    // The owner must remember the choice, as this page stores no copy of it and can be made again.
    m_onOptInChanged(isOn);
}

void AbiVisibilityOnboardingTab::OnClickLearnMore()
{
    WebHelper::SafeOpenUrl(m_learnMoreLink);
}

void AbiPermissionOnboardingTab::Describe(TypeBuilder<AbiPermissionOnboardingTab>& type)
{
    type.Field<&AbiPermissionOnboardingTab::m_content>();
}

void AbiPermissionOnboardingTab::Initialize(const ServiceLocator& serviceLocator, const std::string& learnMoreLink,
                                            Callback<void(bool)> onOnboardingCompleted)
{
    m_content->Initialize(serviceLocator, learnMoreLink, std::move(onOnboardingCompleted));
}

void AbiFullOnboardingGuiController::Describe(TypeBuilder<AbiFullOnboardingGuiController>& type)
{
    type.Field<&AbiFullOnboardingGuiController::m_controllerTransform>()
        .Field<&AbiFullOnboardingGuiController::m_tabViewController>()
        .Field<&AbiFullOnboardingGuiController::m_abiVisibilityPrefab>()
        .Field<&AbiFullOnboardingGuiController::m_abiPermissionPrefab>();
}

void AbiFullOnboardingGuiController::Initialize(const ServiceLocator& serviceLocator, const std::string& callingAppKey,
                                                Callback<void(const OnboardingResult&)> onOnboardingCompleted)
{
    m_onOnboardingCompleted = std::move(onOnboardingCompleted);
    // Starts opted in whatever an earlier run left here. This has to come before the tabs are set
    // up, because the first page reads the value for its switch.
    m_isOptedInVisibility = true;
    GuiController::Initialize(serviceLocator.TryGet<CrossGameSocial::InputEventService>());
    const std::string link = FindLearnMoreLink(serviceLocator, callingAppKey);
    std::vector<TabBlueprint> tabs;
    // The page callbacks can run after this method has returned, so they hold their own copies of
    // the locator and the link.
    tabs.push_back({m_abiVisibilityPrefab, [this, serviceLocator, link](const Ref<RecycledCell>& cell) {
                        const Ref<AbiVisibilityOnboardingTab> tab = cell.As<AbiVisibilityOnboardingTab>();
                        // The cast gives null for a cell of another type; the page then stays
                        // unfilled and the log entry is the only sign.
                        if (!tab)
                            return Log::Error("Created tab was not correct type");
                        // A page made again shows the choice kept, not the first one.
                        tab->Initialize(serviceLocator, link,
                                        {this, [this](bool isOn) { m_isOptedInVisibility = isOn; }},
                                        m_isOptedInVisibility);
                    }});
    tabs.push_back({m_abiPermissionPrefab, [this, serviceLocator, link](const Ref<RecycledCell>& cell) {
                        const Ref<AbiPermissionOnboardingTab> tab = cell.As<AbiPermissionOnboardingTab>();
                        if (!tab)
                            return Log::Error("Created tab was not correct type");
                        tab->Initialize(serviceLocator, link,
                                        {this, [this](bool accepted) {
                                             // With the switch turned off on the first page and
                                             // the permission then accepted, the result is {false,
                                             // true}; an untouched switch gives {true, true}. The
                                             // result goes out before Close, the reverse of
                                             // AbiPermissionOnboardingGuiController, so the
                                             // receiver runs before this screen starts to close.
                                             m_onOnboardingCompleted({m_isOptedInVisibility, accepted});
                                             Close();
                                         }});
                    }});
    m_tabViewController->Initialize(std::move(tabs), 0, Width());
    SetBackButtonResponse(BackButtonResponse::Action, {m_tabViewController.Get(), &TabViewController::Back});
    // Set last, so that OnUpdate does not reach the tab view before it has its tabs.
    m_isInitialized = true;
}

float AbiFullOnboardingGuiController::Width() const
{
    return m_controllerTransform ? m_controllerTransform->GetRect().width : 0;
}

void AbiFullOnboardingGuiController::OnUpdate()
{
    if (!m_isInitialized)
        return;
    const float width = Width();
    // The width is compared with the last one passed on, not with the last frame's, so slow drift
    // adds up: after 1080, a width of 1080.06 is ignored, but 1080.12 differs by 0.12 and is
    // passed on. As m_previousWidth begins at 0, the first update after Initialize passes on any
    // width of at least 0.1.
    if (std::abs(width - m_previousWidth) < ResizeThreshold)
        return;
    m_previousWidth = width;
    m_tabViewController->OnScreenResize(width);
}

void AbiPermissionOnboardingGuiController::Describe(TypeBuilder<AbiPermissionOnboardingGuiController>& type)
{
    type.Field<&AbiPermissionOnboardingGuiController::m_content>();
}

void AbiPermissionOnboardingGuiController::Initialize(const ServiceLocator& serviceLocator,
                                                      const std::string& callingAppKey, Callback<void(bool)> onComplete)
{
    GuiController::Initialize(serviceLocator.TryGet<CrossGameSocial::InputEventService>());
    m_content->Initialize(serviceLocator, FindLearnMoreLink(serviceLocator, callingAppKey),
                          {this, [this, onComplete](bool accepted) {
                               // The handler owns a copy of onComplete, because the answer comes
                               // after Initialize has returned. With Close called first, a
                               // receiver that opens another screen does so when this one is
                               // already closing.
                               Close();
                               onComplete(accepted);
                           }});
}

} // namespace Veltrix::Platform::CrossGameSocial::Internal
