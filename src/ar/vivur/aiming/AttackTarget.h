#pragma once

#include "ar/api/vivur/aiming/IAimTarget.h"
#include "ar/vivur/CombinerInteractionManager.h"
#include "engine/scene/Component.h"

#include <optional>
#include <vector>

namespace Engine {
class Image;
}

namespace Tavro {

class OrmekSpawnedObjectBase;

/// How much of a weak point is left, from 0 to 1.
class IWeakPointHealthProvider : public virtual Object {
public:
    virtual float GetHealthProportion() const = 0;
};

/// A weak point's health bar, which eases towards its provider's share.
class WeakPointHealthView final : public Component {
public:
    static void Describe(TypeBuilder<WeakPointHealthView>& type);

    void Initialize(Ref<IWeakPointHealthProvider> provider) { m_provider = std::move(provider); }

protected:
    void OnUpdate() override;

private:
    Ref<Engine::Image> m_healthMeterImage;
    float m_maxInterpolationPerSecond = 1;
    Ref<IWeakPointHealthProvider> m_provider;
};

/// A part of a spawned object that the aim ray can attack; it may carry a weak point with its own health.
class AttackTarget final : public Component, public IAttackTarget, public IAimTarget, public IWeakPointHealthProvider {
public:
    using SpawnedObjectType = IAttackTarget::SpawnedObjectType;

    static void Describe(TypeBuilder<AttackTarget>& type);

    /// Empty without a spawned object.
    OrmekObjectHandle Handle() const override;
    SpawnedObjectType ObjectType() const override;
    std::optional<int32_t> WeakPointIndex() const override { return m_weakPointIndex; }
    std::optional<int32_t> WeakPointHealth() const override { return m_weakPointHealth; }
    float GetHealthProportion() const override;

    /// Shows the health bar.
    void InitializeWeakPoint(std::optional<int32_t> index, int32_t health);
    /// No lower bound.
    void ReceiveDamage(int32_t amount);
    /// Hides the health bar.
    void ClearWeakPoint();

private:
    Ref<OrmekSpawnedObjectBase> m_ormekObject;
    Ref<WeakPointHealthView> m_weakPointVisual;
    int32_t m_maxWeakPointHealth = 0;
    std::optional<int32_t> m_weakPointIndex;
    std::optional<int32_t> m_weakPointHealth;
};

/// Attack targets in the editor's order.
class AttackTargetArray final : public Component {
public:
    static void Describe(TypeBuilder<AttackTargetArray>& type);

    std::vector<Ref<AttackTarget>>& Targets() { return m_targets; }

private:
    std::vector<Ref<AttackTarget>> m_targets;
};

} // namespace Tavro
