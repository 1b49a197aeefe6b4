#pragma once

#include "core/util/Length.h"
#include "engine/scene/Asset.h"

namespace Tavro {

/// The map's authored tuning.
class MapSettings final : public Asset {
public:
    static void Describe(TypeBuilder<MapSettings>& type);

    int32_t MapGeodeUpdateFrequency() const { return m_mapGeodeUpdateFrequency; }
    int32_t OpenRelicRetryDelayMs() const { return m_openRelicRetryDelayMs; }
    int32_t OpenRelicRetryMaxAttempts() const { return m_openRelicRetryMaxAttempts; }
    /// How far from the player unknown objects are shown, and geodes spawned.
    Length UnknownPingableVisibleDistance() const { return Length::FromMeters(m_unknownPingableVisibleDistanceMeters); }

private:
    int32_t m_mapGeodeUpdateFrequency = 10; ///< Frames between two refreshes of the spawned geodes.
    int32_t m_openRelicRetryDelayMs = 3000;
    int32_t m_openRelicRetryMaxAttempts = 3;
    double m_unknownPingableVisibleDistanceMeters = 250;
};

} // namespace Tavro
