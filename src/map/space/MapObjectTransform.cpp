/*
 * Shifts a placed object by the same amount as the map's origin, for offset signals of its own
 * view.
 */
#include "map/space/MapObjectTransform.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "map/api/space/MapInjectID.h"
#include "signals/MapSignals.h"

namespace Tavro {

void MapObjectTransform::Describe(TypeBuilder<MapObjectTransform>& type)
{
    type.Inject(&MapObjectTransform::ViewID, InjectId{MapInjectIds::MapViewID});
}

void MapObjectTransform::OnSignalFired(const WorldOffsetDidUpdateSignal& signal)
{
    const std::optional<Vector3> delta = signal.DeltaOffset();
    if (signal.ViewID != ViewID || !delta)
        return;
    // MapManager sends its offsets in world space, so this suits a parent without rotation or
    // scale of its own.
    GetTransform().SetLocalPosition(GetTransform().LocalPosition() + *delta);
}

} // namespace Tavro
