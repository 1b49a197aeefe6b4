/*
 * Checks where a patrol and a vivur stand at a given second of their route. Both handlers are
 * filled with stops and then asked for a position under a ServerClock, so the answer follows from
 * time and no frames are run. They read a stop differently: a patrol walks to the next cell during
 * the stop's own window, while a vivur stands through that window and walks between its end and
 * the arrival time. The later tests move the map's origin in the middle of a route and check that
 * stops and cells shift together.
 */
#include "core/api/rpc/ServerTime.h"
#include "map/regions/patrols/PathHandler.h"
#include "map/regions/titans/MapVivurManager.h"
#include "tests/map/regions/Cells.h"
#include "tests/map/regions/ServerClock.h"

#include <gtest/gtest.h>

namespace Tavro {
namespace {

const DateTime NOON = DateTime(2026, 6, 1, 12, 0, 0);

// A and B lie 20 units apart on one axis, so positions are easy to work out: a quarter of the way
// is x = 15 and half is x = 20.
const Vector3 A{10, 0, 0};
const Vector3 B{30, 0, 0};

/// A stop in a region from `start` to `end` seconds past noon, arriving at the next `arrive` seconds past noon.
MapPathNode Stop(int64_t index, std::string region, Vector3 centre, double start, double end, std::string next,
                 double arrive = 0)
{
    MapPathNode node;
    node.PathNodeIndex = index;
    node.RegionId = std::move(region);
    node.RegionPosition = centre;
    node.StartTime = NOON.AddSeconds(start);
    // Closing and end time are equal unless a test changes one, so a stop can by default be
    // engaged right up to its end.
    node.ClosingTime = NOON.AddSeconds(end);
    node.EndTime = NOON.AddSeconds(end);
    node.NextRegionId = std::move(next);
    // Left out by the patrol tests, where the walk is timed by the stop's window. The vivur tests
    // pass it, as it marks the end of the walk.
    node.ArrivalTimeNextRegion = NOON.AddSeconds(arrive);
    return node;
}

/// A patrol from noon for 300 s: 100 s walking from A to B, then 100 s at B, its last stop.
class PatrolPathTest : public testing::Test {
protected:
    void SetUp() override
    {
        // B is the sole region with a cell. A's place comes from its stop, and a route that leads
        // to C finds no cell to walk to.
        cells.cells.push_back(std::make_unique<CellAt>("B", B));
        handler.Initialize(&cells);
        handler.UpdatePathInfo({.PatrolId = 7, .TimeStart = NOON, .TimeEnd = NOON.AddSeconds(300)});
    }

    std::optional<Vector3> PositionAt(double seconds)
    {
        const ServerClock clock(NOON.AddSeconds(seconds));
        Vector3 position;
        Vector3 forward;
        // An empty result means the handler gave no position, which keeps that case apart from a
        // real position at the origin.
        return handler.TryGetEnemyPositionAndRotation(position, forward) ? std::optional(position) : std::nullopt;
    }

