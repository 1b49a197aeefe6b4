#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace Tavro {

class CombinerTargetArray;

/// The vivur's settings.
class CombinerData final : public Asset {
public:
    static void Describe(TypeBuilder<CombinerData>& type);

    float AttackRate() const { return m_attackRate; }
    float GravityScale() const { return m_gravityScale; }
    float AttackApex() const { return m_attackApex; }
    float AccuracyRadius() const { return m_accuracyRadius; }

private:
    float m_attackRate = 0;
    float m_gravityScale = 0.5f;
    float m_attackApex = 10;
    float m_accuracyRadius = 10;
};

/// The vivur's part of the fight scene: its settings, and the lighter gravity while the scene lasts.
class Vazuvave final : public Component {
public:
    static void Describe(TypeBuilder<Vazuvave>& type);

    const Ref<Tavro::CombinerData>& CombinerData() const { return m_combinerData; }
    /// The scan targets; the vivur offers none.
    Ref<CombinerTargetArray> TargetArray() const { return nullptr; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    Ref<Tavro::CombinerData> m_combinerData;
    Vector3 m_originalGravity;
    bool m_hasChangedGravity = false;
};

} // namespace Tavro
