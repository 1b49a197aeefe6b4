/*
 * Builds a tube for each line strip of a tile's road features and joins road ends that lie close
 * together. BuildRoads cuts a feature into strips, optionally sets pylons at the ends, hands both
 * ends to a RoadEndPointCollection and then sweeps the mesh. The collections sit in a process-wide
 * table by tile id, and the search for a nearby one covers all tiles in it, so roads can join
 * across tile borders. Destroying a collection removes its tile's entry from the table.
 */
#include "map/tiles/kit/builders/RoadBuilder.h"

#include "engine/base/ProcessWide.h"
#include "engine/debug/DebugLines.h"
#include "engine/graphics/Layers.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "map/tiles/kit/Bezier.h"
#include "map/tiles/kit/Loft.h"
#include "map/tiles/pipeline/MapTile.h"

#include <array>
#include <map>

namespace VeltrixLabs::Client {

using PlatformMaps::Feature::LinearFeature;

namespace {

/// The spline of a road needs two points.
constexpr int32_t MIN_STRIP_POINTS = 2;

ProcessWide<uint32_t> s_nextUUID;
/// The collections of each tile, by tile id.
ProcessWide<std::map<uint64_t, std::vector<Ref<RoadEndPointCollection>>>> s_endPointsPerTile;

auto& EndPointsPerTile()
{
    return *s_endPointsPerTile;
}

/// Collections on `layer` whose objects lie within `radius` of `centre`: each collection stands for a point
/// that a sphere query can find.
size_t OverlapSphere(Vector3 centre, float radius, LayerMask mask, std::span<Ref<RoadEndPointCollection>> found)
{
    // Walks the tiles by ascending id and each tile's collections in the order they were made, so
    // the results are not sorted by distance.
    size_t count = 0;
    for (const auto& [id, collections] : EndPointsPerTile()) {
        for (const Ref<RoadEndPointCollection>& collection : collections) {
            // Stops when the caller's buffer is full; further matches are left out.
            if (count == found.size())
                return count;
            if (!collection || !mask.Contains(collection->GetSceneObject().Layer()))
                continue;
            if (Distance(collection->GetTransform().Position(), centre) <= radius)
                found[count++] = collection;
        }
    }
    return count;
}

} // namespace

// The counter is shared by all tiles, so ids continue from one tile to the next instead of
// starting again.
RoadBuilder::RoadStripEndPoint::RoadStripEndPoint(RoadStrip& strip, Vector3 position)
    : UUID((*s_nextUUID)++)
    , Strip(strip)
    , Position(position)
{
}

// The points must not be empty, as the first and last are read here; BuildRoads passes at least
// two.
RoadBuilder::RoadStrip::RoadStrip(std::shared_ptr<PlatformMaps::MapTile> tile, std::span<const Vector3> points)
    : Tile(std::move(tile))
    , Points(points)
    , StartPoint(*this, points.front())
    , EndPoint(*this, points.back())
{
    // The ends point into this very object, so a copied or moved strip would still refer to the
    // old one.
    StartPoint.Opposite = &EndPoint;
    EndPoint.Opposite = &StartPoint;
}

std::vector<Vector3> RoadBuilder::RoadStrip::PointsToList(float height, float /*extra*/) const
{
    std::vector<Vector3> raised;
    raised.reserve(Points.size());
    for (const Vector3& point : Points)
        raised.push_back(point + Vector3::Up() * height);
    return raised;
}

Ref<SceneObject> RoadBuilder::RoadStrip::BuildVectorLine(float width, float height, const Ref<Material>& mat,
                                                         uint32_t numPathSegments, uint32_t numShapeSegments,
                                                         ShadowMode shadowCastingMode) const
{
    // The path is raised by height, and half the width is the circle's radius: a width of 8 gives
    // a tube of radius 4.
    Bezier path = Bezier::ConstructSmoothSpline(PointsToList(height, height), false);
    Bezier shape = Bezier::Circle(width * 0.5f);
    std::unique_ptr<Mesh> mesh = Loft::GenerateMesh(path, shape, numPathSegments, numShapeSegments);

    // The object is made without a parent although its vertices are in tile space. It sits
    // correctly only once the caller has put it under the tile root.
    const Ref<SceneObject> road = SceneObject::Create("Road");
    const Ref<MeshRenderer> renderer = road->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(mat);
    renderer->shadows = shadowCastingMode;
    renderer->SetOwnMesh(std::move(mesh));
    return road;
}

void RoadBuilder::Describe(TypeBuilder<RoadBuilder>& type)
{
    // Optional, as BuildRoads sets no pylons when the template is missing.
    type.Field<&RoadBuilder::pylonPrefab>(Optional)
        .Field<&RoadBuilder::roadMaterial>()
        .Field<&RoadBuilder::roadKinds>()
        .Field<&RoadBuilder::roadWidth>()
        .Field<&RoadBuilder::roadFloatHeight>()
        .Field<&RoadBuilder::numPathSegments>()
        .Field<&RoadBuilder::numShapeSegments>()
        .Field<&RoadBuilder::shadowCastingMode>();
}

void RoadBuilder::OnTileCreated(const std::shared_ptr<PlatformMaps::MapTile>& tile, Transform& root)
{
    for (const FeatureKind kind : roadKinds) {
        for (const LinearFeature& feature : tile->GetTileData<LinearFeature>(kind, mapLayer))
            BuildRoads(tile, root, feature);
    }
}

void RoadBuilder::BuildRoads(const std::shared_ptr<PlatformMaps::MapTile>& tile, Transform& root,
                             const LinearFeature& feature)
{
    const std::span<const Vector3> points = feature.Points;
    size_t offset = 0;
    for (const int32_t count : feature.LineStrips) {
        // The offset moves on before the length check, so a skipped strip still uses up its
        // points. Counts of 3, 1 and 4 start at 0, 3 and 4, and only the second is skipped.
        const size_t start = std::exchange(offset, offset + size_t(count));
        // A line of no point or one has no ends and no spline.
        if (count < MIN_STRIP_POINTS)
            continue;

        // Has to be a shared pointer: the collections call shared_from_this and keep the strip
        // alive after this loop ends.
        const auto strip = std::make_shared<RoadStrip>(tile, points.subspan(start, size_t(count)));
        // Pylons are not merged, so two roads that meet at a point set one each there.
        if (pylonPrefab) {
            BuildPylon(strip->StartPoint.Position, root);
            BuildPylon(strip->EndPoint.Position, root);
        }
        RoadEndPointCollection::AddEndPoint(tile, root, strip->StartPoint);
        RoadEndPointCollection::AddEndPoint(tile, root, strip->EndPoint);

        const Ref<SceneObject> road = strip->BuildVectorLine(roadWidth, roadFloatHeight, roadMaterial, numPathSegments,
                                                             numShapeSegments, shadowCastingMode);
        road->GetTransform().SetParent(&root, false);
    }
}

void RoadBuilder::BuildPylon(Vector3 localPosition, Transform& tileRoot) const
{
    const Ref<SceneObject> pylon = Instantiate(pylonPrefab, Placement{.parent = &tileRoot});
    pylon->GetTransform().SetLocalPosition(localPosition);
}

void RoadEndPointCollection::Describe(TypeBuilder<RoadEndPointCollection>& type)
{
    type.NoMembers();
}

void RoadEndPointCollection::AddEndPoint(const std::shared_ptr<PlatformMaps::MapTile>& tile, Transform& tileRoot,
                                         RoadBuilder::RoadStripEndPoint& endPoint)
{
    const int layer = Layers::Find(LAYER_NAME);
    // The search compares world positions, because collections of other tiles hang under other
    // roots.
    const Vector3 position = tileRoot.TransformPoint(endPoint.Position);

    std::array<Ref<RoadEndPointCollection>, COLLISION_CHECK_SLOTS> collisionCheckBuffer;
    Ref<RoadEndPointCollection> collection;
    if (OverlapSphere(position, WELD_THRESHOLD, LayerMask::Of(layer), collisionCheckBuffer) > 0) {
        // Takes the first match, not the nearest. A joined end stays listed under the tile that
        // made the collection, even when the end belongs to another tile.
        collection = collisionCheckBuffer.front();
    } else {
        const Ref<SceneObject> object = SceneObject::Create("EndPointCollection", &tileRoot);
        object->GetTransform().SetLocalPosition(endPoint.Position);
        // With a negative layer the object keeps the layer it was created with.
        if (layer >= 0)
            object->SetLayer(layer);
        collection = object->AddComponent<RoadEndPointCollection>();
        collection->Tile = tile;
        collection->TileRoot = &tileRoot;
        // Later ends can only find this collection through the table, and OnDestroy needs the Tile
        // set above to remove the entry.
        EndPointsPerTile()[tile->Id()].push_back(collection);
    }
    collection->Add(endPoint);
}

std::vector<Ref<RoadEndPointCollection>> RoadEndPointCollection::GetEndPointsFromTile(const PlatformMaps::MapTile& tile)
{
    const auto found = EndPointsPerTile().find(tile.Id());
    // Returns a copy, empty for an unknown tile, so the caller's list is unaffected when the table
    // changes.
    return found == EndPointsPerTile().end() ? std::vector<Ref<RoadEndPointCollection>>{} : found->second;
}

void RoadEndPointCollection::Add(RoadBuilder::RoadStripEndPoint& endPoint)
{
    // The entry owns the strip that contains the end point, which keeps the plain pointer beside
    // it valid.
    m_endPoints.push_back({endPoint.Strip.shared_from_this(), &endPoint});
    endPoint.Collection = this;
}

std::vector<RoadBuilder::RoadStripEndPoint*> RoadEndPointCollection::EndPoints() const
{
    std::vector<RoadBuilder::RoadStripEndPoint*> endPoints;
    for (const Entry& entry : m_endPoints)
        endPoints.push_back(entry.endPoint);
    return endPoints;
}

void RoadEndPointCollection::DrawGizmos() const
{
    for (const Entry& entry : m_endPoints) {
        // Each line stops halfway along the straight line to the strip's other end, so the road's
        // curve is not followed.
        const Vector3 middle = (entry.endPoint->Position + entry.endPoint->Opposite->Position) * 0.5f;
        DebugLines::Draw(GetTransform().Position(), TileRoot->TransformPoint(middle), Color::Red(), LineView::Gizmos);
    }
}

void RoadEndPointCollection::OnDestroy()
{
    // A tile's collections go together, with its object's content.
    if (Tile)
        EndPointsPerTile().erase(Tile->Id());
}

} // namespace VeltrixLabs::Client
