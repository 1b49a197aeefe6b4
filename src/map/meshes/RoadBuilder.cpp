/*
 * Starts one road mesh job for each new tile and hands the finished meshes over in later updates.
 * OnTileCreated gathers the usable lines with their widths, lets the job copy them and adds it to
 * m_activeJobs, which schedules it. OnUpdate takes ended jobs off that list, and OnDestroy waits
 * for the rest.
 */
#include "map/meshes/RoadBuilder.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "map/tiles/pipeline/MapTile.h"

namespace Tavro {

using Veltrix::Platform::Maps::Feature::LinearFeature;

void RoadBuilder::FeatureInfo::Describe(TypeBuilder<FeatureInfo>& type)
{
    type.Field<&FeatureInfo::Kind>("kind").Field<&FeatureInfo::RoadWidth>("roadWidth");
}

void RoadBuilder::Describe(TypeBuilder<RoadBuilder>& type)
{
    type.Field<&RoadBuilder::m_features>()
        .Field<&RoadBuilder::m_isSmoothingEnabled>()
        .Field<&RoadBuilder::m_smoothedRoadSegmentCount>()
        .Field<&RoadBuilder::m_lineCapType>()
        .Field<&RoadBuilder::m_lineCapSegmentCount>();
}

void RoadBuilder::OnTileCreated(MapTile& tile)
{
    m_roads.clear();
    for (const FeatureInfo& info : m_features) {
        for (const LinearFeature& line : tile.TileData()->GetTileData<LinearFeature>(info.Kind, Layer())) {
            // Strip lengths come from the tile: the job reads points by them.
            if (!GenerateRoadMeshJob::IsWellFormed(line)) {
                LogWarning("A road of tile {} has strips that do not fit its {} points", tile.ID(), line.Points.size());
                continue;
            }
            m_roads.push_back({&line, info.RoadWidth});
        }
    }
    // A tile without roads gets a job too, whose mesh replaces one that the pooled object may
    // still keep from an earlier tile.
    auto job = std::make_shared<GenerateRoadMeshJob>();
    // Must come before emplace_back, which starts Execute on a worker. A count of 0 turns
    // smoothing off, as IsSmoothingEnabled asks for more than 1.
    job->Initialize(m_roads, m_lineCapType, m_lineCapSegmentCount,
                    m_isSmoothingEnabled ? m_smoothedRoadSegmentCount : 0);
    m_roads.clear();
    m_activeJobs.emplace_back(Ref<MapTile>(&tile), std::move(job));
}

void RoadBuilder::OnUpdate()
{
    FinishMapTileJobs(m_activeJobs, ID(), "roads");
}

void RoadBuilder::OnDestroy()
{
    DisposeMapTileJobs(m_activeJobs);
}

} // namespace Tavro
