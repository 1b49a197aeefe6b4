#pragma once

#include "engine/graphics/Mesh.h"
#include "engine/runtime/Jobs.h"
#include "map/meshes/MapTile.h"
#include "map/meshes/NativeMeshData.h"

#include "engine/base/Log.h"

#include <list>
#include <memory>
#include <string_view>

namespace Tavro {

/// A mesh job under way for one tile. The worker and the main thread share the job; the main thread reads it only
/// once the handle reports its end.
template <class T>
struct MapTileJobInfo {
    /// Hands the job to the workers.
    MapTileJobInfo(Ref<Tavro::MapTile> tile, std::shared_ptr<T> job)
        : TileID(tile->ID())
        , MapTile(std::move(tile))
        , m_job(std::move(job))
        , m_jobHandle(Engine::JobHandle::Schedule([job = m_job] { job->Execute(); }))
    {
    }

    bool IsFinished() const { return m_jobHandle.IsCompleted(); }
    /// Waits for the job, and raises what it threw.
    void CompleteJob() { m_jobHandle.Complete(); }
    /// The tile object, if it still shows the tile that the job was started for. A pooled object may have gone on to
    /// show another tile meanwhile, which this job's mesh would hide.
    Ref<Tavro::MapTile> Target() const
    {
        return MapTile && MapTile->TileData() && MapTile->ID() == TileID ? MapTile : nullptr;
    }
    std::unique_ptr<Engine::Mesh> GetMesh() const { return m_job->MeshData().ToMesh(std::to_string(TileID)); }
    std::unique_ptr<Engine::Mesh> TakeMesh() { return GetMesh(); }
    const T& Job() const { return *m_job; }
    /// Waits for a job still running, then frees its arrays.
    void Dispose()
    {
        try {
            m_jobHandle.Complete();
        } catch (...) {
            // Its error was reported when it was collected; a job that is only let go of has nothing to say.
        }
        m_job->Dispose();
    }

    uint64_t TileID;
    Ref<Tavro::MapTile> MapTile;

private:
    std::shared_ptr<T> m_job;
    Engine::JobHandle m_jobHandle;
};

/// Hands the mesh of each job that has ended to its tile, under the builder's id, and lets the job go; the others stay
/// for a later frame. `what` names the meshes in an error.
template <class JobInfo>
void FinishMapTileJobs(std::list<JobInfo>& jobs, const std::string& meshId, std::string_view what)
{
    for (auto job = jobs.begin(); job != jobs.end();) {
        if (!job->IsFinished()) {
            ++job;
            continue;
        }
        try {
            job->CompleteJob();
            if (const Ref<MapTile> target = job->Target())
                target->SetMesh(meshId, job->TakeMesh());
        } catch (const std::exception& error) {
            LogError("The {} of tile {} could not be built: {}", what, job->TileID, error.what());
        }
        job->Dispose();
        job = jobs.erase(job);
    }
}

/// Waits for every job still under way and frees it, so that nothing is left writing into freed arrays.
template <class JobInfo>
void DisposeMapTileJobs(std::list<JobInfo>& jobs)
{
    for (JobInfo& job : jobs)
        job.Dispose();
    jobs.clear();
}

} // namespace Tavro