    Cells cells;
    MapEnemyPathHandler handler;
};

TEST_F(PatrolPathTest, APatrolWalksFromItsStopToTheNextCellDuringTheStopsWindow)
{
    handler.AddNode(Stop(0, "A", A, 0, 100, "B"));
    handler.AddNode(Stop(1, "B", B, 100, 200, ""));
    // The start is excluded for a patrol: at exactly 0 s there is no position, while at 25 s it
    // has walked 25 of 100 s and stands at x = 15.
    EXPECT_EQ(PositionAt(0), std::nullopt) << "a stop is not active at its start";
    EXPECT_EQ(PositionAt(25), A + (B - A) * 0.25f);
    EXPECT_EQ(PositionAt(50), Vector3(20, 0, 0));
    EXPECT_EQ(handler.CurrentNode()->RegionId, "A");
    // The last stop has no next region to walk to, so from 100 to 200 s there is no position. Once
    // it has ended, the patrol stands at B, and it still does at 301 s, a second past the end of
    // the whole path.
    EXPECT_EQ(PositionAt(150), std::nullopt) << "the last stop has not ended yet";
    EXPECT_EQ(PositionAt(250), B) << "after the last stop the patrol stands there";
    EXPECT_EQ(PositionAt(301), B);
}

TEST_F(PatrolPathTest, APatrolWhoseStopLeadsToARegionWithoutACellSkipsThatStop)
{
    handler.AddNode(Stop(0, "A", A, 0, 100, "C"));
    // At 50 s the stop's window is open, so the missing cell for C is what leaves the patrol
    // without a position.
    EXPECT_EQ(PositionAt(50), std::nullopt);
}

TEST_F(PatrolPathTest, APatrolFirstSeenAtItsLastStopStandsThereRatherThanAtTheOrigin)
{
    // No walk came before this stop, so the handler has no earlier position to fall back on and
    // must take B from the stop itself.
    handler.AddNode(Stop(1, "B", B, 100, 200, ""));
    EXPECT_EQ(PositionAt(250), B);
}

TEST_F(PatrolPathTest, ARepeatedStopIndexKeepsTheStopHeardFirst)
{
    handler.AddNode(Stop(0, "A", A, 0, 100, "B"));
    handler.AddNode(Stop(0, "B", B, 0, 100, ""));
    EXPECT_EQ(handler.NodeCount(), 1);
    // The midpoint shows that the first stop is still in use, since the second one sits at B and
    // leads nowhere.
    EXPECT_EQ(PositionAt(50), Vector3(20, 0, 0));
    handler.RemoveNode(0);
    EXPECT_EQ(handler.NodeCount(), 0);
}

/// The map's origin moved under the path: the cells went with their map objects, and the path is shifted as its
/// manager does on the move.
const Vector3 MOVE{-4000, 0, 1000};

void MoveOrigin(Cells& cells, IPathHandler& path)
{
    // Every cell is replaced by a new object and the old one destroyed, so a path that kept a
    // pointer to a cell would be left with a dead one. The new cell is built from the old one's
    // data before the assignment frees it.
    for (auto& cell : cells.cells)
        cell = std::make_unique<CellAt>(cell->RegionID(), cell->GetCenterPointOnTile(MOVE));
    path.ShiftBy(MOVE);
}

TEST_F(PatrolPathTest, APatrolWalkingWhenTheMapsOriginMovesWalksOnBetweenTheMovedRegions)
{
    handler.AddNode(Stop(0, "A", A, 0, 100, "B"));
    handler.AddNode(Stop(1, "B", B, 100, 200, ""));
    EXPECT_EQ(PositionAt(25), Vector3(15, 0, 0));
    MoveOrigin(cells, handler);
    // The midpoint x = 20 moves with the origin to (-3980, 0, 1000). Had just one end of the walk
    // shifted, the patrol would be somewhere else.
    EXPECT_EQ(PositionAt(50), Vector3(20, 0, 0) + MOVE);
    EXPECT_EQ(PositionAt(250), B + MOVE);
    // The repeated stop carries a different position on purpose, so taking it over would show in
    // the next check.
    handler.AddNode(Stop(0, "A", A + MOVE * 2, 0, 100, "B"));
    EXPECT_EQ(PositionAt(50), Vector3(20, 0, 0) + MOVE) << "a repeated stop still keeps the one heard first";
}

/// A vivur from noon for 300 s: at A until 100 s, walking to B until 200 s, at B after.
class VivurPathTest : public PatrolPathTest {
protected:
    std::optional<Vector3> VivurAt(double seconds)
    {
        // Lives until the function returns, so it covers this one question; a test that asks
        // anything else about time needs a clock of its own.
        const ServerClock clock(NOON.AddSeconds(seconds));
        Vector3 position;
        Vector3 forward;
        return vivur.TryGetEnemyPositionAndRotation(position, forward) ? std::optional(position) : std::nullopt;
    }

    void Walk(std::string next, double arrive)
    {
        vivur.Initialize(&cells);
        vivur.UpdatePathInfo({.PatrolId = 400, .TimeStart = NOON, .TimeEnd = NOON.AddSeconds(300)});
        // The first stop lasts until 100 s, and the walk to the next region runs from there until
        // `arrive`.
        vivur.AddNode(Stop(0, "A", A, 0, 100, std::move(next), arrive));
    }

