#pragma once

#include "engine/base/Bytes.h"
#include "engine/base/Guid.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix.h"

#include <memory>
#include <optional>
#include <vector>

namespace Sandbox {

/// A flat rectangle of the room that tracking can find: its centre, size along x and z, colour and when it shows up.
struct RoomSurface {
    Vector3 center;
    Vector2 size; ///< Metres along x and z.
    Color32 color;
    int framesToFind = 0; ///< Frames of a running session before tracking finds it.
};

/// A picture standing upright in the room, such as another phone's screen: pose of its centre (facing -z), size in
/// metres, and luminance rows from the top.
struct RoomScreen {
    Matrix4 pose;
    Vector2 size;
    int width = 0;
    int height = 0;
    std::shared_ptr<const Bytes> luminance;
    Guid owner; ///< The phone that holds it up, if it is one of the shared room's.

    /// The same picture, not merely equal pixels: a screen redrawn comes with a new one.
    bool operator==(const RoomScreen&) const = default;
};

/// All that a camera picture of the room depends on besides its size: the room's surfaces never change.
struct RoomView {
    Matrix4 phonePose;
    std::vector<RoomScreen> screens;
};

/// What a camera ray met.
struct RoomHit {
    float distance = 0;
    Vector3 point;
    int surface = -1; ///< Index into Surfaces, or -1 for a wall, the ceiling or a screen.
};

/// The room that every sandbox phone stands in: a floor, a low table, walls and whatever screens are held up. The
/// same in every process, so two phones on one machine see one room.
class SimulatedRoom {
public:
    /// Vertical field of view of every phone's camera, in degrees.
    static constexpr float CAMERA_FIELD_OF_VIEW = 60;

    SimulatedRoom();

    const std::vector<RoomSurface>& Surfaces() const { return m_surfaces; }
    std::vector<RoomScreen>& Screens() { return m_screens; }
    const std::vector<RoomScreen>& Screens() const { return m_screens; }
    RoomView View() const { return {m_phonePose, m_screens}; }
    bool Shows(const RoomView& view) const { return view.phonePose == m_phonePose && view.screens == m_screens; }

    /// Where this phone's camera is; it looks along its +z.
    const Matrix4& PhonePose() const { return m_phonePose; }
    void SetPhonePose(const Matrix4& pose) { m_phonePose = pose; }

    /// The nearest surface, wall or screen along the ray.
    std::optional<RoomHit> Cast(Vector3 origin, Vector3 direction) const;
    /// A ray of this phone's camera through a viewport point (0 to 1 from the lower left).
    std::pair<Vector3, Vector3> ViewportRay(Vector2 point, float aspect) const;

    /// Renders what the phone's camera sees, rows from the lower left, and its luminance, rows from the top.
    void Render(int width, int height, std::vector<Color32>& colour, Bytes& luminance) const;

private:
    /// `toScreens` holds the inverse of each screen's pose, in order.
    Color32 Shade(Vector3 origin, Vector3 direction, const std::vector<Matrix4>& toScreens) const;

    std::vector<RoomSurface> m_surfaces;
    std::vector<RoomScreen> m_screens;
    Matrix4 m_phonePose;
};

} // namespace Sandbox
