#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/object/Ref.h"
#include "map/api/regions/patrols/MapPathNode.h"

#include <optional>

namespace Tavro {

class IVoronoiTileManager;
class MapPatrolPathRenderer;

/// A walking enemy's path: the stops heard so far, which of them is current by the server's clock, and where the
/// enemy stands and faces now.
class IPathHandler : public virtual Object {
public:
    virtual bool IsInteractable() const = 0;
    virtual bool PathIsActive() const = 0;
    virtual bool PathHasExpired() const = 0;
    virtual bool IsTraveling() const = 0;
    virtual int NodeCount() const = 0;
    virtual void AddNode(const MapPathNode& node) = 0;
    virtual void RemoveNode(int64_t pathNodeIndex) = 0;
    virtual void SetPathRenderer(Ref<MapPatrolPathRenderer> renderer) = 0;
    virtual bool TryGetEnemyPositionAndRotation(Vector3& position, Vector3& forward) = 0;
    virtual void UpdatePathInfo(const MapEnemyPathInfo& info) = 0;
    virtual const std::optional<MapPathNode>& CurrentNode() const = 0;
    /// Moves every world position of the path by the move of the map's origin.
    virtual void ShiftBy(Vector3 delta) = 0;
};

/// The node table that every path shares; a kind of enemy says which node is current and where it stands.
class PathHandler : public IPathHandler {
public:
    void Initialize(Ref<IVoronoiTileManager> tileManager) { m_tileManager = std::move(tileManager); }

    int NodeCount() const override { return static_cast<int>(m_currentPath.size()); }
    /// A repeated index keeps the node stored first.
    void AddNode(const MapPathNode& node) override;
    /// Leaves the current node as it was.
    void RemoveNode(int64_t pathNodeIndex) override;
    void SetPathRenderer(Ref<MapPatrolPathRenderer> renderer) override;
    void UpdatePathInfo(const MapEnemyPathInfo& info) override { m_mapEnemyPathInfo = info; }
    const std::optional<MapPathNode>& CurrentNode() const override { return m_currentNode; }
    void ShiftBy(Vector3 delta) override;

    /// The stop that counts now, in the table; null for none.
    virtual const MapPathNode* FindCurrentNode() = 0;

protected:
    void RedrawPath();
    /// Makes the stop that counts now the current one; assigned in place, so that a frame allocates nothing.
    void UpdateCurrentNode();
    /// Stands at the current node's region, facing the next region's cell; while walking, goes the share of the way
    /// to that cell that has passed between `from` and `to`. False without a current node.
    bool PlaceOnPath(Vector3 initialForward, bool isWalking, DateTime from, DateTime to, Vector3& position,
                     Vector3& forward);

    std::optional<MapPathNode> m_currentNode;
    Vector3 m_nextRegionPosition; ///< The centre of the region walked to; zero until known.
    std::optional<MapEnemyPathInfo> m_mapEnemyPathInfo;
    Ref<IVoronoiTileManager> m_tileManager;
    OrderedMap<int64_t, MapPathNode> m_currentPath;
    Ref<MapPatrolPathRenderer> m_pathRenderer;

private:
    std::vector<MapPathNode> m_redrawNodes;
};

/// The path of a roaming enemy patrol: it walks from its stop's region to the next during the stop's window.
class MapEnemyPathHandler final : public PathHandler {
public:
    bool IsInteractable() const override { return PathIsActive(); }
    bool PathIsActive() const override;
    bool PathHasExpired() const override;
    bool IsTraveling() const override;
    bool TryGetEnemyPositionAndRotation(Vector3& position, Vector3& forward) override;
    const MapPathNode* FindCurrentNode() override;
};

} // namespace Tavro
