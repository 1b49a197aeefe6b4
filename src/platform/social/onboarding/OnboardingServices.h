#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/SceneObject.h"
#include "foundation/promises/Future.h"
#include "platform/social/core/ClientSettings.h"
#include "platform/social/core/SocialEnums.h"
#include "protocol/platform/PlatformSocialFwd.h"

#include <vector>

namespace Veltrix::Platform::CrossGameSocial {

class IClientSettingsService;
class ISocialService;
class ServiceLocator;

/// A group of onboarding pages: shown while its features are on and not all its tutorials are completed.
class GenericOnboardingInfo final : public Asset {
public:
    static void Describe(TypeBuilder<GenericOnboardingInfo>& type);

    std::vector<FeatureType> Features;
    std::vector<OnboardingType> OnboardingTypes;
};

/// One feature of the first-run overview.
struct InitialOnboardingFeatureWidgetInfo {
    static void Describe(TypeBuilder<InitialOnboardingFeatureWidgetInfo>& type);

    /// The tutorial that this feature's page completes.
    CrossGameSocial::OnboardingType OnboardingType = CrossGameSocial::OnboardingType::UNSET;
    /// Must be on for the widget to show.
    CrossGameSocial::FeatureType FeatureType = CrossGameSocial::FeatureType::UNSET;
    bool AvailableToMinors = true;
    Ref<SceneObject> OnboardingFeatureWidget; ///< The widget's template.

    bool operator==(const InitialOnboardingFeatureWidgetInfo&) const = default;
};

struct OnboardingWidgetStatus {
    /// No item's tutorial is completed yet.
    bool IsFirstOnboarding = true;
    std::vector<InitialOnboardingFeatureWidgetInfo> WidgetsToShow;
};

using TutorialType = Protos::SocialSettings_TutorialType;

/// The tutorials the player has completed, as the server keeps them in the player's social settings.
class IOnboardingService : public virtual Object {
public:
    virtual Promises::Future<std::vector<TutorialType>> GetCompletedTutorials() = 0;
    /// Adds the types not yet completed, in order; sends nothing when there is nothing to add.
    virtual Promises::Future<> CompleteTutorials(std::vector<TutorialType> tutorials) = 0;
};

class OnboardingService final : public IOnboardingService {
public:
    explicit OnboardingService(Ref<ISocialService> socialService)
        : m_socialService(std::move(socialService))
    {
    }

    Promises::Future<Protos::PlayerSettingsProto> GetPlayerSettings();
    Promises::Future<std::vector<TutorialType>> GetCompletedTutorials() override;
    Promises::Future<> CompleteTutorials(std::vector<TutorialType> tutorials) override;

private:
    Ref<ISocialService> m_socialService;
};

/// Whether a page group should be shown, and marks groups completed.
class OnboardingHelperService : public virtual Object {
public:
    void Initialize(const ServiceLocator& serviceLocator);
    Promises::Future<bool> ShowOnboardingFromInfo(const GenericOnboardingInfo& onboardingInfo);
    Promises::Future<> CompleteOnboardings(const std::vector<OnboardingType>& onboardingTypes);

private:
    std::shared_ptr<OnboardingService> m_onboardingService;
    Ref<IClientSettingsService> m_clientSettingsService;
};

/// Picks the feature widgets of the first-run overview.
class InitialOnboardingHelperService : public virtual Object {
public:
    void Initialize(const ServiceLocator& serviceLocator);
    Promises::Future<OnboardingWidgetStatus>
    WidgetsToShowFromInfo(std::vector<InitialOnboardingFeatureWidgetInfo> onboardingItems, bool isMinor);

private:
    std::shared_ptr<OnboardingService> m_onboardingService;
    Ref<IClientSettingsService> m_clientSettingsService;
};

} // namespace Veltrix::Platform::CrossGameSocial
