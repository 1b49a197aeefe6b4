/*
 * Turns the input into map features and runs them through the road and building mesh jobs. One
 * Reader is shared by reference, so each feature continues where the last one stopped. Features
 * that fail the IsWellFormed check are dropped before a job is set up.
 */
#include "map/meshes/GenerateRoadMeshJob.h"
#include "map/meshes/StructureBuilder.h"
#include "map/tiles/decode/MapTileFeature.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace {

namespace Feature = Veltrix::Platform::Maps::Feature;
using Engine::Vector3;

/// Reads the input as numbers, and gives zeros once it runs out.
class Reader {
public:
    Reader(const uint8_t* data, size_t size)
        : m_data(data)
        , m_size(size)
    {
    }

    // The position stops at the end of the input, so reading on is harmless and yields zeros.
    uint8_t Byte() { return m_at < m_size ? m_data[m_at++] : 0; }

    /// Ordinary places on a tile, and now and then what a bad tile or a pole brings.
    float Coordinate()
    {
        // Four of the eight cases give an ordinary number. Once the input has run out the selector
        // is 0, so every further coordinate is NaN.
        switch (Byte() % 8) {
        case 0:
            return std::numeric_limits<float>::quiet_NaN();
        case 1:
            return std::numeric_limits<float>::infinity();
        case 2:
            return 1e30f;
        case 3:
            return 0;
        default: {
            int16_t value = 0;
            const uint8_t bytes[2] = {Byte(), Byte()};
            std::memcpy(&value, bytes, sizeof value);
            // Sixteen signed bits over 4096 give a range from -8 to just under 8; a value of 2048
            // becomes 0.5.
            return float(value) / 4096;
        }
        }
    }

    // Gives -2 to 9, so counts and indexes can be negative; a spent input gives -2.
    int32_t Small() { return int32_t(Byte() % 12) - 2; }
    bool Done() const { return m_at >= m_size; }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

std::vector<Vector3> Points(Reader& in)
{
    // At most 23 points, and none when the byte is a multiple of 24.
    std::vector<Vector3> points(in.Byte() % 24);
    for (Vector3& point : points)
        point = {in.Coordinate(), in.Coordinate(), in.Coordinate()};
    return points;
}

void Roads(Reader& in)
{
    const std::vector<Vector3> points = Points(in);
    std::vector<int32_t> strips(in.Byte() % 6);
    for (int32_t& strip : strips)
        strip = in.Small();
    const Feature::LinearFeature line(Feature::FeatureKind::MINOR_ROAD, Feature::MapLayer::ROADS, points, strips);
    if (!Tavro::GenerateRoadMeshJob::IsWellFormed(line))
        return;
    // The road only points at the line, which therefore has to outlive the job.
    const Tavro::RoadFeature road{&line, in.Coordinate()};
    Tavro::GenerateRoadMeshJob job;
    job.Initialize({&road, 1}, Tavro::LineCapType(in.Byte() % 4), in.Small(), in.Byte() % 2 ? in.Small() + 2 : 0);
    job.Execute();
    job.Dispose();
}

void Buildings(Reader& in)
{
    const std::vector<Vector3> points = Points(in);
    std::vector<int32_t> indices(in.Byte() % 12);
    // Doubling gives even indexes from -4 to 18, which can fall outside a short list of points.
    for (int32_t& index : indices)
        index = in.Small() * 2;
    std::vector<int32_t> masks(in.Byte() % 8);
    for (int32_t& mask : masks)
        mask = in.Small();
    const Feature::BuildingFeature building(Feature::FeatureKind::UNDEFINED, Feature::MapLayer::BUILDINGS, points,
                                            indices, masks, in.Coordinate());
    if (!Tavro::StructureBuilder::IsWellFormed(building))
        return;
    const Feature::BuildingFeature* list[] = {&building};
    // The list and the building it points to are locals that stay alive until the job has been
    // disposed of.
    const Tavro::StructureBuilder::Layout layout = Tavro::StructureBuilder::LayOut(list, {});
    layout.Job->Execute();
    layout.Job->Dispose();
}

} // namespace

// Decoded features as a bad tile may bring them (NaN, poles, empty or short lists) through both mesh jobs, which
// must neither read nor write outside their arrays.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Reader in(data, size);
    // Ends because Roads reads at least one byte, the point count, on each pass.
    while (!in.Done()) {
        Roads(in);
        Buildings(in);
    }
    return 0;
}
