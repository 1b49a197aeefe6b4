/*
 * Builds the primitive shapes and joins, checks and measures meshes. The helpers add separate
 * four-cornered faces to `vertices`, `uv` and `triangles`. Two paths reach them through
 * AddPrimitive: Shared, which fills one mesh per primitive on first request, and FinishLoad, which
 * expands the primitive named in loaded data. Index lists refer to `vertices` by position, so
 * whatever adds vertices must shift the indices it adds and keep the optional lists at the same
 * length.
 */
#include "engine/graphics/Mesh.h"

#include "engine/base/ProcessWide.h"
#include "engine/reflect/TypeBuilder.h"

namespace Engine {

namespace {

constexpr int ROUND_SEGMENTS = 20;
constexpr int SPHERE_BANDS = 10;

ProcessWide<std::map<Primitive, Ref<Mesh>>> s_primitives;

/// The corners are lower left, upper left, upper right and lower right, seen from the front.
void AddQuad(Mesh& mesh, const std::array<Vector3, 4>& corners, const std::array<Vector2, 4>& uv)
{
    const int first = static_cast<int>(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), corners.begin(), corners.end());
    mesh.uv.insert(mesh.uv.end(), uv.begin(), uv.end());
    for (const int corner : {0, 1, 2, 0, 2, 3})
        mesh.triangles.push_back(first + corner);
}

void AddSquare(Mesh& mesh, Vector3 normal, float offset)
{
    // A normal along y needs another direction as up, or the cross product would be zero. Both
    // edges are half a unit long, so for the normal -z, up is (0, 0.5, 0), right is (0.5, 0, 0)
    // and the square spans -0.5 to 0.5.
    const Vector3 up = (normal.y != 0 ? Vector3::Forward() : Vector3::Up()) / 2;
    const Vector3 right = Cross(normal, up);
    const Vector3 center = normal * offset;
    AddQuad(mesh, {center - right - up, center - right + up, center + right + up, center + right - up},
            {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}});
}

/// Turns an outline of (radius, height) points, from the bottom up, about the y axis. Textures lie on it from above.
void AddTurned(Mesh& mesh, const std::vector<Vector2>& outline)
{
    const auto at = [&](size_t point, int segment) {
        // The remainder brings segment 20 back to angle 0, so the last face meets the first at
        // exactly the same points.
        const float angle = 2 * Math::PI * static_cast<float>(segment % ROUND_SEGMENTS) / ROUND_SEGMENTS;
        return Vector3{outline[point].x * std::cos(angle), outline[point].y, outline[point].x * std::sin(angle)};
    };
    for (size_t point = 0; point + 1 < outline.size(); ++point) {
        for (int segment = 0; segment < ROUND_SEGMENTS; ++segment) {
            // Faces share no vertices, so RecalculateNormals gives flat facets. Where the radius
            // is 0 two corners coincide, and one of the face's two triangles has no area.
            const std::array corners{at(point, segment), at(point + 1, segment), at(point + 1, segment + 1),
                                     at(point, segment + 1)};
            std::array<Vector2, 4> uv;
            std::ranges::transform(corners, uv.begin(), [](Vector3 v) { return v.XZ() + Vector2{0.5f, 0.5f}; });
            AddQuad(mesh, corners, uv);
        }
    }
}

std::vector<Vector2> SphereOutline()
{
    std::vector<Vector2> outline;
    // Ten bands need eleven points, hence `<=`: band 0 gives (0, -0.5), band 5 gives (0.5, 0) and
    // band 10 the top.
    for (int band = 0; band <= SPHERE_BANDS; ++band) {
        const float angle = Math::PI * static_cast<float>(band) / SPHERE_BANDS;
        outline.push_back(Vector2{std::sin(angle), -std::cos(angle)} / 2);
    }
    return outline;
}

void AddPrimitive(Mesh& mesh, Primitive primitive)
{
    switch (primitive) {
    case Primitive::None:
        return;
    case Primitive::Cube:
        // Each of the six faces gets its own four corners, 24 vertices in all, so that edges stay
        // sharp and each face shows the whole texture.
        for (const Vector3 axis : {Vector3::Right(), Vector3::Up(), Vector3::Forward()}) {
            AddSquare(mesh, axis, 0.5f);
            AddSquare(mesh, -axis, 0.5f);
        }
        return;
    case Primitive::Sphere:
        return AddTurned(mesh, SphereOutline());
    case Primitive::Cylinder:
        return AddTurned(mesh, {{0, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {0, 0.5f}});
    case Primitive::Cone:
        return AddTurned(mesh, {{0, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}});
    case Primitive::Quad:
        return AddSquare(mesh, Vector3::Back(), 0);
    case Primitive::Plane:
        return AddSquare(mesh, Vector3::Up(), 0);
    case Primitive::Disc:
        // The order of the outline decides which side is the front: from rim to centre faces up,
        // while the bases above run from centre to rim and face down.
        return AddTurned(mesh, {{0.5f, 0}, {0, 0}});
    }
}

/// Keeps a per-vertex list in step when only one of two joined meshes has it.
template <class T>
void AppendList(std::vector<T>& list, size_t count, const std::vector<T>& more, size_t moreCount, T filler)
{
    if (list.empty() && more.empty())
        return;
    // With 4 old vertices without colours and 4 new ones with them, this makes 4 fillers, then
    // adds the 4 colours. The last resize fills up in the opposite case.
    list.resize(count, filler);
    list.insert(list.end(), more.begin(), more.end());
    list.resize(count + moreCount, filler);
}

} // namespace

