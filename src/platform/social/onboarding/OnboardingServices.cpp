/*
 * Decides which introductions to features a player has yet to see, and records the finished ones.
 * The player settings on the server list the completed tutorials and the client settings list the
 * disabled features; both helper services request the two together and combine them in a handler.
 * OnboardingService does the reading and saving of player settings and turns a reply with any
 * result but SUCCESS into a failure. Each helper must be initialized before its other methods are
 * called, since they use the services found there.
 */
#include "platform/social/onboarding/OnboardingServices.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "foundation/promises/PromiseUtil.h"
#include "platform/social/core/IClientSettingsService.h"
#include "platform/social/core/ISocialService.h"
#include "platform/social/core/ServiceLocator.h"
#include "platform/social/core/SocialException.h"
#include "platform/social/core/SocialUtil.h"
#include "protocol/platform/PlatformSocial.h"

namespace Veltrix::Platform::CrossGameSocial {

using namespace Promises;
using Protos::GetPlayerSettingsOutProto;
using Protos::PlayerSettingsProto;
using Protos::SavePlayerSettingsOutProto;

namespace {

bool Contains(const auto& list, const auto& value)
{
    return std::ranges::find(list, value) != list.end();
}

bool AnyDisabled(const ClientSettings& settings, const std::vector<FeatureType>& features)
{
    // An empty feature list gives false, so an item that names no feature is not held back by the
    // settings.
    return std::ranges::any_of(features,
                               [&](FeatureType feature) { return Contains(settings.DisabledFeatures, feature); });
}

/// Both requests at once; the handler runs once both have succeeded.
void WithTutorialsAndSettings(IOnboardingService& onboarding, IClientSettingsService& clientSettings, IPromise promise,
                              std::function<void(const std::vector<TutorialType>&, const ClientSettings&)> handler)
{
    // The calls that build the list below set these two pointers, so the success handler must
    // capture them afterwards, as it does. They carry the typed results past the untyped futures,
    // which are needed to wait for two different result types in one list.
    std::shared_ptr<PromiseUtil::ReferenceWrapper<std::vector<TutorialType>>> completed;
    std::shared_ptr<PromiseUtil::ReferenceWrapper<ClientSettings>> settings;
    const std::vector<IFuture> both{
        PromiseUtil::AsUntypedFutureThenDisposeParams(onboarding.GetCompletedTutorials(), completed),
        PromiseUtil::AsUntypedFutureThenDisposeParams(clientSettings.GetClientSettings(), settings)};
    // Only failure is passed to the promise here. On success the handler has to complete it, or
    // the caller's future stays pending.
    PromiseUtil::WhenAllThenDisposeParams(both)
        .OnSucceeded(Unowned([completed, settings, handler] { handler(completed->Value, settings->Value); }))
        .OnFailed(Unowned([promise](const Failure& failure) { promise.CompleteFailed(failure); }))
        .Dispose();
}

} // namespace

void GenericOnboardingInfo::Describe(TypeBuilder<GenericOnboardingInfo>& type)
{
    type.Field<&GenericOnboardingInfo::Features>(Optional).Field<&GenericOnboardingInfo::OnboardingTypes>(Optional);
}

void InitialOnboardingFeatureWidgetInfo::Describe(TypeBuilder<InitialOnboardingFeatureWidgetInfo>& type)
{
    type.Field<&InitialOnboardingFeatureWidgetInfo::OnboardingType>()
        .Field<&InitialOnboardingFeatureWidgetInfo::FeatureType>()
        .Field<&InitialOnboardingFeatureWidgetInfo::AvailableToMinors>(Optional)
        .Field<&InitialOnboardingFeatureWidgetInfo::OnboardingFeatureWidget>(Optional);
}

Future<PlayerSettingsProto> OnboardingService::GetPlayerSettings()
{
    Future<PlayerSettingsProto> future;
    const auto promise = Promise<PlayerSettingsProto>::Create(future);
    m_socialService->GetPlayerSettings()
        .OnSucceeded(Unowned([promise](const GetPlayerSettingsOutProto& reply) {
            // A call can go through and still report a refusal, so the result is tested apart from
            // OnFailed; both ways end in a failed future.
            if (reply.Result != GetPlayerSettingsOutProto::Types::Result::SUCCESS) {
                return promise.CompleteFailed(
                    SocialException(fmt::format("Failed to get player settings with result: {}", reply.Result)));
            }
            // A successful reply without settings counts as a default record, so a player with
            // nothing saved yet has no completed tutorials rather than an error.
            promise.CompleteSucceeded(reply.Settings.OrDefault());
        }))
        .OnFailed(Unowned([promise](const Failure& failure) { promise.CompleteFailed(failure); }))
        .Dispose();
    return future;
}

Future<std::vector<TutorialType>> OnboardingService::GetCompletedTutorials()
{
    Future<std::vector<TutorialType>> future;
    const auto promise = Promise<std::vector<TutorialType>>::Create(future);
    GetPlayerSettings()
        .OnSucceeded(Unowned(
            [promise](const PlayerSettingsProto& settings) { promise.CompleteSucceeded(settings.CompletedTutorials); }))
        .OnFailed(Unowned([promise](const Failure& failure) { promise.CompleteFailed(failure); }))
        .Dispose();
    return future;
}

Future<> OnboardingService::CompleteTutorials(std::vector<TutorialType> tutorials)
{
    // With nothing to record, the server is not contacted.
    if (tutorials.empty())
        return PromiseUtil::GetSucceededFuture();
    Future<> future;
    const auto promise = Promise<>::Create(future);
    // The settings are read anew before each save, so that the record sent back contains the
    // tutorials completed earlier. The success handler needs this for the second request and is
    // tied to it; the Unowned handlers capture nothing but the promise.
    GetPlayerSettings()
        .OnSucceeded({this,
                      [this, promise, tutorials](PlayerSettingsProto settings) {
                          const size_t before = settings.CompletedTutorials.size();
                          for (const TutorialType tutorial : tutorials) {
                              // The test runs against the growing list, which also drops
                              // duplicates within the argument: tutorials 2, 3, 3 added to a
                              // record of 1, 2 give 1, 2, 3.
                              if (!Contains(settings.CompletedTutorials, tutorial))
                                  settings.CompletedTutorials.push_back(tutorial);
                          }
                          // The list can only grow above, so an equal size means that everything
                          // was recorded already and no save is needed.
                          if (settings.CompletedTutorials.size() == before)
                              return promise.CompleteSucceeded();
                          // The whole record goes back, its other fields as they were read.
                          m_socialService->SetPlayerSettings(std::move(settings))
                              .OnSucceeded(Unowned([promise](const SavePlayerSettingsOutProto& reply) {
                                  // As with reading, the future succeeds only if the reply itself
                                  // says SUCCESS, not merely because one arrived.
                                  if (reply.Result == SavePlayerSettingsOutProto::Types::Result::SUCCESS)
                                      return promise.CompleteSucceeded();
                                  promise.CompleteFailed(SocialException(
                                      fmt::format("Failed to save player settings with result: {}", reply.Result)));
                              }))
                              .OnFailed(Unowned([promise](const Failure& failure) { promise.CompleteFailed(failure); }))
                              .Dispose();
                      }})
        .OnFailed(Unowned([promise](const Failure& failure) { promise.CompleteFailed(failure); }))
        .Dispose();
    return future;
}

void OnboardingHelperService::Initialize(const ServiceLocator& serviceLocator)
{
    // Both services must be in the locator by now: they are looked up once, and the later calls
    // dereference them.
    m_onboardingService = std::make_shared<OnboardingService>(serviceLocator.TryGet<ISocialService>());
    m_clientSettingsService = serviceLocator.TryGet<IClientSettingsService>();
}

Future<bool> OnboardingHelperService::ShowOnboardingFromInfo(const GenericOnboardingInfo& onboardingInfo)
{
    Future<bool> future;
    const auto promise = Promise<bool>::Create(future);
    // The two lists are copied into the handler, as onboardingInfo is only a reference and may be
    // gone when the replies arrive.
    WithTutorialsAndSettings(*m_onboardingService, *m_clientSettingsService, promise,
                             [promise, features = onboardingInfo.Features, types = onboardingInfo.OnboardingTypes](
                                 const std::vector<TutorialType>& completed, const ClientSettings& settings) {
                                 // all_of is true for an empty list, so an info without onboarding
                                 // types counts as completed and is not shown.
                                 const bool allCompleted = std::ranges::all_of(types, [&](OnboardingType type) {
                                     return Contains(completed, OnboardingTypeExt::ToTutorialType(type));
                                 });
                                 // One disabled feature is enough to hide the onboarding, while
                                 // one unfinished type is enough to keep it. With two types of
                                 // which one is completed, the answer is true as long as none of
                                 // the features is disabled.
                                 promise.CompleteSucceeded(!AnyDisabled(settings, features) && !allCompleted);
                             });
    return future;
}

Future<> OnboardingHelperService::CompleteOnboardings(const std::vector<OnboardingType>& onboardingTypes)
{
    std::vector<TutorialType> tutorials;
    for (const OnboardingType type : onboardingTypes)
        tutorials.push_back(OnboardingTypeExt::ToTutorialType(type));
    // An empty list succeeds without a request, and types recorded before cause no save, both by
    // the checks in CompleteTutorials.
    return m_onboardingService->CompleteTutorials(std::move(tutorials));
}

void InitialOnboardingHelperService::Initialize(const ServiceLocator& serviceLocator)
{
    m_onboardingService = std::make_shared<OnboardingService>(serviceLocator.TryGet<ISocialService>());
    m_clientSettingsService = serviceLocator.TryGet<IClientSettingsService>();
}

Future<OnboardingWidgetStatus>
InitialOnboardingHelperService::WidgetsToShowFromInfo(std::vector<InitialOnboardingFeatureWidgetInfo> onboardingItems,
                                                      bool isMinor)
{
    Future<OnboardingWidgetStatus> future;
    const auto promise = Promise<OnboardingWidgetStatus>::Create(future);
    // The items were taken by value and move into the handler, so they stay valid after this
    // method has returned.
    WithTutorialsAndSettings(*m_onboardingService, *m_clientSettingsService, promise,
                             [promise, items = std::move(onboardingItems),
                              isMinor](const std::vector<TutorialType>& completed, const ClientSettings& settings) {
                                 OnboardingWidgetStatus status;
                                 for (const InitialOnboardingFeatureWidgetInfo& item : items) {
                                     // Completion is tested before age and settings, so a finished
                                     // item marks the player as onboarded before even if it would
                                     // be hidden today.
                                     if (Contains(completed, OnboardingTypeExt::ToTutorialType(item.OnboardingType))) {
                                         status.IsFirstOnboarding = false;
                                         continue;
                                     }
                                     // Items hidden for these reasons leave IsFirstOnboarding
                                     // alone: the player has not finished them, only cannot see
                                     // them.
                                     if ((isMinor && !item.AvailableToMinors)
                                         || Contains(settings.DisabledFeatures, item.FeatureType))
                                         continue;
                                     // The given order is kept. For a minor with one completed
                                     // item, one closed to minors and one open and enabled, the
                                     // list holds just the third and IsFirstOnboarding is false.
                                     status.WidgetsToShow.push_back(item);
                                 }
                                 // An empty list is a success too and means that there is nothing
                                 // to show; the future fails only when one of the two requests
                                 // does.
                                 promise.CompleteSucceeded(std::move(status));
                             });
    return future;
}

} // namespace Veltrix::Platform::CrossGameSocial
