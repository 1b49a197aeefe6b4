#pragma once

#include "engine/graphics/Renderer.h"
#include "map/tiles/kit/tiles/TileBuilderBase.h"

#include <span>

namespace Veltrix::Platform::Maps::Feature {
struct LinearFeature;
}

namespace VeltrixLabs::Client {

using Tiles::Client::TileBuilderBase;
namespace PlatformMaps = Veltrix::Platform::Maps;
using PlatformMaps::Feature::FeatureKind;
class RoadEndPointCollection;

/// Roads as tubes floating over the tile, swept along the smoothed lines of linear features.
class RoadBuilder final : public TileBuilderBase {
public:
    class RoadStrip;

    /// One end of a strip. Ends that meet are welded into one collection.
    class RoadStripEndPoint {
    public:
        RoadStripEndPoint(RoadStrip& strip, Vector3 position);

        /// From a counter that runs for the whole process.
        const uint32_t UUID;
        RoadStrip& Strip;
        const Vector3 Position;
        Ref<RoadEndPointCollection> Collection;
        RoadStripEndPoint* Opposite = nullptr;
    };

    /// A line of a feature: a window onto its points. The collections of its two ends keep it.
    class RoadStrip : public std::enable_shared_from_this<RoadStrip> {
    public:
        RoadStrip(std::shared_ptr<PlatformMaps::MapTile> tile, std::span<const Vector3> points);
        RoadStrip(const RoadStrip&) = delete;

        Ref<SceneObject> BuildVectorLine(float width, float height, const Ref<Material>& mat, uint32_t numPathSegments,
                                         uint32_t numShapeSegments, ShadowMode shadowCastingMode) const;
        /// Each point raised by `height`; `extra` is not used.
        std::vector<Vector3> PointsToList(float height, float extra) const;

        const std::shared_ptr<PlatformMaps::MapTile> Tile;
        const std::span<const Vector3> Points;
        RoadStripEndPoint StartPoint;
        RoadStripEndPoint EndPoint;
    };

    static void Describe(TypeBuilder<RoadBuilder>& type);

    void OnTileCreated(const std::shared_ptr<PlatformMaps::MapTile>& tile, Transform& root) override;
    void BuildPylon(Vector3 localPosition, Transform& tileRoot) const;

    Ref<SceneObject> pylonPrefab;
    Ref<Material> roadMaterial;
    std::vector<FeatureKind> roadKinds;
    float roadWidth = 0.05f;
    float roadFloatHeight = 1;
    uint32_t numPathSegments = 64;
    uint32_t numShapeSegments = 4;
    ShadowMode shadowCastingMode = ShadowMode::On;

private:
    void BuildRoads(const std::shared_ptr<PlatformMaps::MapTile>& tile, Transform& root,
                    const PlatformMaps::Feature::LinearFeature& feature);
};

/// Road ends of one tile that lie together.
class RoadEndPointCollection final : public Component {
public:
    static constexpr float WELD_THRESHOLD = 0.001f;
    static constexpr size_t COLLISION_CHECK_SLOTS = 4;
    static constexpr std::string_view LAYER_NAME = "RoadEndPoint";

    static void Describe(TypeBuilder<RoadEndPointCollection>& type);

    /// Welds the end point into a collection within WELD_THRESHOLD of it, in scene space, or into a new one.
    static void AddEndPoint(const std::shared_ptr<PlatformMaps::MapTile>& tile, Transform& tileRoot,
                            RoadBuilder::RoadStripEndPoint& endPoint);
    /// A new list when the tile has none.
    static std::vector<Ref<RoadEndPointCollection>> GetEndPointsFromTile(const PlatformMaps::MapTile& tile);

    void Add(RoadBuilder::RoadStripEndPoint& endPoint);
    std::vector<RoadBuilder::RoadStripEndPoint*> EndPoints() const;
    /// The red lines to the middle of each of its strips, for authoring views.
    void DrawGizmos() const;

    std::shared_ptr<PlatformMaps::MapTile> Tile;
    Ref<Transform> TileRoot;

private:
    void OnDestroy() override;

    struct Entry {
        std::shared_ptr<RoadBuilder::RoadStrip> strip;
        RoadBuilder::RoadStripEndPoint* endPoint;
    };

    std::vector<Entry> m_endPoints;
};

} // namespace VeltrixLabs::Client