void Mesh::Describe(TypeBuilder<Mesh>& type)
{
    type.Field<&Mesh::m_primitive>("primitive")
        .Field<&Mesh::m_size>("size")
        .Field<&Mesh::vertices>()
        .Field<&Mesh::uv>()
        .Field<&Mesh::colors>()
        .Field<&Mesh::triangles>()
        .Field<&Mesh::moreParts>()
        .AfterLoad(&Mesh::FinishLoad);
}

Ref<Mesh> Mesh::Shared(Primitive primitive)
{
    // This is a reference into the map, so the assignment below stores the new mesh for later
    // calls.
    Ref<Mesh>& mesh = (*s_primitives)[primitive];
    if (!mesh) {
        mesh = CreateAsset<Mesh>();
        mesh->SetName(EnumName(primitive));
        AddPrimitive(*mesh, primitive);
    }
    return mesh;
}

void Mesh::Clear()
{
    // Assigning an empty mesh resets the asset's name too, so it is saved first and put back.
    const std::string name = Name();
    *this = {};
    SetName(name);
}

void Mesh::Append(const Mesh& other, const Matrix4& placement)
{
    // Adding to `vertices` while walking the same list would invalidate the loop, so a mesh is
    // appended to itself from a copy.
    if (&other == this)
        return Append(Mesh(other), placement);

    // Taken before any vertex is added: it is both the old length for the lists and the shift for
    // the new indices. With 4 old vertices, the other's index 2 becomes 6.
    const size_t first = vertices.size();
    const size_t added = other.vertices.size();
    for (const Vector3 vertex : other.vertices)
        vertices.push_back(placement.MultiplyPoint(vertex));
    AppendList(normals, first, other.normals, added, Vector3::Up());
    AppendList(uv, first, other.uv, added, {});
    AppendList(uv2, first, other.uv2, added, {});
    AppendList(colors, first, other.colors, added, Color::White());
    // Only the added normals are turned; those before `first` are already in this mesh's space.
    for (size_t i = first; i < normals.size(); ++i)
        normals[i] = placement.MultiplyVector(normals[i]).Normalized();
    for (int part = 0; part < other.PartCount(); ++part) {
        for (const int index : other.Part(part))
            triangles.push_back(static_cast<int>(first) + index);
    }
}

void Mesh::RecalculateNormals()
{
    // Sized before the check, so that an outdated list of normals cannot fail it. The check must
    // come before the loop, which uses the indices without testing them.
    normals.assign(vertices.size(), {});
    Validate();
    for (int part = 0; part < PartCount(); ++part) {
        const std::span<const int> indices = Part(part);
        for (size_t i = 0; i < indices.size(); i += 3) {
            const Vector3 origin = vertices[indices[i]];
            // The cross product is as long as twice the triangle's area, so larger triangles weigh
            // more in a shared vertex's normal.
            const Vector3 normal = Cross(vertices[indices[i + 1]] - origin, vertices[indices[i + 2]] - origin);
            for (const int index : indices.subspan(i, 3))
                normals[index] += normal;
        }
    }
    // A vertex without a triangle, or whose normals cancel out, keeps a zero normal instead of
    // being divided by zero.
    for (Vector3& normal : normals)
        normal = normal.Length() > 0 ? normal / normal.Length() : Vector3();
}

Bounds Mesh::CalculateBounds() const
{
    // Starting from a real vertex keeps the origin out of the box; a mesh without vertices gives
    // an empty box at the origin.
    Vector3 min = vertices.empty() ? Vector3() : vertices.front();
    Vector3 max = min;
    for (const Vector3 vertex : vertices) {
        min = Min(min, vertex);
        max = Max(max, vertex);
    }
    return Bounds::FromMinMax(min, max);
}

void Mesh::Validate() const
{
    for (const size_t length : {normals.size(), uv.size(), uv2.size(), colors.size()}) {
        if (length != 0 && length != vertices.size())
            throw ArgumentError("Mesh '{}' has {} values for {} vertices", Name(), length, vertices.size());
    }
    for (int part = 0; part < PartCount(); ++part) {
        if (Part(part).size() % 3 != 0)
            throw ArgumentError("Mesh '{}' has an incomplete triangle", Name());
        // Called only for its range check; the result is dropped.
        for (const int index : Part(part))
            At(vertices, index);
    }
}

std::span<const int> Mesh::Part(int index) const
{
    // Part 1 is therefore `moreParts[0]`. The span is a view, which ends when the list behind it
    // grows or is replaced.
    return index == 0 ? triangles : At(moreParts, index - 1);
}

void Mesh::FinishLoad()
{
    // The shape joins any vertices that were loaded, and the size then scales both. Resetting the
    // primitive and the size keeps a second call from adding or scaling again.
    AddPrimitive(*this, std::exchange(m_primitive, Primitive::None));
    for (Vector3& vertex : vertices)
        vertex = Scale(vertex, m_size);
    m_size = Vector3::One();
    Validate();
}

} // namespace Engine
