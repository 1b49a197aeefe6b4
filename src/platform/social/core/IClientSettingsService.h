#pragma once

#include "foundation/promises/Future.h"
#include "platform/social/core/ClientSettings.h"

#include <optional>

namespace Veltrix::Platform::CrossGameSocial {

class ICrossGameSocialService;

/// Fetches, caches and queries the module's client settings.
class IClientSettingsService : public virtual Object {
public:
    virtual void Initialize(Ref<ICrossGameSocialService> crossGameSocialService, std::string countryCode) = 0;
    /// From the last successful reply; none before the first.
    virtual const std::optional<ClientSettings>& CachedClientSettings() const = 0;
    /// Every call sends its own request; the last reply to arrive is the one cached.
    virtual Promises::Future<ClientSettings> GetClientSettings() = 0;
    /// Whether none of the features is disabled. Answers from the cache unless there is none or a refresh is forced.
    virtual Promises::Future<bool> AreFeaturesEnabled(std::vector<FeatureType> features, bool forceRefresh) = 0;
};

} // namespace Veltrix::Platform::CrossGameSocial
