#pragma once

#include "app/drawing/Rasterizer.h"
#include "engine/debug/DebugLines.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/Renderer.h"

#include <array>

namespace Host {

/// Draws what one camera sees, each triangle in one shade: opaque surfaces first, then the others from afar.
class CameraPass {
public:
    CameraPass(const Camera& camera, Rasterizer& rasterizer);

    void Draw();
    /// The texture that an effect outlines, if it is an outlining one.
    static const Texture* OutlinedTexture(const Material& effect);
    /// Whether a surface takes its colour from the regions' state, and the texture that holds the state.
    static bool IsStateColored(const Material& material);
    static const Texture* StateTexture(const Material& material);
    /// The texture that tints an outlining effect's line, if any, and how far along it has scrolled (0 to 1).
    static const Texture* BorderTexture(const Material& effect);
    static float BorderShift(const Material& effect);

private:
    /// One part of a renderer's mesh.
    struct Item {
        const Renderer* renderer;
        const Mesh* mesh;
        int part;
        const Material* material;
        Matrix4 toWorld;
        bool isSeeThrough;
        float distance;
    };

    struct Lamp {
        const Light* light;
        Vector3 position;
        Vector3 towardsLight;
    };

    /// A corner before the perspective division.
    struct ClipCorner {
        Vector4 position;
        Vector2 uv;
        Color color;
    };

    void Collect(const SceneObject& object, const Matrix4& parentToWorld);
    void AddItems(Renderer& renderer, const Matrix4& toWorld);
    bool Shows(const Material& material) const;
    void DrawItem(const Item& item);
    void DrawLine(const DebugLine& line);
    void DrawEffect(const Material& effect);
    Color LightOn(Vector3 point, Vector3 normal, int layer) const;
    void DrawClipped(const std::array<ClipCorner, 3>& triangle, const Fill& fill);
    Corner Project(const ClipCorner& corner) const;

    const Camera& m_camera;
    Rasterizer& m_rasterizer;
    Matrix4 m_worldToClip;
    Rect m_area;
    Vector3 m_eye;
    Vector3 m_forward;
    std::vector<Item> m_items;
    std::vector<Lamp> m_lamps;
};

} // namespace Host
