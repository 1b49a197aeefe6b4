#pragma once

#include "engine/scene/Transform.h"

namespace Engine {

/// Whose axes a direction or a turn is given in.
enum class Space { World, Self };

inline void Rotate(Transform& transform, Vector3 eulerAngles, Space space)
{
    const Quaternion turn = Quaternion::Euler(eulerAngles);
    transform.SetRotation(space == Space::World ? turn * transform.Rotation() : transform.Rotation() * turn);
}

} // namespace Engine
