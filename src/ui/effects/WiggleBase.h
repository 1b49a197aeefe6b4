#pragma once

#include "engine/scene/Space.h"
#include "engine/ui/Pointers.h"
#include "foundation/tarrow/Timer.h"

namespace Tarrow {
class MemberAttributes;
}

namespace Tavro {

/// Shakes a transform with a swing that dies away, and leaves it as it was when this woke.
class WiggleBase : public Component {
public:
    static void Describe(TypeBuilder<WiggleBase>& type);
    static Tarrow::MemberAttributes Attributes();

    void StartWiggle() { m_wiggleTimer.Start(); }

protected:
    void OnAwake() override;
    void OnUpdate() override;

private:
    Vector3 m_wiggleAxis = Vector3::Up();
    Space m_wiggleSpace = Space::World;
    float m_wiggleTime = 1;
    float m_wiggleIntensity = 30; ///< Degrees.
    float m_wiggleFrequency = 30; ///< Half swings in one wiggle.
    Ref<Transform> m_targetTransform;
    Tarrow::Timer m_wiggleTimer{Tarrow::TimeScale::Scaled};
    Quaternion m_idleRotation;
};

/// Wiggles when its object is tapped.
class UIWiggleOnTap : public WiggleBase, public IClickHandler {
public:
    static void Describe(TypeBuilder<UIWiggleOnTap>& type);

    void OnPointerClick(const PointerEvent&) override { StartWiggle(); }
};

} // namespace Tavro
