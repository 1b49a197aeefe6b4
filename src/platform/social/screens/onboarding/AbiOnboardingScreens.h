#pragma once

#include "engine/ui/widgets/RecyclingList.h"
#include "platform/social/core/ServiceLocator.h"
#include "platform/social/screens/GuiController.h"

namespace Veltrix::Platform::CrossGameSocial {
class LocalizedText;
class TabViewController;
class ToggleSettingWidget;
} // namespace Veltrix::Platform::CrossGameSocial

namespace Veltrix::Platform::CrossGameSocial::Internal {

/// The player's answers to the address-book onboarding.
struct OnboardingResult {
    bool IsOptedInToVisibility = false;
    bool IsOnboardingAccepted = false;
};

/// The help article on contacts of the calling game, or "" when the catalogue lacks the game.
std::string FindLearnMoreLink(const ServiceLocator& serviceLocator, const std::string& callingAppKey);

/// A sample invitation row in the permission rationale.
class InviteContactPreviewWidget final : public Component {
public:
    static void Describe(TypeBuilder<InviteContactPreviewWidget>& type);
    void Initialize(const ServiceLocator& serviceLocator);

private:
    Ref<LocalizedText> m_previewName;
    Ref<LocalizedText> m_previewEmail;
    Ref<LocalizedText> m_previewInviteText;
};

/// Why the contacts are read, with a sample row; the answer goes to the callback.
class AbiPermissionOnboardingContent final : public Component {
public:
    static void Describe(TypeBuilder<AbiPermissionOnboardingContent>& type);

    void Initialize(const ServiceLocator& serviceLocator, const std::string& learnMoreLink,
                    Callback<void(bool)> onComplete);
    void OnClickLearnMore();
    void Confirm();
    void Decline();

private:
    Ref<InviteContactPreviewWidget> m_inviteContactPreviewWidget;
    Ref<LocalizedText> m_titleText;
    Ref<LocalizedText> m_descriptionText;
    Ref<LocalizedText> m_privacyText;
    Ref<LocalizedText> m_learnMoreText;
    Ref<SceneObject> m_learnMoreObject;
    Ref<LocalizedText> m_confirmButtonText;
    Ref<LocalizedText> m_declineButtonText;
    std::string m_learnMoreLink;
    Callback<void(bool)> m_onComplete;
};

/// The first page: whether people who have the player's number or address may find the player.
class AbiVisibilityOnboardingTab final : public RecycledCell {
public:
    static void Describe(TypeBuilder<AbiVisibilityOnboardingTab>& type);

    /// The setting starts switched on; a page made again shows the choice kept so far.
    void Initialize(const ServiceLocator& serviceLocator, const std::string& learnMoreLink,
                    Callback<void(bool)> onOptInChanged, bool isOptedIn = true);
    void OnClickLearnMore();

private:
    void OnOptInChanged(bool isOn);

    Ref<LocalizedText> m_titleText;
    Ref<LocalizedText> m_descriptionText;
    Ref<LocalizedText> m_learnMoreText;
    Ref<SceneObject> m_learnMoreObject;
    Ref<ToggleSettingWidget> m_abiVisibilitySetting;
    Ref<LocalizedText> m_abiVisibilitySettingNote;
    std::string m_learnMoreLink;
    Callback<void(bool)> m_onOptInChanged;
};

/// The second page: the permission rationale.
class AbiPermissionOnboardingTab final : public RecycledCell {
public:
    static void Describe(TypeBuilder<AbiPermissionOnboardingTab>& type);

    void Initialize(const ServiceLocator& serviceLocator, const std::string& learnMoreLink,
                    Callback<void(bool)> onOnboardingCompleted);

private:
    Ref<AbiPermissionOnboardingContent> m_content;
};

/// The two-page onboarding before the first import: visibility, then the permission rationale.
class AbiFullOnboardingGuiController final : public GuiController {
public:
    static void Describe(TypeBuilder<AbiFullOnboardingGuiController>& type);

    /// A width change below this is not passed on to the pages.
    static constexpr float ResizeThreshold = 0.1f;

    void Initialize(const ServiceLocator& serviceLocator, const std::string& callingAppKey,
                    Callback<void(const OnboardingResult&)> onOnboardingCompleted);

    bool IsOptedInVisibility() const { return m_isOptedInVisibility; }

private:
    void OnUpdate() override;
    float Width() const;

    Ref<RectTransform> m_controllerTransform;
    Ref<TabViewController> m_tabViewController;
    Ref<AbiVisibilityOnboardingTab> m_abiVisibilityPrefab;
    Ref<AbiPermissionOnboardingTab> m_abiPermissionPrefab;
    bool m_isOptedInVisibility = true;
    Callback<void(const OnboardingResult&)> m_onOnboardingCompleted;
    float m_previousWidth = 0;
    bool m_isInitialized = false;
};

/// The permission rationale alone, when the onboarding has been done before.
class AbiPermissionOnboardingGuiController final : public GuiController {
public:
    static void Describe(TypeBuilder<AbiPermissionOnboardingGuiController>& type);

    /// Closes before it reports the answer.
    void Initialize(const ServiceLocator& serviceLocator, const std::string& callingAppKey,
                    Callback<void(bool)> onComplete);

private:
    Ref<AbiPermissionOnboardingContent> m_content;
};

} // namespace Veltrix::Platform::CrossGameSocial::Internal
