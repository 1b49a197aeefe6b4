/*
 * Works out where and at what angle an effect spawns, from a reference transform and an offset,
 * and describes both types to the reflection system. Without a reference the offset itself serves
 * as world position and rotation.
 */
#include "combat/effects/SpawnLocation.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void SpawnOffset::Describe(TypeBuilder<SpawnOffset>& type)
{
    type.Field("SpawnPositionOffset", &SpawnOffset::SpawnPositionOffset)
        .Field("OffsetSpace", &SpawnOffset::OffsetSpace)
        .Field("SpawnRotationOffset", &SpawnOffset::SpawnRotationOffset);
}

void SpawnLocation::Describe(TypeBuilder<SpawnLocation>& type)
{
    type.Field("Parent", &SpawnLocation::Parent, Optional)
        .Field("Reference", &SpawnLocation::Reference, Optional)
        .Field("Offset", &SpawnLocation::Offset);
    // The names in older content.
    type.Field("TargetParentTransform", &SpawnLocation::Parent, Optional)
        .Field("ReferenceTransform", &SpawnLocation::Reference, Optional);
}

Vector3 SpawnLocation::GetSpawnPosition() const
{
    const Ref<Transform>& reference = GetSpawnReferenceTransform();
    if (!reference)
        return Offset.SpawnPositionOffset;
    // Self space follows the reference's rotation and scale: an offset of (0, 1, 0) at scale 2
    // lands two units along its own up axis, while otherwise it lands one unit up in the world.
    if (Offset.OffsetSpace == SpawnOffset::Space::Self)
        return reference->TransformPoint(Offset.SpawnPositionOffset);
    return reference->Position() + Offset.SpawnPositionOffset;
}

Quaternion SpawnLocation::GetSpawnRotation() const
{
    const Ref<Transform>& reference = GetSpawnReferenceTransform();
    // Multiplying on the right applies the offset about the reference's own axes, whatever
    // OffsetSpace says.
    return (reference ? reference->Rotation() : Quaternion::Identity()) * Quaternion::Euler(Offset.SpawnRotationOffset);
}

} // namespace Tavro