    MapVivurPathHandler vivur;
};

TEST_F(VivurPathTest, AVivurStandsAtItsRegionThenWalksLinearlyToTheNextCell)
{
    Walk("B", 200);
    vivur.AddNode(Stop(1, "B", B, 200, 250, ""));
    EXPECT_EQ(VivurAt(50), A);
    // The walk takes from 100 to 200 s, so 150 s is halfway between x = 10 and x = 30.
    EXPECT_EQ(VivurAt(150), Vector3(20, 0, 0));
    EXPECT_EQ(VivurAt(225), B);
    // B's stop ended at 250 s and the path ends at 300 s, so at 280 s no stop's window is open and
    // the last one still holds.
    EXPECT_EQ(VivurAt(280), B) << "the route's last stop keeps it there until the path ends";
    EXPECT_EQ(vivur.CurrentNode()->RegionId, "B");
}

TEST_F(VivurPathTest, AVivurWalkingToARegionWithoutACellStaysAtItsRegion)
{
    Walk("C", 200);
    EXPECT_EQ(VivurAt(50), A);
    // The walk should be half done by now, but without a cell for C there is no target and the
    // vivur keeps to A.
    EXPECT_EQ(VivurAt(150), A);
}

TEST_F(VivurPathTest, AVivurKeepsToItsRoadWhenTheMapsOriginMoves)
{
    Walk("B", 200);
    vivur.AddNode(Stop(1, "B", B, 200, 250, ""));
    EXPECT_EQ(VivurAt(150), Vector3(20, 0, 0));
    MoveOrigin(cells, vivur);
    // Standing uses the stop's own stored position, so this shows that the shift reached the stop
    // and not just the cells.
    EXPECT_EQ(VivurAt(50), A + MOVE);
    EXPECT_EQ(VivurAt(150), Vector3(20, 0, 0) + MOVE);
    EXPECT_EQ(VivurAt(225), B + MOVE);
}

TEST_F(VivurPathTest, AVivurWithoutACellToWalkToStillStandsAtItsRegionAfterTheOriginMoves)
{
    Walk("C", 200);
    EXPECT_EQ(VivurAt(150), A);
    MoveOrigin(cells, vivur);
    EXPECT_EQ(VivurAt(150), A + MOVE) << "an unknown next region is no place at the moved origin";
}

TEST_F(VivurPathTest, AVivurPastItsClosingTimeStillStandsButCannotBeEngaged)
{
    MapPathNode stop = Stop(0, "A", A, 0, 100, "B", 200);
    // Closing at 60 s, ahead of the end at 100 s, splits the stop in two: until 60 s it can be
    // engaged, and from then until 100 s it merely stands.
    stop.ClosingTime = NOON.AddSeconds(60);
    vivur.Initialize(&cells);
    vivur.UpdatePathInfo({.PatrolId = 400, .TimeStart = NOON, .TimeEnd = NOON.AddSeconds(300)});
    vivur.AddNode(stop);
    EXPECT_EQ(VivurAt(30), A);
    {
        // Scoped so that this clock is gone before the next position is asked for under another
        // one.
        const ServerClock clock(NOON.AddSeconds(30));
        EXPECT_TRUE(vivur.PathIsActive());
        EXPECT_TRUE(vivur.IsInteractable());
    }
    EXPECT_EQ(VivurAt(80), A);
    {
        const ServerClock clock(NOON.AddSeconds(80));
        EXPECT_TRUE(vivur.PathIsActive()) << "it stands until its stop ends";
        EXPECT_FALSE(vivur.IsInteractable()) << "but can no longer be engaged";
        EXPECT_FALSE(vivur.IsTraveling());
    }
    EXPECT_EQ(VivurAt(150), Vector3(20, 0, 0));
    // Halfway along the walk the vivur is travelling, and that too rules out engaging it.
    const ServerClock clock(NOON.AddSeconds(150));
    EXPECT_TRUE(vivur.IsTraveling());
    EXPECT_FALSE(vivur.IsInteractable());
}

} // namespace
} // namespace Tavro
