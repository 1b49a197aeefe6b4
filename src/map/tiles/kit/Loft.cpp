/*
 * Sweeps one spline along another into a mesh. It places every ring of samples first, then walks
 * the quads between neighbouring rings to add indices and sum face normals, then merges normals
 * across closed seams and normalizes last. The order matters: face normals need finished
 * positions, and the merge needs sums that are not yet normalized.
 */
#include "map/tiles/kit/Loft.h"

#include "engine/base/Error.h"
#include "engine/math/Quaternion.h"

namespace VeltrixLabs::Client {

namespace {

/// Stands the horizontal shape up along the path's direction.
Quaternion RingRotation(Vector3 forward)
{
    Quaternion rotation = Quaternion::FromToRotation(Vector3::Up(), forward);
    // Down is directly opposite to up, so the two directions alone do not fix a turning axis. This
    // case adds a half turn of the shape about its own normal.
    if (Approximately(forward, Vector3::Down()))
        rotation = rotation * Quaternion::AngleAxis(180, Vector3::Up());
    return rotation;
}

} // namespace

Loft::Loft(ISpline* path, ISpline* shape)
    : m_path(path)
    , m_shape(shape)
{
    if (!path)
        throw ArgumentError("Value cannot be null: path");
    if (!shape)
        throw ArgumentError("Value cannot be null: shape");
}

std::unique_ptr<Mesh> Loft::GenerateMesh(ISpline& path, ISpline& shape, uint32_t pathSegments, uint32_t shapeSegments)
{
    return Loft(&path, &shape).GenerateMesh(pathSegments, shapeSegments);
}

std::unique_ptr<Mesh> Loft::GenerateMesh(uint32_t pathSegments, uint32_t shapeSegments)
{
    // Path segments count gaps, while shape segments count samples. That is why the minimums
    // differ: 0 here or 1 below would make a step divide by zero.
    if (pathSegments == 0)
        throw ArgumentError("pathSegments must be at least 1");
    if (shapeSegments < 2)
        throw ArgumentError("shapeSegments must be at least 2");

    const size_t rings = size_t(pathSegments) + 1;
    const size_t samples = shapeSegments;
    // A vertex is s + p·S; the last ring's share beyond (P + 1)·S stays unused, as the arrays are (P + 1)·(S + 1).
    const size_t vertexCount = rings * (samples + 1);
    // Two path segments and four shape segments give 3 rings, 15 vertex slots with 12 filled, and
    // 48 indices.
    auto mesh = std::make_unique<Mesh>();
    mesh->vertices.resize(vertexCount);
    mesh->normals.resize(vertexCount);
    mesh->uv.resize(vertexCount);
    mesh->triangles.reserve(6 * size_t(pathSegments) * samples);

    const float pathStep = 1 / float(pathSegments);
    const float shapeStep = 1 / float(shapeSegments - 1);
    for (size_t p = 0; p < rings; ++p) {
        const float tp = float(p) * pathStep;
        const Vector3 origin = m_path->PositionSample(tp);
        const Quaternion rotation = RingRotation(m_path->ForwardSample(tp));
        for (size_t s = 0; s < samples; ++s) {
            const float ts = float(s) * shapeStep;
            mesh->vertices[s + p * samples] = origin + rotation * m_shape->PositionSample(ts);
            mesh->uv[s + p * samples] = {ts, tp};
        }
    }

    const auto index = [samples](size_t s, size_t p) { return int(s + p * samples); };
    const auto faceNormal = [&](int a, int b, int c) {
        return Cross(mesh->vertices[a] - mesh->vertices[b], mesh->vertices[a] - mesh->vertices[c]).Normalized();
    };
    for (size_t p = 0; p < pathSegments; ++p) {
        for (size_t s = 0; s < samples; ++s) {
            // The last sample wraps to the first, so the strip goes right round even an open
            // shape.
            const size_t next = (s + 1) % samples;
            const int a = index(s, p), b = index(s, p + 1), c = index(next, p), d = index(next, p + 1);
            mesh->triangles.insert(mesh->triangles.end(), {a, b, c, c, b, d});
            const Vector3 first = faceNormal(a, b, c);
            const Vector3 second = faceNormal(c, b, d);
            mesh->normals[a] += first;
            // The quad's diagonal runs from b to c, so these two corners collect both face
            // normals.
            mesh->normals[b] += first + second;
            mesh->normals[c] += first + second;
            mesh->normals[d] += second;
        }
    }

    // Seam vertices are doubled so that each side keeps its own uv; giving both the same sum
    // avoids a visible crease.
    const auto join = [&](int first, int second) {
        mesh->normals[first] = mesh->normals[second] = mesh->normals[first] + mesh->normals[second];
    };
    if (m_path->Closed()) {
        for (size_t s = 0; s < samples; ++s)
            join(index(s, 0), index(s, pathSegments));
    }
    // When both splines are closed, this pass adds sums already merged above, so all four corner
    // vertices end up with one shared normal.
    if (m_shape->Closed()) {
        for (size_t p = 0; p < rings; ++p)
            join(index(0, p), index(samples - 1, p));
    }
    for (Vector3& normal : mesh->normals)
        normal = normal.Normalized();
    mesh->uv2 = mesh->uv;
    return mesh;
}

} // namespace VeltrixLabs::Client
