#pragma once

#include "engine/scene/Component.h"

#include <cstdint>

namespace Tavro {

class IOrmekObjectInfo;

/// This phone's own mark on a spawned object: an action that has started consumed it.
enum class SpawnedObjectStatus : int32_t { None = 0, Collected = 1, Destroyed = 2 };

/// The base of every scene object that stands for an object the server spawned in the fight.
class OrmekSpawnedObjectBase : public Component {
public:
    static void Describe(TypeBuilder<OrmekSpawnedObjectBase>& type);

    /// None until its factory hands it over.
    virtual const IOrmekObjectInfo* Info() const = 0;
    /// Takes the object out of the scene; by default destroys its scene object.
    virtual void Despawn();
};

} // namespace Tavro
