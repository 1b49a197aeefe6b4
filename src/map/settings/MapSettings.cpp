#include "map/settings/MapSettings.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void MapSettings::Describe(TypeBuilder<MapSettings>& type)
{
    type.Field<&MapSettings::m_mapGeodeUpdateFrequency>()
        .Field<&MapSettings::m_openRelicRetryDelayMs>()
        .Field<&MapSettings::m_openRelicRetryMaxAttempts>()
        .Field<&MapSettings::m_unknownPingableVisibleDistanceMeters>();
}

} // namespace Tavro
