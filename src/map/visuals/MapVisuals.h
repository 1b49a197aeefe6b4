/*
 * Holds tunable values and no logic: a block of colours, then a block of numbers for fades, line
 * widths and edge glow. The colours repeat one set of surfaces for four region states: covered,
 * claimed, visited and revealed. Each colour starts fully transparent, so one left unset has no
 * visible fallback, while most numbers start from a usable non-zero default.
 */
#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Asset.h"

namespace Tavro {

/// The map's colours by region state, with the distances over which its surfaces fade out. Unset colours are
/// transparent black.
class MapVisuals final : public Asset {
public:
    static void Describe(TypeBuilder<MapVisuals>& type);

    Color m_avatarColor = Color::Clear();
    Color m_playerGlowColor = Color::Clear();
    // Ground, water, park, roads, road edges, buildings and voronoi recur in all four states, so a
    // new surface needs four colours. Covered and claimed add further entries of their own.
    Color m_coveredGround = Color::Clear();
    Color m_coveredWater = Color::Clear();
    Color m_coveredPark = Color::Clear();
    Color m_coveredRoads = Color::Clear();
    Color m_coveredRoadEdges = Color::Clear();
    Color m_coveredBuildings = Color::Clear();
    Color m_coveredVoronoi = Color::Clear();
    Color m_coveredDepositVoronoi = Color::Clear();
    Color m_claimedGround = Color::Clear();
    Color m_claimedWater = Color::Clear();
    Color m_claimedPark = Color::Clear();
    Color m_claimedRoads = Color::Clear();
    Color m_claimedRoadEdges = Color::Clear();
    Color m_claimedBuildings = Color::Clear();
    Color m_claimedVoronoi = Color::Clear();
    Color m_claimedBeaconedVoronoi = Color::Clear();
    Color m_claimedVoronoiOutline = Color::Clear();
    // Deposit outlines have three colours where the plain claimed outline above has one.
    Color m_claimedDepositVoronoiOutline = Color::Clear();
    Color m_claimedDepositVoronoiOutline2 = Color::Clear();
    Color m_claimedDepositVoronoiOutline3 = Color::Clear();
    Color m_visitedGround = Color::Clear();
    Color m_visitedWater = Color::Clear();
    Color m_visitedPark = Color::Clear();
    Color m_visitedRoads = Color::Clear();
    Color m_visitedRoadEdges = Color::Clear();
    Color m_visitedBuildings = Color::Clear();
    Color m_visitedVoronoi = Color::Clear();
    Color m_revealedGround = Color::Clear();
    Color m_revealedWater = Color::Clear();
    Color m_revealedPark = Color::Clear();
    Color m_revealedRoads = Color::Clear();
    Color m_revealedRoadEdges = Color::Clear();
    Color m_revealedBuildings = Color::Clear();
    Color m_revealedVoronoi = Color::Clear();

    // This name and the next differ only in word order, yet they are separate values, 0.11 and
    // 0.19; take care not to swap them.
    float m_buildingHeightDistance = 0.11f;
    float m_buildingDistanceHeight = 0.19f;
    // Each surface from here to voronoi has a distance and a falloff, to be tuned as a pair. By
    // default voronoi has the shortest distance, 75, and buildings the longest, 120.
    float m_groundVisibilityDistance = 80;
    float m_groundVisibilityFalloff = 4;
    float m_waterVisibilityDistance = 80;
    float m_waterVisibilityFalloff = 2;
    float m_parkVisibilityDistance = 80;
    float m_parkVisibilityFalloff = 2;
    float m_roadsVisibilityDistance = 100;
    float m_roadsVisibilityFalloff = 2;
    float m_roadEdgesVisibilityDistance = 100;
    float m_roadEdgesVisibilityFalloff = 2;
    float m_buildingsVisibilityDistance = 120;
    float m_buildingsVisibilityFalloff = 3;
    float m_voronoiVisibilityDistance = 75;
    float m_voronoiVisibilityFalloff = 4;
    float m_coveredLineWidth = 0.04f;
    float m_coveredDepositLineWidth = 0.06f;
    float m_claimedRegionScale = 1;
    float m_claimedRegionGradientSize = 0.405f;
    float m_edgeGlowSpeed = 0.1f;
    float m_edgeGlowScale = 0.16f;
    float m_edgeGlowAmount = 0.1f;
    // By default about three times the plain glow amount of 0.1.
    float m_edgeGlowDepositAmount = 0.298f;
    float m_edgeDepositColorSpeed = 1;
    float m_edgeDepositColorScale = 3.4f;
    float m_edgeDepositColorPower = 0.3f;
    // The two ends of one ratio range, 0.11 to 0.46 by default; keep the minimum below the maximum
    // when changing either.
    float m_edgeDepositColorRatioMin = 0.11f;
    float m_edgeDepositColorRatioMax = 0.46f;
    // Visited and revealed regions start with zero scale and gradient size, unlike claimed ones,
    // which start at 1 and 0.405.
    float m_visitedRegionScale = 0;
    float m_visitedRegionGradientSize = 0;
    float m_revealedRegionScale = 0;
    float m_revealedRegionGradientSize = 0;
};

} // namespace Tavro
