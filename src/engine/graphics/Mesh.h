#pragma once

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/math/Matrix.h"
#include "engine/scene/Asset.h"

#include <span>
#include <vector>

namespace Engine {

/// Each fills the unit box around the origin. A quad faces -z, a plane and a disc face up.
enum class Primitive { None, Cube, Sphere, Cylinder, Cone, Quad, Plane, Disc };

/// Triangles, clockwise when seen from the front. The other lists are empty or as long as `vertices`.
class Mesh final : public Asset {
public:
    static void Describe(TypeBuilder<Mesh>& type);
    /// One mesh for all users: do not change it.
    static Ref<Mesh> Shared(Primitive primitive);

    void Clear();
    /// Adds the other's triangles to this mesh's first part.
    void Append(const Mesh& other, const Matrix4& placement = {});
    void RecalculateNormals();
    Bounds CalculateBounds() const;
    /// Throws ArgumentError if an index or a list's length does not fit the vertices.
    void Validate() const;

    /// Each part is drawn with a material of its own. The first is `triangles`.
    int PartCount() const { return 1 + static_cast<int>(moreParts.size()); }
    std::span<const int> Part(int index) const;

    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<Vector2> uv2;
    std::vector<Color> colors;
    std::vector<int> triangles;
    std::vector<std::vector<int>> moreParts;

private:
    void FinishLoad();

    Primitive m_primitive = Primitive::None;
    Vector3 m_size = Vector3::One();
};

} // namespace Engine
