#pragma once

#include "ar/api/vivur/aiming/IAimTarget.h"
#include "engine/scene/Component.h"
#include "protocol/Protos.h"
#include "protocol/vivur/Vivur.h"

#include <string>
#include <vector>

namespace Engine {
class Collider;
}

namespace Tavro {

/// A spot on the vivur that the scanner can mark, and that the aim can rest on.
class CombinerTarget final : public Component, public IAimTarget {
public:
    static void Describe(TypeBuilder<CombinerTarget>& type);

    const std::string& TargetId() const { return m_targetId; }
    SpawnedObjectType ObjectType() const override { return m_objectType; }
    /// The collider on the same object, once started.
    const Ref<Engine::Collider>& Collider() const { return m_collider; }

protected:
    void OnStart() override;

private:
    std::string m_targetId;
    SpawnedObjectType m_objectType = SpawnedObjectType::SPAWNED_OBJECT_TYPE_ENEMY;
    Ref<Engine::Collider> m_collider;
};

/// The vivur's scan targets, in the editor's order.
class CombinerTargetArray final : public Component {
public:
    static void Describe(TypeBuilder<CombinerTargetArray>& type);

    std::vector<Ref<CombinerTarget>>& Targets() { return m_targets; }
    const std::vector<Ref<CombinerTarget>>& Targets() const { return m_targets; }

private:
    std::vector<Ref<CombinerTarget>> m_targets;
};

} // namespace Tavro
