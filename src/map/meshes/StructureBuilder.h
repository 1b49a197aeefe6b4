#pragma once

#include "engine/runtime/Jobs.h"
#include "foundation/tarrow/values/Range.h"
#include "map/meshes/GenerateStructureMeshJob.h"
#include "map/meshes/TileBuilderBase.h"

#include <list>
#include <memory>
#include <vector>

namespace Veltrix::Platform::Maps::Feature {
struct BuildingFeature;
}

namespace Tavro {

/// Extrudes the building footprints of each tile into low blocks, a flat roof and a wall under every outline edge,
/// as one mesh whose layout is fixed on the main thread and filled on a worker job.
class StructureBuilder final : public TileBuilderBase {
public:
    /// A tile's structure job under way, with the lists that fill its mesh.
    struct GenerateStructuresJobInfo {
        GenerateStructuresJobInfo(Ref<MapTile> tile, std::shared_ptr<GenerateStructureMeshJob> job,
                                  std::vector<Vector3> vertices, std::vector<Vector3> normals, std::vector<Vector2> uvs,
                                  std::vector<int32_t> triangles);

        bool IsFinished() const { return m_jobHandle.IsCompleted(); }
        /// Waits for the job, and copies its lists out.
        void CompleteJob();
        /// A mesh of the lists that CompleteJob copied, which it takes.
        std::unique_ptr<Engine::Mesh> TakeMesh();
        /// The tile object, while it still shows the tile that the job was started for.
        Ref<MapTile> Target() const;
        void Dispose();

        uint64_t TileID;
        Ref<Tavro::MapTile> MapTile;
        std::vector<Vector3> Vertices;
        std::vector<Vector3> Normals;
        std::vector<Vector2> UVs;
        std::vector<int32_t> Triangles;

    private:
        std::shared_ptr<GenerateStructureMeshJob> m_job;
        Engine::JobHandle m_jobHandle;
    };

    static void Describe(TypeBuilder<StructureBuilder>& type);

    /// Whether a footprint's lists fit each other: every index a point, three points to each outline mask, and
    /// masks of three bits.
    static bool IsWellFormed(const Veltrix::Platform::Maps::Feature::BuildingFeature& building);

    /// A job laid out for these buildings, which must be well formed, and the lists that fill its mesh.
    struct Layout {
        std::shared_ptr<GenerateStructureMeshJob> Job;
        std::vector<Vector3> Vertices;
        std::vector<Vector3> Normals;
        std::vector<Vector2> UVs;
        std::vector<int32_t> Triangles;
    };
    /// The builder's authored look.
    struct Look {
        Vector2 RoofUV{0.25f, 0.25f};
        Vector3 RoofNormal = Vector3::Up();
        float HeightScale = 1;
        Tarrow::Range HeightLimits{0.015f, 0.25f};
    };
    static Layout LayOut(std::span<const Veltrix::Platform::Maps::Feature::BuildingFeature* const> buildings,
                         const Look& look);

    MapLayer Layer() const override { return MapLayer::BUILDINGS; }
    void OnTileCreated(MapTile& tile) override;
    size_t ActiveJobCount() const { return m_activeJobs.size(); }

private:
    void OnUpdate() override;
    void OnDestroy() override;
    void StartJob(MapTile& tile);

    Vector2 m_structureRoofUV = Look().RoofUV;
    Vector3 m_structureRoofNormal = Look().RoofNormal;
    float m_heightScale = Look().HeightScale;
    Tarrow::Range m_heightLimits = Look().HeightLimits;
    std::list<GenerateStructuresJobInfo> m_activeJobs;
    std::vector<const Veltrix::Platform::Maps::Feature::BuildingFeature*> m_buildings; ///< Reused for each tile.
};

} // namespace Tavro
