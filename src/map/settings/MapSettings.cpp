/*
 * Registers the tuning fields of MapSettings with the reflection system and attaches a lower bound
 * to one of them. Describe lists the raw members, so what is registered are plain numbers in the
 * units they are authored in; conversion to Length and Duration happens later, in the getters.
 */
#include "map/settings/MapSettings.h"

#include "engine/reflect/TypeBuilder.h"
#include "foundation/tarrow/editor/Attributes.h"

namespace Tavro {

void MapSettings::Describe(TypeBuilder<MapSettings>& type)
{
    // Member pointers are checked by the compiler, so renaming a member without changing this
    // chain fails to build. A new member needs its own entry here to be registered.
    type.Field<&MapSettings::m_defaultLocation>()
        .Field<&MapSettings::m_mapAreaRadius>()
        .Field<&MapSettings::m_gameAreaRadius>()
        .Field<&MapSettings::m_gameAreaCacheRadius>()
        .Field<&MapSettings::m_viewUpdateDistanceThreshold>()
        .Field<&MapSettings::m_viewUpdateTimeThreshold>()
        .Field<&MapSettings::m_entityQueryLimitTime>()
        .Field<&MapSettings::m_entityQueryPollTime>()
        .Field<&MapSettings::m_offsetUpdateDistanceThreshold>()
        .Field<&MapSettings::m_activeMapTileStates>()
        .Field<&MapSettings::m_maxActivePingCount>()
        .Field<&MapSettings::m_pingLifetimeSeconds>()
        .Field<&MapSettings::m_unknownPingableVisibleDistanceMeters>()
        .Field<&MapSettings::m_startPingRadius>()
        .Field<&MapSettings::m_endPingRadius>()
        .Field<&MapSettings::m_endAutoPingRadius>()
        .Field<&MapSettings::m_pingEase>()
        .Field<&MapSettings::m_autoPingInterval>()
        .Field<&MapSettings::m_autoPingInitialDelay>()
        .Field<&MapSettings::m_voronoiBorderExtrudeAmount>()
        .Field<&MapSettings::m_raidPreviewActivationDistance>()
        .Field<&MapSettings::m_mapGeodeUpdateFrequency>()
        .Field<&MapSettings::m_mapCharacterUpdateFrequency>()
        .Field<&MapSettings::m_mapPOIUpdateFrequency>()
        .Field<&MapSettings::m_beaconUpdateFrequency>()
        .Field<&MapSettings::m_regionDecoratorUpdateFrequency>()
        .Field<&MapSettings::m_regionDetailsCacheFlushFrequency>()
        .Field<&MapSettings::m_openRelicRetryDelayMs>()
        .Field<&MapSettings::m_openRelicRetryMaxAttempts>();
}

Tarrow::MemberAttributes MapSettings::Attributes()
{
    // The key is a string that has to match the member's name exactly, which the compiler cannot
    // check. The bound of 0 agrees with the clamp in SetAutoPingInterval.
    return Tarrow::MemberAttributes().Add("m_autoPingInterval", Tarrow::MinValueAttribute{0});
}

} // namespace Tavro
