/*
 * Fetches profiles and changes the app whose name a profile shows. The player and friend services
 * both delegate to CommonProfileService, which finds the social service, turns replies into
 * PlayerProfileDetails and keeps the last good one in a cache. Each service must be initialized
 * before its other calls, since those use the service found then. A failed request and a reply
 * with a bad result both reach the caller as a failed future.
 */
#include "platform/social/core/ProfileServices.h"

#include "platform/social/core/ICrossGameSocialService.h"
#include "platform/social/core/ServiceLocator.h"
#include "platform/social/core/SocialException.h"

namespace Veltrix::Platform::CrossGameSocial {

using namespace Promises;
using Protos::GetProfileResponse;
using Protos::UpdateProfileResponse;

namespace {

// Shared by the direct handler and by Fetch, so both apply the same rule: only a successful reply
// replaces the cache.
void Cache(std::optional<PlayerProfileDetails>& cache, const GetProfileResponse& response,
           const Promise<PlayerProfileDetails>& promise)
{
    if (response.Result != GetProfileResponse::Types::Result::SUCCESS) {
        return promise.CompleteFailed(
            SocialException(fmt::format("Failed to get profile with result: {}", response.Result)));
    }
    // The cache is set before the promise completes, so a callback run by the completion already
    // sees the new profile. A reply without profile details gets default ones.
    cache = PlayerProfileDetails(response.ProfileDetails.OrDefault(), response.PlayerProfileDetails);
    promise.CompleteSucceeded(*cache);
}

} // namespace

void CommonProfileService::Initialize(const ServiceLocator& serviceLocator)
{
    // Must run before any request, because the later calls dereference this pointer without a
    // check.
    m_crossGameSocialService = serviceLocator.TryGet<ICrossGameSocialService>();
}

void CommonProfileService::HandleProfileResponse(const GetProfileResponse& response,
                                                 Promise<PlayerProfileDetails> promise)
{
    Cache(*m_cache, response, promise);
}

Future<PlayerProfileDetails> CommonProfileService::Fetch(Future<GetProfileResponse> request)
{
    Future<PlayerProfileDetails> future;
    const auto promise = Promise<PlayerProfileDetails>::Create(future);
    // Captures m_cache instead of this, so the callback does not touch the service object if the
    // reply comes late. A failed request is forwarded and leaves the cache alone.
    request
        .OnSucceeded(Unowned(
            [cache = m_cache, promise](const GetProfileResponse& response) { Cache(*cache, response, promise); }))
        .OnFailed(Unowned([promise](const Failure& failure) { promise.CompleteFailed(failure); }))
        .Dispose();
    return future;
}

Future<> CommonProfileService::UpdateAppKeyOfName(const std::string& appKeyOfName)
{
    Future<> future;
    const auto promise = Promise<>::Create(future);
    // Only the app key is set in the profile sent.
    m_crossGameSocialService->UpdateProfile({.ProfileNameAppKey = appKeyOfName})
        .OnSucceeded(Unowned(
            [promise](const UpdateProfileResponse& response) { HandleUpdateProfileResponse(response, promise); }))
        .OnFailed(Unowned([promise](const Failure& failure) { promise.CompleteFailed(failure); }))
        .Dispose();
    return future;
}

void CommonProfileService::HandleUpdateProfileResponse(const UpdateProfileResponse& response, Promise<> promise)
{
    // Success does not change the cached profile. It still has the old app key until the next
    // successful fetch.
    if (response.Result == UpdateProfileResponse::Types::Result::SUCCESS)
        return promise.CompleteSucceeded();
    promise.CompleteFailed(SocialException(fmt::format("Failed to update profile with result: {}", response.Result)));
}

void PlayerProfileService::Initialize(const ServiceLocator& serviceLocator)
{
    m_commonProfileService.Initialize(serviceLocator);
}

Future<PlayerProfileDetails> PlayerProfileService::GetPlayerProfile()
{
    // The request is already under way when Fetch attaches its callbacks to it.
    return m_commonProfileService.Fetch(m_commonProfileService.CrossGameSocialService()->GetMyProfile());
}

Future<> PlayerProfileService::UpdateAppKeyOfName(const std::string& appKeyOfName)
{
    return m_commonProfileService.UpdateAppKeyOfName(appKeyOfName);
}

void FriendProfileService::Initialize(const ServiceLocator& serviceLocator, std::string playerId)
{
    // The ID is stored for GetFriendProfile, so this must come first. Calling it again with
    // another ID redirects later fetches.
    m_commonProfileService.Initialize(serviceLocator);
    m_playerId = std::move(playerId);
}

Future<PlayerProfileDetails> FriendProfileService::GetFriendProfile()
{
    return m_commonProfileService.Fetch(m_commonProfileService.CrossGameSocialService()->GetFriendProfile(m_playerId));
}

Future<> FriendProfileService::UpdateAppKeyOfName(const std::string& appKeyOfName)
{
    // The stored friend ID plays no part here: the request carries only the app key.
    return m_commonProfileService.UpdateAppKeyOfName(appKeyOfName);
}

} // namespace Veltrix::Platform::CrossGameSocial
