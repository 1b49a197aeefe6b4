#pragma once

#include "engine/scene/SceneObject.h"

namespace Nerin {

class Halvorn;

/// Turns the object of the 3-D view beside it, all the time or while the pointer is over the view.
class HalvornAutoRotatable : public Component {
public:
    enum class eRotationMode { Constant, WhenMouseIsOver, WhenMouseIsOverThenSnapBack };

    static void Describe(TypeBuilder<HalvornAutoRotatable>& type);

    eRotationMode RotationMode = eRotationMode::Constant;
    bool RotateX = false;
    float RotateXSpeed = 45; ///< Degrees per second.
    bool RotateY = true;
    float RotateYSpeed = 45;
    bool RotateZ = false;
    float RotateZSpeed = 45;
    float SnapbackTime = 0.25f;

private:
    void OnAwake() override;
    void OnUpdate() override;

    void TrackPointer();
    Routine SnapBack(float duration);

    Ref<Halvorn> m_halvorn;
    bool m_mouseIsOver = false;
    Vector3 m_initialRotation;
    float m_timeSinceLastUpdate = 0;
};

} // namespace Nerin
