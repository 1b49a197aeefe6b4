#pragma once

#include "core/api/effects/SpawnLocation.h"

namespace Tarrow {
class Effect;
}

namespace Tavro {

class PrefabFactory;

/// Creates injected effects. One with no parent goes under the scene's common parent of effects.
class EffectFactory final : public virtual Object {
public:
    static constexpr std::string_view GlobalEffectParentID = "GlobalEffectParent";

    static void Describe(TypeBuilder<EffectFactory>& type);

    Ref<Tarrow::Effect> Create(const Ref<Tarrow::Effect>& prefab, const SpawnLocation& location) const;
    Ref<Tarrow::Effect> Create(const Ref<Tarrow::Effect>& prefab, Vector3 position, Quaternion rotation,
                               const Ref<Transform>& parent) const;

private:
    Ref<PrefabFactory> m_prefabFactory;
    Ref<Transform> m_globalEffectParentTransform;
};

} // namespace Tavro
