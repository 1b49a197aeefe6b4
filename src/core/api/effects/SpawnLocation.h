#pragma once

#include "engine/scene/Transform.h"

namespace Tavro {

/// How far from its reference an effect appears, and how it is turned.
struct SpawnOffset {
    enum class Space { World, Self };

    static void Describe(TypeBuilder<SpawnOffset>& type);

    Vector3 SpawnPositionOffset;
    Space OffsetSpace = Space::World;
    Vector3 SpawnRotationOffset; ///< Euler degrees.
};

/// Where an effect appears, and whose child it becomes.
struct SpawnLocation {
    static void Describe(TypeBuilder<SpawnLocation>& type);

    const Ref<Transform>& GetSpawnReferenceTransform() const { return Reference ? Reference : Parent; }
    Vector3 GetSpawnPosition() const;
    Quaternion GetSpawnRotation() const;

    Ref<Transform> Parent;
    Ref<Transform> Reference;
    SpawnOffset Offset;
};

} // namespace Tavro
