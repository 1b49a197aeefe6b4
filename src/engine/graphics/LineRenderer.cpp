#include "engine/graphics/LineRenderer.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace Engine {

void LineRenderer::Describe(TypeBuilder<LineRenderer>& type)
{
    type.Field<&LineRenderer::width>(Optional);
}

const Mesh* LineRenderer::Geometry(const Transform&)
{
    // The points stay where they are in the world while the line's object moves, so it is built for each view.
    Rebuild();
    return m_mesh.triangles.empty() ? nullptr : &m_mesh;
}

void LineRenderer::SetPositionCount(int count)
{
    m_positions.resize(static_cast<size_t>(std::max(count, 0)));
}

void LineRenderer::SetPosition(int index, Vector3 position)
{
    if (index < 0 || index >= PositionCount())
        return;
    m_positions[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const
{
    return index >= 0 && index < PositionCount() ? m_positions[static_cast<size_t>(index)] : Vector3::Zero();
}

void LineRenderer::Rebuild()
{
    m_mesh.vertices.clear();
    m_mesh.normals.clear();
    m_mesh.triangles.clear();
    const Transform& transform = GetTransform();
    for (size_t i = 1; i < m_positions.size(); ++i) {
        const Vector3 a = m_positions[i - 1];
        const Vector3 b = m_positions[i];
        const Vector3 along = Vector3{b.x - a.x, 0, b.z - a.z}.Normalized();
        if (along == Vector3::Zero())
            continue;
        // Across the segment on the ground, half the width to each side; wound clockwise seen from above.
        const Vector3 side = Vector3{along.z, 0, -along.x} * (width / 2);
        const int first = static_cast<int>(m_mesh.vertices.size());
        for (const Vector3 corner : {a - side, a + side, b + side, b - side}) {
            m_mesh.vertices.push_back(transform.InverseTransformPoint(corner));
            m_mesh.normals.push_back(Vector3::Up());
        }
        for (const int offset : {0, 3, 2, 0, 2, 1})
            m_mesh.triangles.push_back(first + offset);
    }
}

} // namespace Engine
