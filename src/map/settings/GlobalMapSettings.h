/*
 * Holds the reward cool-down and the interaction distances that come from a settings message, and
 * gives them to the rest of the map through IGlobalMapSettings. Update turns the message's plain
 * numbers into typed Duration and Length values, and the getters return those unchanged. Until
 * Update has run once, the getters return default-constructed values.
 */
#pragma once

#include "map/api/settings/IGlobalMapSettings.h"
#include "protocol/Protos.h"
#include "protocol/settings/GlobalSettings.h"

namespace Tavro {

/// The section as the settings service fills it.
class GlobalMapSettings final : public IGlobalMapSettings {
public:
    Duration POIRewardCooldown() const override { return m_poiRewardCooldown; }
    Length MaxInteractionDistance() const override { return m_maxInteractionDistance; }
    Length MaxClaimRegionDistance() const override { return m_maxClaimRegionDistance; }
    Length MaxPingDistance() const override { return m_maxPingDistance; }
    Length MaxAutoPingDistance() const override { return m_maxAutoPingDistance; }
    Length MaxRaidInteractionDistance() const override { return m_maxRaidInteractionDistance; }

    // Each call overwrites all six values, so nothing from an earlier message remains.
    void Update(const Protos::Settings::MapGlobalSettingsProto& proto)
    {
        // The units are fixed here: this field counts milliseconds, so 300000 becomes five
        // minutes, while the distances below are metres.
        m_poiRewardCooldown = Duration::FromMilliseconds(proto.PoiRewardCooldownMs);
        m_maxInteractionDistance = Length::FromMeters(proto.ClientInteractionDistanceMeters);
        m_maxClaimRegionDistance = Length::FromMeters(proto.ClientInteractionDistanceClaimMeters);
        m_maxPingDistance = Length::FromMeters(proto.ClientInteractionDistancePingMeters);
        m_maxAutoPingDistance = Length::FromMeters(proto.ClientInteractionDistanceAutoPingMeters);
        m_maxRaidInteractionDistance = Length::FromMeters(proto.ClientInteractionDistanceRaidMeters);
    }

private:
    Duration m_poiRewardCooldown;
    Length m_maxInteractionDistance;
    Length m_maxClaimRegionDistance;
    Length m_maxPingDistance;
    Length m_maxAutoPingDistance;
    Length m_maxRaidInteractionDistance;
};

} // namespace Tavro
