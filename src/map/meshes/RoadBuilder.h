#pragma once

#include "map/meshes/GenerateRoadMeshJob.h"
#include "map/meshes/MapTileJobInfo.h"
#include "map/meshes/TileBuilderBase.h"

#include <list>
#include <vector>

namespace Tavro {

/// Draws the road lines of each tile as one flat ribbon mesh, built on a worker job.
class RoadBuilder final : public TileBuilderBase {
public:
    using FeatureKind = Veltrix::Platform::Maps::Feature::FeatureKind;

    /// Which road kinds to draw, and how wide, in tile units.
    struct FeatureInfo {
        static void Describe(TypeBuilder<FeatureInfo>& type);

        FeatureKind Kind{};
        float RoadWidth = 0;
    };

    static void Describe(TypeBuilder<RoadBuilder>& type);

    MapLayer Layer() const override { return MapLayer::ROADS; }
    void OnTileCreated(MapTile& tile) override;
    size_t ActiveJobCount() const { return m_activeJobs.size(); }

private:
    void OnUpdate() override;
    void OnDestroy() override;

    std::vector<FeatureInfo> m_features;
    bool m_isSmoothingEnabled = false;
    int32_t m_smoothedRoadSegmentCount = 20;
    LineCapType m_lineCapType = LineCapType::HalfCircle;
    int32_t m_lineCapSegmentCount = 3;
    std::list<MapTileJobInfo<GenerateRoadMeshJob>> m_activeJobs;
    std::vector<RoadFeature> m_roads; ///< Reused for each tile.
};

} // namespace Tavro
