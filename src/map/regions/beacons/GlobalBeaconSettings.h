/*
 * Holds the two limits that BeaconsManager passes on when it starts a breadcrumb session, read
 * through the interface and replaced together by Update.
 */
#pragma once

#include "map/api/regions/beacons/IGlobalBeaconSettings.h"
#include "protocol/Protos.h"
#include "protocol/settings/GlobalSettings.h"

namespace Tavro {

/// The section as the settings service fills it.
class GlobalBeaconSettings final : public IGlobalBeaconSettings {
public:
    int32_t MaxSessionDurationMinutes() const override { return m_maxSessionDurationMinutes; }
    int32_t MinUpdateIntervalSeconds() const override { return m_minUpdateIntervalSeconds; }

    // Takes the values as they come, without a range check.
    void Update(const Protos::Settings::BeaconGlobalSettingsProto& proto)
    {
        m_maxSessionDurationMinutes = proto.MaxSessionDurationMinutes;
        m_minUpdateIntervalSeconds = proto.MinUpdateIntervalSeconds;
    }

private:
    // Both limits read as 0 until the first Update.
    int32_t m_maxSessionDurationMinutes = 0;
    int32_t m_minUpdateIntervalSeconds = 0;
};

} // namespace Tavro
