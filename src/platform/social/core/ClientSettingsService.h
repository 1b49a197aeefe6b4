/*
 * Declares the settings service, which fetches client settings for one country and remembers the
 * last successful result.
 */
#pragma once

#include "platform/social/core/IClientSettingsService.h"

namespace Veltrix::Platform::CrossGameSocial {

/// The client settings of one screen, or of the game's code.
class ClientSettingsService final : public IClientSettingsService {
public:
    void Initialize(Ref<ICrossGameSocialService> crossGameSocialService, std::string countryCode) override;
    const std::optional<ClientSettings>& CachedClientSettings() const override { return m_cachedSettings; }
    Promises::Future<ClientSettings> GetClientSettings() override;
    Promises::Future<bool> AreFeaturesEnabled(std::vector<FeatureType> features, bool forceRefresh) override;

private:
    // Sent with each settings request.
    std::string m_countryCode;
    Ref<ICrossGameSocialService> m_crossGameSocialService;
    // Empty until the first fetch succeeds. CachedClientSettings returns a reference to this
    // member, so a later fetch changes what its holder sees.
    std::optional<ClientSettings> m_cachedSettings;
};

} // namespace Veltrix::Platform::CrossGameSocial
