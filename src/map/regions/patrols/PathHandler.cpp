/*
 * Keeps the stops of a walking enemy's path, picks the one that counts at the server's current
 * time, and turns it into a position and a facing. Stops enter through AddNode; UpdateCurrentNode
 * copies the stop that FindCurrentNode chooses, and that search also sets the centre of the region
 * walked to. PlaceOnPath then interpolates between the two. TryGetEnemyPositionAndRotation repeats
 * the choice on every call, so the result follows the clock without new messages.
 */
#include "map/regions/patrols/PathHandler.h"

#include "core/api/rpc/ServerTime.h"
#include "core/api/util/TimeUtility.h"
#include "map/api/regions/IVoronoiTileManager.h"
#include "map/regions/patrols/MapPatrolCharacterObject.h"
#include "protocol/path/Path.h"

#include <algorithm>

namespace Tavro {

MapPathNode::MapPathNode(const Corvane::SharedProtos::Path::PathNodeProto& proto, std::string regionId,
                         Vector3 regionPosition)
    : PathNodeIndex(proto.PathNodeIndex)
    , StartTime(TimeUtility::ServerUnixTimeToUTC(proto.StartTimeMs))
    , ClosingTime(TimeUtility::ServerUnixTimeToUTC(proto.ClosingTimeMs))
    , EndTime(TimeUtility::ServerUnixTimeToUTC(proto.EndTimeMs))
    , AllowInteraction(proto.AllowInteraction)
    , RegionId(std::move(regionId))
    , NextRegionId(proto.NextRegionId)
    , RegionPosition(regionPosition)
    , ArrivalTimeNextRegion(TimeUtility::ServerUnixTimeToUTC(proto.ArrivalTimeNextRegionMs))
{
}

// Both bounds are exclusive: at exactly StartTime or EndTime the stop is not active.
bool MapPathNode::IsActive() const
{
    const DateTime now = ServerTime::UTCNow();
    return StartTime < now && now < EndTime;
}

bool MapPathNode::IsInteractable() const
{
    const DateTime now = ServerTime::UTCNow();
    return StartTime < now && now < ClosingTime;
}

bool MapPathNode::IsTraveling() const
{
    const DateTime now = ServerTime::UTCNow();
    return EndTime < now && now < ArrivalTimeNextRegion;
}

bool MapEnemyPathInfo::IsActive() const
{
    const DateTime now = ServerTime::UTCNow();
    return TimeStart < now && now < TimeEnd;
}

void PathHandler::AddNode(const MapPathNode& node)
{
    if (!m_currentPath.contains(node.PathNodeIndex))
        m_currentPath.insert_or_assign(node.PathNodeIndex, node);
    UpdateCurrentNode();
    RedrawPath();
}

void PathHandler::UpdateCurrentNode()
{
    // The current stop is a copy, not a pointer into the table, so it stays valid when RemoveNode
    // erases its entry.
    const MapPathNode* node = FindCurrentNode();
    if (!node)
        m_currentNode.reset();
    else if (m_currentNode)
        *m_currentNode = *node;
    else
        m_currentNode = *node;
}

void PathHandler::RemoveNode(int64_t pathNodeIndex)
{
    m_currentPath.erase(pathNodeIndex);
    RedrawPath();
}

void PathHandler::ShiftBy(Vector3 delta)
{
    // The stops keep the first message heard for them, so a later region update would not bring them back.
    for (auto& [index, node] : m_currentPath)
        node.RegionPosition += delta;
    // The current stop and the path info hold their own copies of a region position, so moving the
    // table's entries does not reach them.
    if (m_currentNode)
        m_currentNode->RegionPosition += delta;
    // Zero means no cell found yet, not a place at the origin.
    if (m_nextRegionPosition != Vector3::Zero())
        m_nextRegionPosition += delta;
    if (m_mapEnemyPathInfo)
        m_mapEnemyPathInfo->MapPathNode.RegionPosition += delta;
    RedrawPath();
}

void PathHandler::SetPathRenderer(Ref<MapPatrolPathRenderer> renderer)
{
    m_pathRenderer = std::move(renderer);
    RedrawPath();
}

void PathHandler::RedrawPath()
{
    if (!m_pathRenderer)
        return;
    // Clearing keeps the vector's storage, so later redraws can reuse it.
    m_redrawNodes.clear();
    for (const auto& [index, node] : m_currentPath)
        m_redrawNodes.push_back(node);
    m_pathRenderer->UpdatePositions(m_redrawNodes);
}

bool MapEnemyPathHandler::PathIsActive() const
{
    return m_currentNode && m_mapEnemyPathInfo && m_mapEnemyPathInfo->IsActive();
}

// Without path info the path counts as expired, so UpdatePathInfo has to come before a new path is
// asked. Before TimeStart a path with info is neither active nor expired.
bool MapEnemyPathHandler::PathHasExpired() const
{
    return !m_mapEnemyPathInfo || ServerTime::UTCNow() > m_mapEnemyPathInfo->TimeEnd;
}

bool MapEnemyPathHandler::IsTraveling() const
{
    return m_currentNode && PathIsActive();
}

const MapPathNode* MapEnemyPathHandler::FindCurrentNode()
{
    const DateTime now = ServerTime::UTCNow();
    for (const auto& [index, node] : m_currentPath) {
        // An active stop whose next region has no tile yet is passed over, so there may be no
        // current stop until the tile is found.
        if (node.IsActive() && m_tileManager) {
            if (const Ref<IVoronoiTile> next = m_tileManager->TryGetTile(node.NextRegionId)) {
                m_nextRegionPosition = next->GetCenterPointOnTile();
                return &node;
            }
        }
        // Past its window, a stop that names no next region can still be current.
        // m_nextRegionPosition then stays as the last successful lookup left it.
        if (now > node.EndTime && node.NextRegionId.empty())
            return &node;
    }
    return nullptr;
}

bool PathHandler::PlaceOnPath(Vector3 initialForward, bool isWalking, DateTime from, DateTime to, Vector3& position,
                              Vector3& forward)
{
    position = Vector3::Zero();
    forward = initialForward;
    if (!m_currentNode)
        return false;
    const MapPathNode& node = *m_currentNode;
    position = node.RegionPosition;
    // With no cell found yet for the region walked to there is nowhere to walk: the enemy stands at its own region
    // rather than walking to the world's origin.
    if (m_nextRegionPosition == Vector3::Zero())
        return true;
    forward = (m_nextRegionPosition - node.RegionPosition).Normalized();
    if (!isWalking)
        return true;
    const double duration = (to - from).TotalMilliseconds();
    // Equal times would make the division below divide by zero; the enemy stands at its region,
    // already facing the next.
    if (duration == 0)
        return true;
    const double elapsed = (ServerTime::UTCNow() - from).TotalMilliseconds();
    // With a window of 600 s and 240 s elapsed, t is 0.4, so a walk from x = 10 to x = 20 is at x
    // = 14. The clamp holds the enemy at either end when the clock is outside the window.
    const float t = std::clamp(static_cast<float>(elapsed / duration), 0.0f, 1.0f);
    position = node.RegionPosition + (m_nextRegionPosition - node.RegionPosition) * t;
    if (m_pathRenderer)
        m_pathRenderer->SetStartPosition(position);
    return true;
}

bool MapEnemyPathHandler::TryGetEnemyPositionAndRotation(Vector3& position, Vector3& forward)
{
    // A patrol walks during its stop's own window.
    UpdateCurrentNode();
    // The window's times can only be read from a current stop. Without one, PlaceOnPath returns
    // false with a zero position and the default forward.
    if (!m_currentNode)
        return PlaceOnPath({0, 0, 1}, false, {}, {}, position, forward);
    return PlaceOnPath({0, 0, 1}, IsTraveling(), m_currentNode->StartTime, m_currentNode->EndTime, position, forward);
}

} // namespace Tavro
