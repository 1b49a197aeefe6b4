#pragma once

#include "engine/scene/Component.h"

namespace Tavro {

/// Turns its object, after each frame's updates, so that its forward axis points at the source; while disabled the
/// object keeps the rotation it has.
class AimConstraint final : public Component {
public:
    static void Describe(TypeBuilder<AimConstraint>& type);

    const Ref<Transform>& Source() const { return m_source; }
    void SetSource(Ref<Transform> source) { m_source = std::move(source); }
    /// Turns to the source now, as it does after the frame's updates.
    void Aim();

private:
    void OnLateUpdate() override { Aim(); }

    Ref<Transform> m_source;
};

} // namespace Tavro
