#pragma once

#include "engine/scene/Component.h"

namespace Tavro {

/// Scatters copies of a template over about a third of the slots of a ring.
class RadialSpawner final : public Component {
public:
    static void Describe(TypeBuilder<RadialSpawner>& type);

    Ref<SceneObject> prefab;
    int numberOfObjects = 10;
    float radius = 10;

private:
    void OnStart() override;
};

} // namespace Tavro
