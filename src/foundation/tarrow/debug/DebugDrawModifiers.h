#pragma once

#include "engine/math/Matrix.h"
#include "engine/object/Ref.h"
#include "foundation/tarrow/Timer.h"
#include "foundation/tarrow/debug/DebugDrawers.h"

namespace Engine {
class Camera;
}

namespace Tarrow {

using DebugDrawerPtr = std::shared_ptr<IDebugDrawer>;

/// Wraps a drawer, which its copies share.
class DebugDrawModifier : public IDebugDrawer {
public:
    explicit DebugDrawModifier(DebugDrawerPtr drawer);

    bool IsFinished() const override { return m_drawer->IsFinished(); }
    Color GetColor() const final { return m_drawer->GetColor(); }
    void SetColor(Color color) final { m_drawer->SetColor(color); }

protected:
    DebugDrawerPtr m_drawer;
};

/// Fades the drawer out over seconds of unscaled time, counted from construction.
class TimedDebugDrawModifier final : public DebugDrawModifier {
public:
    TimedDebugDrawModifier(DebugDrawerPtr drawer, float lifetime);

    bool IsFinished() const override { return m_timer.HasElapsed(m_lifetime); }
    void Draw() override;

private:
    Timer m_timer{TimeScale::Unscaled};
    float m_lifetime;
    float m_initialAlpha;
};

class TransformDebugDrawModifier final : public DebugDrawModifier {
public:
    TransformDebugDrawModifier(DebugDrawerPtr drawer, Vector3 position, Quaternion rotation = {});
    void Draw() override;

private:
    Matrix4 m_matrix;
};

/// Turns the drawer's plane as the camera is turned. Without its camera it draws nothing.
class BillboardDebugDrawModifier final : public DebugDrawModifier {
public:
    /// With the main camera.
    BillboardDebugDrawModifier(DebugDrawerPtr drawer, Vector3 position);
    BillboardDebugDrawModifier(DebugDrawerPtr drawer, Vector3 position, Ref<Camera> camera);
    void Draw() override;

private:
    Vector3 m_position;
    Ref<Camera> m_camera;
};

/// These nest: `Timed(Transformed(drawer, position), 2)`.
inline namespace DebugDrawModifierExtensions {
DebugDrawerPtr Timed(DebugDrawerPtr drawer, float lifetime);
DebugDrawerPtr Transformed(DebugDrawerPtr drawer, Vector3 position, Quaternion rotation = {});
DebugDrawerPtr Billboarded(DebugDrawerPtr drawer, Vector3 position);
DebugDrawerPtr Billboarded(DebugDrawerPtr drawer, Vector3 position, Ref<Camera> camera);
} // namespace DebugDrawModifierExtensions

} // namespace Tarrow
