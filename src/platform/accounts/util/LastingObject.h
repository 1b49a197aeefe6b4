#pragma once

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace Veltrix::Platform {

/// A scene object that survives scene changes.
inline Ref<SceneObject> CreateLastingObject(std::string name)
{
    const Ref<SceneObject> object = SceneObject::Create(std::move(name));
    Scenes::KeepAcrossLoads(*object);
    return object;
}

} // namespace Veltrix::Platform
