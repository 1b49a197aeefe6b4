#pragma once

#include "engine/graphics/Mesh.h"
#include "engine/graphics/Renderer.h"

namespace Engine {

/// Draws a flat ribbon through points given in world space, lying on the ground's plane.
class LineRenderer final : public Renderer {
public:
    static void Describe(TypeBuilder<LineRenderer>& type);

    const Mesh* Geometry(const Transform& viewer) override;

    int PositionCount() const { return static_cast<int>(m_positions.size()); }
    /// Keeps the first points, and adds points at the origin.
    void SetPositionCount(int count);
    /// Ignores an index outside the line.
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;

    float width = 1; ///< In world units.

private:
    void Rebuild();

    std::vector<Vector3> m_positions;
    Mesh m_mesh;
};

} // namespace Engine
