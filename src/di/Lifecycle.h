#pragma once

#include "engine/object/Object.h"

// The calls that a container makes on what is bound in it under these interfaces.

namespace Di {

/// Called once when the container starts: all of its objects are injected, and its components are awake.
class IInitializable : public virtual Object {
public:
    virtual void Initialize() = 0;
};

/// Called every frame, before the components' updates.
class ITickable : public virtual Object {
public:
    virtual void Tick() = 0;
};

/// Called every frame, after the components' late updates.
class ILateTickable : public virtual Object {
public:
    virtual void LateTick() = 0;
};

/// Called once when the container ends, while all of its objects still live.
class IDisposable : public virtual Object {
public:
    virtual void Dispose() = 0;
};

} // namespace Di
