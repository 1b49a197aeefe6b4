#pragma once

#include "platform/social/core/ClientSettings.h"

#include <algorithm>

/// What both profile screens ask of lists of app keys and of the server's switches.
namespace Veltrix::Platform::CrossGameSocial::ProfileRules {

inline bool Contains(const auto& list, const auto& value)
{
    return std::ranges::find(list, value) != list.end();
}

inline bool IsDisabled(const ClientSettings& settings, FeatureType feature)
{
    return Contains(settings.DisabledFeatures, feature);
}

} // namespace Veltrix::Platform::CrossGameSocial::ProfileRules
