/*
 * Draws a box-shaped room by tracing one ray per pixel from the phone's camera. Render turns each
 * pixel into a direction and asks Shade for its colour; Shade tries the held-up screens first,
 * then falls back on Cast, which finds the nearest floor, table, wall or ceiling. The surfaces
 * stay fixed, while the pose and the screens are state that callers set before rendering.
 * Distances are in metres because RayDirection gives unit vectors.
 */
#include "sandbox/device/ar/SimulatedRoom.h"

#include <algorithm>
#include <cmath>

namespace Sandbox {

namespace {

constexpr float HALF_WIDTH = 3; ///< Metres from the middle to each wall.
constexpr float CEILING = 2.6f;
constexpr float PHONE_HEIGHT = 1.4f;
constexpr float PHONE_TILT = 35; ///< Degrees down from level.
constexpr float TILE = 0.5f;     ///< Side of the floor's tiles, in metres.
constexpr float FAR = 50;

const Color32 WALL{196, 190, 178};
const Color32 CEILING_COLOUR{226, 224, 218};

// The weights add up to 1000, so white stays 255 and the result fits a byte: WALL gives 190426 /
// 1000, hence 190.
uint8_t Luminance(Color32 colour)
{
    return static_cast<uint8_t>((colour.r * 299 + colour.g * 587 + colour.b * 114) / 1000);
}

// The factor may exceed 1, as Shade passes up to 1.1 for near surfaces, so the clamp keeps the
// cast within a byte.
Color32 Darker(Color32 colour, float factor)
{
    const auto scale = [factor](uint8_t value) { return static_cast<uint8_t>(std::clamp(value * factor, 0.f, 255.f)); };
    return {scale(colour.r), scale(colour.g), scale(colour.b), 255};
}

/// Distance along the ray to the horizontal plane at `height`, if ahead.
std::optional<float> ToHeight(Vector3 origin, Vector3 direction, float height)
{
    if (std::fabs(direction.y) < 1e-6f)
        return std::nullopt;
    const float distance = (height - origin.y) / direction.y;
    return distance > 0 ? std::optional(distance) : std::nullopt;
}

/// Half the height of the camera's view at a distance of one metre.
float HalfHeight()
{
    return std::tan(SimulatedRoom::CAMERA_FIELD_OF_VIEW * 0.5f * 3.14159265f / 180);
}

/// A ray of a camera at that pose through a viewport point.
Vector3 RayDirection(const Matrix4& pose, Vector2 point, float aspect, float halfHeight)
{
    // Viewport 0 to 1 becomes -1 to 1 on a plane one metre ahead: the point (0.5, 0.5) gives (0,
    // 0, 1), straight ahead.
    const Vector3 local{(point.x * 2 - 1) * halfHeight * aspect, (point.y * 2 - 1) * halfHeight, 1};
    return pose.MultiplyVector(local).Normalized();
}

} // namespace

// The order of this list sets the index in RoomHit::surface: 0 for the floor, 1 for the table.
// From 1.4 m up and 35 degrees down, the camera's middle ray meets the floor about 2 m ahead.
SimulatedRoom::SimulatedRoom()
    : m_surfaces{
          {.center = {0, 0, 1.5f}, .size = {6, 6}, .color = {150, 118, 84}, .framesToFind = 20},
          {.center = {0.9f, 0.45f, 2.2f}, .size = {0.8f, 0.6f}, .color = {70, 92, 120}, .framesToFind = 45},
      }
    , m_phonePose(Matrix4::Trs({0, PHONE_HEIGHT, 0}, Quaternion::Euler(PHONE_TILT, 0, 0), Vector3::One()))
{
}

std::pair<Vector3, Vector3> SimulatedRoom::ViewportRay(Vector2 point, float aspect) const
{
    return {m_phonePose.Position(), RayDirection(m_phonePose, point, aspect, HalfHeight())};
}

std::optional<RoomHit> SimulatedRoom::Cast(Vector3 origin, Vector3 direction) const
{
    std::optional<RoomHit> nearest;
    const auto offer = [&](float distance, int surface) {
        // On a tie the first offer stays, so the floor wins over a wall at its edge.
        if (!nearest || distance < nearest->distance)
            nearest = RoomHit{distance, origin + direction * distance, surface};
    };
    for (size_t i = 0; i < m_surfaces.size(); ++i) {
        const RoomSurface& surface = m_surfaces[i];
        if (const auto distance = ToHeight(origin, direction, surface.center.y)) {
            const Vector3 point = origin + direction * *distance;
            if (std::fabs(point.x - surface.center.x) <= surface.size.x / 2
                && std::fabs(point.z - surface.center.z) <= surface.size.y / 2)
                offer(*distance, static_cast<int>(i));
        }
    }
    if (const auto distance = ToHeight(origin, direction, CEILING))
        offer(*distance, -1);
    for (const float wall : {-HALF_WIDTH, HALF_WIDTH}) {
        if (std::fabs(direction.x) > 1e-6f) {
            const float distance = (wall - origin.x) / direction.x;
            if (distance > 0)
                offer(distance, -1);
        }
        if (std::fabs(direction.z) > 1e-6f) {
            // The floor is centred on z = 1.5, so these walls stand on its edges, at z = -1.5 and
            // 4.5.
            const float distance = (wall + 1.5f - origin.z) / direction.z;
            if (distance > 0)
                offer(distance, -1);
        }
    }
    if (nearest && nearest->distance > FAR)
        return std::nullopt;
    return nearest;
}

Color32 SimulatedRoom::Shade(Vector3 origin, Vector3 direction, const std::vector<Matrix4>& toScreens) const
{
    for (size_t i = 0; i < m_screens.size(); ++i) {
        const RoomScreen& screen = m_screens[i];
        const Matrix4& toScreen = toScreens[i];
        const Vector3 localOrigin = toScreen.MultiplyPoint(origin);
        // Not normalised again, so a distance along it equals the one along the world ray and can
        // be compared with Cast's.
        const Vector3 localDirection = toScreen.MultiplyVector(direction);
        if (std::fabs(localDirection.z) < 1e-6f || !screen.luminance)
            continue;
        const float distance = -localOrigin.z / localDirection.z;
        const Vector3 point = localOrigin + localDirection * distance;
        const float u = point.x / screen.size.x + 0.5f;
        const float v = 0.5f - point.y / screen.size.y;
        // Keeping u and v below 1 keeps x and y inside the picture; v = 0 is its top edge.
        if (distance <= 0 || u < 0 || u >= 1 || v < 0 || v >= 1)
            continue;
        const auto hit = Cast(origin, direction);
        if (hit && hit->distance < distance)
            continue;
        const size_t x = static_cast<size_t>(u * static_cast<float>(screen.width));
        const size_t y = static_cast<size_t>(v * static_cast<float>(screen.height));
        const uint8_t value = (*screen.luminance)[y * static_cast<size_t>(screen.width) + x];
        return {value, value, value, 255};
    }
    const auto hit = Cast(origin, direction);
    if (!hit)
        return CEILING_COLOUR;
    // Walls and ceiling share the index -1, so the height tells them apart. A wall brightens from
    // 0.8 at the floor to 1 at the ceiling.
    if (hit->surface < 0)
        return std::fabs(hit->point.y - CEILING) < 1e-3f ? CEILING_COLOUR
                                                         : Darker(WALL, 0.8f + 0.2f * hit->point.y / CEILING);
    const RoomSurface& surface = m_surfaces[static_cast<size_t>(hit->surface)];
    // Rounding down keeps the tiles even across zero: x = -0.2 falls in tile -1, where truncation
    // would give 0. An odd negative sum leaves -1, which still counts as a dark tile.
    const int tileX = static_cast<int>(std::floor(hit->point.x / TILE));
    const int tileZ = static_cast<int>(std::floor(hit->point.z / TILE));
    const float shade = (tileX + tileZ) % 2 == 0 ? 1.f : 0.82f;
    // Fades from 1.1 close by to 0.78 at 8 m and beyond.
    return Darker(surface.color, shade * (1.1f - std::min(hit->distance, 8.f) * 0.04f));
}

void SimulatedRoom::Render(int width, int height, std::vector<Color32>& colour, Bytes& luminance) const
{
    colour.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    luminance.resize(colour.size());
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    // What is the same for every pixel is worked out once a picture.
    const float halfHeight = HalfHeight();
    const Vector3 origin = m_phonePose.Position();
    std::vector<Matrix4> toScreens;
    toScreens.reserve(m_screens.size());
    // Shade pairs these with m_screens by index, so none may be left out.
    for (const RoomScreen& screen : m_screens)
        toScreens.push_back(screen.pose.Inverse());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Vector2 point{(static_cast<float>(x) + 0.5f) / static_cast<float>(width),
                                (static_cast<float>(y) + 0.5f) / static_cast<float>(height)};
            const Color32 pixel = Shade(origin, RayDirection(m_phonePose, point, aspect, halfHeight), toScreens);
            const size_t index = static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
            colour[index] = pixel;
            // Colour rows start at the bottom and luminance rows at the top: with 480 rows, y = 0
            // goes to row 479.
            luminance[static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) + static_cast<size_t>(x)] =
                Luminance(pixel);
        }
    }
}

} // namespace Sandbox
