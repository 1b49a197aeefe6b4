/*
 * Holds the map's tuning as plain numbers and hands much of it out as Length and Duration, so that
 * callers need not know the authored unit. Values start from the initialisers below and are open
 * to the reflection system through Describe; the one setter changes the auto-ping interval at run
 * time. MapManager reads the map radius and the update thresholds afresh on each use, so a changed
 * value takes effect there without further steps.
 */
#pragma once

#include "core/api/state/GameState.h"
#include "core/api/util/Length.h"
#include "engine/base/DateTime.h"
#include "engine/scene/Asset.h"
#include "foundation/tarrow/easing/Ease.h"
#include "map/api/settings/IMapAutoPingSettings.h"
#include "map/tiles/kit/LatLng.h"

namespace Tarrow {
class MemberAttributes;
}

namespace Tavro {

/// The map's authored tuning. Lengths are authored in metres, durations in seconds.
class MapSettings final : public Asset, public IMapAutoPingSettings {
public:
    static void Describe(TypeBuilder<MapSettings>& type);
    // Extra metadata keyed by member name, kept apart from Describe; it puts a minimum of 0 on the
    // auto-ping interval.
    static Tarrow::MemberAttributes Attributes();

    VeltrixLabs::Client::LatLng DefaultLocation() const { return m_defaultLocation; }
    // Also the radius of each view that MapManager sets. UpdateSeenGround divides by twice this
    // value, so it has to be authored above zero.
    Length MapAreaRadius() const { return Length::FromMeters(m_mapAreaRadius); }
    /// The side of the square in which map objects are active.
    Length GameAreaRadius() const { return Length::FromMeters(m_gameAreaRadius); }
    /// The side of the square in which map objects are kept.
    Length GameAreaCacheRadius() const { return Length::FromMeters(m_gameAreaCacheRadius); }
    // MapManager moves an existing view only when the new centre is at least this far from the
    // current one; with 0, every request passes that test.
    Length ViewUpdateDistanceThreshold() const { return Length::FromMeters(m_viewUpdateDistanceThreshold); }
    // The least time between two updates of the map view; the default of 0.5 seconds allows at
    // most two a second.
    Duration ViewUpdateTimeThreshold() const { return Duration::FromSeconds(m_viewUpdateTimeThreshold); }
    Duration EntityQueryLimitTime() const { return Duration::FromSeconds(m_entityQueryLimitTime); }
    Duration EntityQueryPollTime() const { return Duration::FromSeconds(m_entityQueryPollTime); }
    Length OffsetUpdateDistanceThreshold() const { return Length::FromMeters(m_offsetUpdateDistanceThreshold); }
    /// The metre value squared, compared with squared world units.
    double OffsetUpdateDistanceThresholdSq() const
    {
        // The default of 5000 gives 25,000,000, which a centre at (3000, 0, 4000) just reaches.
        // Comparing squares spares the square root.
        return m_offsetUpdateDistanceThreshold * m_offsetUpdateDistanceThreshold;
    }
    GameState ActiveMapTileStates() const { return m_activeMapTileStates; }

    int32_t MaxActivePingCount() const { return m_maxActivePingCount; }
    float PingLifetimeSeconds() const { return m_pingLifetimeSeconds; }
    /// How far from the player unknown objects are shown, and geodes spawned.
    Length UnknownPingableVisibleDistance() const { return Length::FromMeters(m_unknownPingableVisibleDistanceMeters); }
    Length StartPingRadius() const { return Length::FromMeters(m_startPingRadius); }
    Length EndPingRadius() const { return Length::FromMeters(m_endPingRadius); }
    Length EndAutoPingRadius() const { return Length::FromMeters(m_endAutoPingRadius); }
    const Tarrow::Ease& PingEase() const { return m_pingEase; }
    float AutoPingInterval() const override { return m_autoPingInterval; }
    // Keeps the lower bound at run time too: -3 is stored as 0. With 0 as the first argument,
    // std::max also turns NaN into 0, because a comparison with NaN is false.
    void SetAutoPingInterval(float seconds) override { m_autoPingInterval = std::max(0.0f, seconds); }
    float AutoPingInitialDelay() const { return m_autoPingInitialDelay; }
    float VoronoiBorderExtrudeAmount() const { return m_voronoiBorderExtrudeAmount; }
    Length RaidPreviewActivationDistance() const { return Length::FromMeters(m_raidPreviewActivationDistance); }

    int32_t MapGeodeUpdateFrequency() const { return m_mapGeodeUpdateFrequency; }
    uint32_t MapCharacterUpdateFrequency() const { return m_mapCharacterUpdateFrequency; }
    uint32_t MapPOIUpdateFrequency() const { return m_mapPOIUpdateFrequency; }
    uint32_t BeaconUpdateFrequency() const { return m_beaconUpdateFrequency; }
    uint32_t RegionDecoratorUpdateFrequency() const { return m_regionDecoratorUpdateFrequency; }
    uint32_t RegionDetailsCacheFlushFrequency() const { return m_regionDetailsCacheFlushFrequency; }
    // Plain milliseconds, unlike the Duration getters above: the default of 3000 is three seconds.
    int32_t OpenRelicRetryDelayMs() const { return m_openRelicRetryDelayMs; }
    int32_t OpenRelicRetryMaxAttempts() const { return m_openRelicRetryMaxAttempts; }

private:
    // Takes the low thirteen bits and clears those of CombinerAR. If that flag were 0x10, for
    // example, the result would be 0x1FEF. A state with a bit above these thirteen is left out
    // unless the mask is widened.
    static constexpr GameState ALL_BUT_COMBINER_AR = static_cast<GameState>(0x1FFF & ~int32_t(GameState::CombinerAR));

    VeltrixLabs::Client::LatLng m_defaultLocation;
    double m_mapAreaRadius = 0;
    double m_gameAreaRadius = 0;
    double m_gameAreaCacheRadius = 0;
    double m_viewUpdateDistanceThreshold = 0;
    float m_viewUpdateTimeThreshold = 0.5f;
    float m_entityQueryLimitTime = 2;
    float m_entityQueryPollTime = 30;
    double m_offsetUpdateDistanceThreshold = 5000;
    GameState m_activeMapTileStates = ALL_BUT_COMBINER_AR;
    int32_t m_maxActivePingCount = 5;
    float m_pingLifetimeSeconds = 1;
    double m_unknownPingableVisibleDistanceMeters = 250;
    double m_startPingRadius = 0.5;
    double m_endPingRadius = 25;
    double m_endAutoPingRadius = 5;
    Tarrow::Ease m_pingEase;
    float m_autoPingInterval = 15;
    float m_autoPingInitialDelay = 3;
    float m_voronoiBorderExtrudeAmount = 1;
    double m_raidPreviewActivationDistance = 80;
    int32_t m_mapGeodeUpdateFrequency = 10; ///< Frames between two refreshes of the spawned geodes.
    uint32_t m_mapCharacterUpdateFrequency = 10;
    uint32_t m_mapPOIUpdateFrequency = 10;
    uint32_t m_beaconUpdateFrequency = 10;
    uint32_t m_regionDecoratorUpdateFrequency = 10;
    uint32_t m_regionDetailsCacheFlushFrequency = 60;
    int32_t m_openRelicRetryDelayMs = 3000;
    int32_t m_openRelicRetryMaxAttempts = 3;
};

} // namespace Tavro
