#pragma once

#include "foundation/promises/Promise.h"
#include "platform/social/core/PlayerProfileDetails.h"

#include <optional>

namespace Veltrix::Platform::CrossGameSocial {

class ICrossGameSocialService;
class ServiceLocator;

/// The request and reply handling that the own and the friend profile share, with the last profile fetched.
class CommonProfileService {
public:
    void Initialize(const ServiceLocator& serviceLocator);

    /// Completes the promise with the profile and caches it, or fails it naming the result.
    void HandleProfileResponse(const Protos::GetProfileResponse& response,
                               Promises::Promise<PlayerProfileDetails> promise);
    /// Changes which game's codename names the viewing player's own profile. The cache keeps the old one.
    Promises::Future<> UpdateAppKeyOfName(const std::string& appKeyOfName);
    static void HandleUpdateProfileResponse(const Protos::UpdateProfileResponse& response, Promises::Promise<> promise);

    const std::optional<PlayerProfileDetails>& CachedPlayerProfile() const { return *m_cache; }
    const Ref<ICrossGameSocialService>& CrossGameSocialService() const { return m_crossGameSocialService; }
    /// Sends the fetch and handles its reply.
    Promises::Future<PlayerProfileDetails> Fetch(Promises::Future<Protos::GetProfileResponse> request);

private:
    Ref<ICrossGameSocialService> m_crossGameSocialService;
    /// Shared with the replies in flight, which may outlive the service.
    std::shared_ptr<std::optional<PlayerProfileDetails>> m_cache =
        std::make_shared<std::optional<PlayerProfileDetails>>();
};

/// Fetches and caches the player's own profile.
class PlayerProfileService : public virtual Object {
public:
    void Initialize(const ServiceLocator& serviceLocator);
    Promises::Future<PlayerProfileDetails> GetPlayerProfile();
    Promises::Future<> UpdateAppKeyOfName(const std::string& appKeyOfName);
    const std::optional<PlayerProfileDetails>& CachedPlayerProfile() const
    {
        return m_commonProfileService.CachedPlayerProfile();
    }

private:
    CommonProfileService m_commonProfileService;
};

/// Fetches one friend's profile.
class FriendProfileService : public virtual Object {
public:
    void Initialize(const ServiceLocator& serviceLocator, std::string playerId);
    Promises::Future<PlayerProfileDetails> GetFriendProfile();
    /// Changes the viewing player's own profile, as on PlayerProfileService.
    Promises::Future<> UpdateAppKeyOfName(const std::string& appKeyOfName);
    const std::optional<PlayerProfileDetails>& CachedPlayerProfile() const
    {
        return m_commonProfileService.CachedPlayerProfile();
    }

private:
    CommonProfileService m_commonProfileService;
    std::string m_playerId;
};

} // namespace Veltrix::Platform::CrossGameSocial
