/*
 * Turns a spawn location into a world position and rotation. Both getters start from the same
 * reference transform, and with none the offset alone is the result.
 */
#include "core/api/effects/SpawnLocation.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void SpawnOffset::Describe(TypeBuilder<SpawnOffset>& type)
{
    type.Field<&SpawnOffset::SpawnPositionOffset>()
        .Field<&SpawnOffset::OffsetSpace>()
        .Field<&SpawnOffset::SpawnRotationOffset>();
}

void SpawnLocation::Describe(TypeBuilder<SpawnLocation>& type)
{
    // Each transform can be read under either of two names, so both entries are optional.
    type.Field<&SpawnLocation::Parent>(Optional)
        .Field<&SpawnLocation::Reference>(Optional)
        .Field<&SpawnLocation::Offset>();
    // The names in older content.
    type.Field<&SpawnLocation::Parent>("TargetParentTransform", Optional)
        .Field<&SpawnLocation::Reference>("ReferenceTransform", Optional);
}

Vector3 SpawnLocation::GetSpawnPosition() const
{
    const Ref<Transform>& reference = GetSpawnReferenceTransform();
    if (!reference)
        return Offset.SpawnPositionOffset;
    if (Offset.OffsetSpace == SpawnOffset::Space::Self)
        return reference->TransformPoint(Offset.SpawnPositionOffset);
    // World space ignores how the reference is turned or scaled: at (10, 0, 0) an offset of (0, 1,
    // 0) gives (10, 1, 0).
    return reference->Position() + Offset.SpawnPositionOffset;
}

Quaternion SpawnLocation::GetSpawnRotation() const
{
    const Ref<Transform>& reference = GetSpawnReferenceTransform();
    // OffsetSpace plays no part here; the Euler offset is combined with the reference's rotation
    // in both spaces.
    return (reference ? reference->Rotation() : Quaternion::Identity()) * Quaternion::Euler(Offset.SpawnRotationOffset);
}

} // namespace Tavro
