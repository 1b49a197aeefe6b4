#pragma once

#include "map/meshes/NativeMeshData.h"

#include <span>

namespace Engine {
class Transform;
}

namespace Veltrix::Platform::Maps::Feature {
struct LinearFeature;
}

namespace Tavro {

/// The shape of a road's ends.
enum class LineCapType : int32_t { None = 0, HalfCircle = 1, FullCircle = 2 };

/// A line feature of the roads layer, and how wide to draw it, in tile units like its points.
struct RoadFeature {
    const Veltrix::Platform::Maps::Feature::LinearFeature* Feature = nullptr;
    float Width = 0;
};

/// Turns a tile's road lines into one flat ribbon mesh with mitred joints and rounded ends, on a worker, into arrays
/// made on the main thread at the exact size that the lines need.
class GenerateRoadMeshJob final : public IMapTileJob {
public:
    /// Whether the feature's strips fit its points: a strip length below zero, or strips longer together than the
    /// points, would read past them.
    static bool IsWellFormed(const Veltrix::Platform::Maps::Feature::LinearFeature& feature);

    /// Copies the lines out of the features; features that are not well formed must be left out before.
    void Initialize(std::span<const RoadFeature> features, LineCapType capType, int32_t capSegmentCount,
                    int32_t smoothedRoadSegmentCount);
    void Execute() override;
    const NativeMeshData& MeshData() const override { return m_meshData; }
    void Dispose() override;

    /// Marks the smoothed lines in the scene, through the tile's transform: a cross at each start, a line along each,
    /// a circle at each end. A development aid.
    void DebugDrawRoads(const Engine::Transform& tile) const;

    std::span<const Vector3> Points() const { return m_referencePoints.AsSpan(); }
    std::span<const int32_t> LineLengths() const { return m_lineLengths.AsSpan(); }

    bool IsSmoothingEnabled() const { return m_smoothedRoadSegmentCount > 1; }
    int32_t LineCapPointCount() const;
    int32_t LineCapIndexCount() const;

private:
    bool HasCaps() const;
    void BuildLineBody(std::span<const Vector3> points, float halfWidth, size_t vertexOffset, size_t indexOffset);
    void BuildCap(Vector3 centre, Vector3 direction, float radius, size_t vertexOffset, size_t indexOffset);

    NativeMeshData m_meshData;
    Engine::NativeArray<Vector3> m_referencePoints;
    Engine::NativeArray<int32_t> m_lineLengths;
    Engine::NativeArray<float> m_lineHalfWidths;
    int32_t m_smoothedRoadSegmentCount = 0;
    LineCapType m_lineCapType = LineCapType::None;
    int32_t m_lineCapSegmentCount = 0;
};

} // namespace Tavro
