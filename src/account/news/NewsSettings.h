#pragma once

#include "engine/base/DateTime.h"
#include "engine/scene/Asset.h"

namespace Tavro {

/// How long a fetched feed stays fresh, and how long after a fetch no other one starts.
class NewsSettings final : public Asset {
public:
    static void Describe(TypeBuilder<NewsSettings>& type);

    Duration CacheDuration() const { return Duration::FromMinutes(m_cacheDurationMinutes); }
    Duration CacheRetryCooldown() const { return Duration::FromMinutes(m_cacheRetryCooldown); }

private:
    double m_cacheDurationMinutes = 30;
    double m_cacheRetryCooldown = 30; ///< Minutes.
};

} // namespace Tavro
