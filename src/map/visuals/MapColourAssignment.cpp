/*
 * Carries the values of a `MapVisuals` asset to shader properties through a list of bindings.
 * Awake builds the list, pairing each property with a function that reads one field of the asset
 * and with its targets, which are surface materials or the shader globals. Nothing reaches a
 * shader until `UpdateColours` applies the list; that happens once at start and again whenever it
 * is called. `MapColourAnimator` works on the other end: it writes distances and falloffs into the
 * asset, and the bindings pick them up at the next apply.
 */
#include "map/visuals/MapColourAssignment.h"

#include "engine/graphics/Material.h"
#include "engine/reflect/TypeBuilder.h"
#include "map/visuals/MapVisuals.h"

#include <algorithm>

namespace Tavro {

namespace {

/// A value function that reads the asset each time, so that every apply takes its current value.
template <class T>
std::function<T()> Reader(const Ref<MapVisuals>& visuals, T MapVisuals::* field)
{
    // The reference and the member pointer are captured by value, because the function is stored
    // in a binding and outlives the call that made it. Without an asset it yields a
    // value-initialized `T`, which is 0 for a float.
    return [visuals, field] { return visuals ? (*visuals).*field : T{}; };
}

} // namespace

// Only the setter that matches `m_type` is filled. The other stays empty, and calling an empty
// `std::function` throws, so the tag and the setter must always be set together, as both
// constructors do.
MapColorBinding::MapColorBinding(std::string property, std::function<Color()> setter)
    : m_propertyHash(std::move(property))
    , m_type(ColorType)
    , m_colorSetter(std::move(setter))
{
}

MapColorBinding::MapColorBinding(std::string property, std::function<float()> setter)
    : m_propertyHash(std::move(property))
    , m_type(FloatType)
    , m_floatSetter(std::move(setter))
{
}

MapColorBinding& MapColorBinding::To(const Ref<Material>& material)
{
    // An empty reference is accepted too, as a surface may have no material; `Apply` passes over
    // it.
    if (std::ranges::find(m_materials, material) == m_materials.end())
        m_materials.push_back(material);
    return *this;
}

MapColorBinding& MapColorBinding::ToShaderGlobal(bool useShaderGlobalSet)
{
    // This only records the choice. The global is written by the next `Apply`, and passing false
    // later stops further writes without undoing the value already set.
    m_useShaderGlobalSet = useShaderGlobalSet;
    return *this;
}

void MapColorBinding::Apply()
{
    // The setter runs once for each target, not once per apply, so it should be cheap and give the
    // same answer throughout. A binding with five materials reads its value five times.
    const auto set = [this](ShaderProperties& target) {
        if (m_type == ColorType)
            target.SetColor(m_propertyHash, m_colorSetter());
        else
            target.SetFloat(m_propertyHash, m_floatSetter());
    };
    for (const Ref<Material>& material : m_materials) {
        if (material)
            set(*material);
    }
    // Materials and the global are not exclusive: a binding with both writes to both.
    if (m_useShaderGlobalSet)
        set(ShaderProperties::Global());
}

void MapColourAssignmentBindableExtensions::To(std::span<IMapColorBindable* const> bindables,
                                               const Ref<Material>& material)
{
    // The pointers are used unchecked, so the span must hold no null.
    for (IMapColorBindable* bindable : bindables)
        bindable->To(material);
}

void MapColourAssignmentBindableExtensions::ToShaderGlobal(std::span<IMapColorBindable* const> bindables)
{
    for (IMapColorBindable* bindable : bindables)
        bindable->ToShaderGlobal(true);
}

void MapColourAssignment::Describe(TypeBuilder<MapColourAssignment>& type)
{
    // The visuals are the one field not marked optional. A surface left without a material simply
    // takes no values.
    type.Field<&MapColourAssignment::m_mapVisuals>()
        .Field<&MapColourAssignment::m_ground>(Optional)
        .Field<&MapColourAssignment::m_park>(Optional)
        .Field<&MapColourAssignment::m_water>(Optional)
        .Field<&MapColourAssignment::m_roads>(Optional)
        .Field<&MapColourAssignment::m_roadEdges>(Optional)
        .Field<&MapColourAssignment::m_buildings>(Optional);
}

MapColorBinding& MapColourAssignment::AddBinding(std::string property, std::function<Color()> setter)
{
    // Each binding lives on the heap behind its own pointer, so the returned reference stays valid
    // while the vector grows. `BindGlobals` relies on this when it collects addresses from many
    // additions in a row.
    return *m_bindings.emplace_back(std::make_unique<MapColorBinding>(std::move(property), std::move(setter)));
}

MapColorBinding& MapColourAssignment::AddBinding(std::string property, std::function<float()> setter)
{
    return *m_bindings.emplace_back(std::make_unique<MapColorBinding>(std::move(property), std::move(setter)));
}

// Bindings apply in the order they were added, so when two write the same property of the same
// target, the later one wins.
void MapColourAssignment::UpdateColours()
{
    for (const std::unique_ptr<MapColorBinding>& binding : m_bindings)
        binding->Apply();
}

void MapColourAssignment::OnAwake()
{
    // This only builds the list; `OnStart` applies it for the first time. A binding added after
    // that has no effect until `UpdateColours` runs again.
    BindSurfaces();
    BindGlobals();
}

void MapColourAssignment::BindSurfaces()
{
    // The type of the member passed in decides `T`, and with it which `AddBinding` overload is
    // taken: a `Color` member makes a colour binding and a float member a float binding. Changing
    // a member's type in `MapVisuals` therefore changes how its property is written.
    const auto Read = [this](auto field) { return Reader(m_mapVisuals, field); };
    // One value shared by five surfaces needs a single binding with five targets. The buildings
    // are not among them.
    AddBinding("_PlayerGlowColour", Read(&MapVisuals::m_playerGlowColor))
        .To(m_ground)
        .To(m_park)
        .To(m_water)
        .To(m_roads)
        .To(m_roadEdges);
    AddBinding("_BuildingHeightDistance", Read(&MapVisuals::m_buildingHeightDistance)).To(m_buildings);
    AddBinding("_BuildingDistanceHeight", Read(&MapVisuals::m_buildingDistanceHeight)).To(m_buildings);
    // From here on, the surfaces share property names but not values, so each one gets its own
    // binding with a single material. This needs a distinct material per surface: if ground and
    // park used the same one, `_ClaimedColour` would first be set to the ground's colour and then
    // replaced by the park's.
    AddBinding("_ClaimedColour", Read(&MapVisuals::m_claimedGround)).To(m_ground);
    AddBinding("_ClaimedColour", Read(&MapVisuals::m_claimedPark)).To(m_park);
    AddBinding("_ClaimedColour", Read(&MapVisuals::m_claimedWater)).To(m_water);
    AddBinding("_ClaimedColour", Read(&MapVisuals::m_claimedRoads)).To(m_roads);
    AddBinding("_ClaimedColour", Read(&MapVisuals::m_claimedRoadEdges)).To(m_roadEdges);
    AddBinding("_ClaimedColour", Read(&MapVisuals::m_claimedBuildings)).To(m_buildings);
    AddBinding("_CoveredColour", Read(&MapVisuals::m_coveredGround)).To(m_ground);
    AddBinding("_CoveredColour", Read(&MapVisuals::m_coveredPark)).To(m_park);
    AddBinding("_CoveredColour", Read(&MapVisuals::m_coveredWater)).To(m_water);
    AddBinding("_CoveredColour", Read(&MapVisuals::m_coveredRoads)).To(m_roads);
    AddBinding("_CoveredColour", Read(&MapVisuals::m_coveredRoadEdges)).To(m_roadEdges);
    AddBinding("_CoveredColour", Read(&MapVisuals::m_coveredBuildings)).To(m_buildings);
    AddBinding("_RevealedColour", Read(&MapVisuals::m_revealedGround)).To(m_ground);
    AddBinding("_RevealedColour", Read(&MapVisuals::m_revealedPark)).To(m_park);
    AddBinding("_RevealedColour", Read(&MapVisuals::m_revealedWater)).To(m_water);
    AddBinding("_RevealedColour", Read(&MapVisuals::m_revealedRoads)).To(m_roads);
    AddBinding("_RevealedColour", Read(&MapVisuals::m_revealedRoadEdges)).To(m_roadEdges);
    AddBinding("_RevealedColour", Read(&MapVisuals::m_revealedBuildings)).To(m_buildings);
    // These distances and the falloffs below are also fields that `MapColourAnimator` overwrites
    // in the asset, so where it runs, its numbers are the ones read here.
    AddBinding("_VisibilityDistance", Read(&MapVisuals::m_groundVisibilityDistance)).To(m_ground);
    AddBinding("_VisibilityDistance", Read(&MapVisuals::m_parkVisibilityDistance)).To(m_park);
    AddBinding("_VisibilityDistance", Read(&MapVisuals::m_waterVisibilityDistance)).To(m_water);
    AddBinding("_VisibilityDistance", Read(&MapVisuals::m_roadsVisibilityDistance)).To(m_roads);
    AddBinding("_VisibilityDistance", Read(&MapVisuals::m_roadEdgesVisibilityDistance)).To(m_roadEdges);
    AddBinding("_VisibilityDistance", Read(&MapVisuals::m_buildingsVisibilityDistance)).To(m_buildings);
    AddBinding("_VisibilityFalloff", Read(&MapVisuals::m_groundVisibilityFalloff)).To(m_ground);
    AddBinding("_VisibilityFalloff", Read(&MapVisuals::m_parkVisibilityFalloff)).To(m_park);
    AddBinding("_VisibilityFalloff", Read(&MapVisuals::m_waterVisibilityFalloff)).To(m_water);
    AddBinding("_VisibilityFalloff", Read(&MapVisuals::m_roadsVisibilityFalloff)).To(m_roads);
    AddBinding("_VisibilityFalloff", Read(&MapVisuals::m_roadEdgesVisibilityFalloff)).To(m_roadEdges);
    AddBinding("_VisibilityFalloff", Read(&MapVisuals::m_buildingsVisibilityFalloff)).To(m_buildings);
    AddBinding("_VisitedColour", Read(&MapVisuals::m_visitedGround)).To(m_ground);
    AddBinding("_VisitedColour", Read(&MapVisuals::m_visitedPark)).To(m_park);
    AddBinding("_VisitedColour", Read(&MapVisuals::m_visitedWater)).To(m_water);
    AddBinding("_VisitedColour", Read(&MapVisuals::m_visitedRoads)).To(m_roads);
    AddBinding("_VisitedColour", Read(&MapVisuals::m_visitedRoadEdges)).To(m_roadEdges);
    AddBinding("_VisitedColour", Read(&MapVisuals::m_visitedBuildings)).To(m_buildings);
}

void MapColourAssignment::BindGlobals()
{
    const auto Read = [this](auto field) { return Reader(m_mapVisuals, field); };
    // Global names carry no leading underscore, which keeps them apart from the material
    // properties: `VisitedColour` holds the Voronoi cells' value while `_VisitedColour` holds a
    // surface's. The names must match the shaders' exactly, as they are plain strings that the
    // compiler can't check.
    const std::vector<IMapColorBindable*> globals{
        &AddBinding("AvatarColor", Read(&MapVisuals::m_avatarColor)),
        &AddBinding("ClaimedGradientSize", Read(&MapVisuals::m_claimedRegionGradientSize)),
        &AddBinding("ClaimedRegionScale", Read(&MapVisuals::m_claimedRegionScale)),
        &AddBinding("CoveredLineWidth", Read(&MapVisuals::m_coveredLineWidth)),
        &AddBinding("CoveredDepositLineWidth", Read(&MapVisuals::m_coveredDepositLineWidth)),
        &AddBinding("EdgeGlowSpeed", Read(&MapVisuals::m_edgeGlowSpeed)),
        &AddBinding("EdgeGlowScale", Read(&MapVisuals::m_edgeGlowScale)),
        &AddBinding("EdgeGlowAmount", Read(&MapVisuals::m_edgeGlowAmount)),
        &AddBinding("EdgeGlowDepositAmount", Read(&MapVisuals::m_edgeGlowDepositAmount)),
        &AddBinding("RevealedColour", Read(&MapVisuals::m_revealedVoronoi)),
        &AddBinding("RevealedRegionScale", Read(&MapVisuals::m_revealedRegionScale)),
        &AddBinding("RevealedGradientSize", Read(&MapVisuals::m_revealedRegionGradientSize)),
        &AddBinding("VisibilityDistance", Read(&MapVisuals::m_voronoiVisibilityDistance)),
        &AddBinding("VisibilityFalloff", Read(&MapVisuals::m_voronoiVisibilityFalloff)),
        &AddBinding("VisitedColour", Read(&MapVisuals::m_visitedVoronoi)),
        &AddBinding("VisitedRegionScale", Read(&MapVisuals::m_visitedRegionScale)),
        &AddBinding("VisitedGradientSize", Read(&MapVisuals::m_visitedRegionGradientSize)),
        &AddBinding("DepositColorScale", Read(&MapVisuals::m_edgeDepositColorScale)),
        &AddBinding("DepositColorSpeed", Read(&MapVisuals::m_edgeDepositColorSpeed)),
        &AddBinding("DepositColorPower", Read(&MapVisuals::m_edgeDepositColorPower)),
        &AddBinding("DepositColorRatioMin", Read(&MapVisuals::m_edgeDepositColorRatioMin)),
        &AddBinding("DepositColorRatioMax", Read(&MapVisuals::m_edgeDepositColorRatioMax)),
        &AddBinding("VoronoiStandardColor", Read(&MapVisuals::m_claimedVoronoi)),
        &AddBinding("VoronoiBeaconedColor", Read(&MapVisuals::m_claimedBeaconedVoronoi)),
        &AddBinding("BorderStandardColor", Read(&MapVisuals::m_claimedVoronoiOutline)),
        &AddBinding("BorderDepositColor", Read(&MapVisuals::m_claimedDepositVoronoiOutline)),
        &AddBinding("BorderDepositColor2", Read(&MapVisuals::m_claimedDepositVoronoiOutline2)),
        &AddBinding("BorderDepositColor3", Read(&MapVisuals::m_claimedDepositVoronoiOutline3)),
        &AddBinding("CoveredBorderColor", Read(&MapVisuals::m_coveredVoronoi)),
        &AddBinding("CoveredBorderDepositColor", Read(&MapVisuals::m_coveredDepositVoronoi)),
    };
    // A binding that is missing from the list above would have no target at all, and its `Apply`
    // would write nothing.
    MapColourAssignmentBindableExtensions::ToShaderGlobal(globals);
}

void MapColourAnimator::Describe(TypeBuilder<MapColourAnimator>& type)
{
    type.Field<&MapColourAnimator::m_colorManager>()
        .Field<&MapColourAnimator::m_buildingHeightDistance>(Optional)
        .Field<&MapColourAnimator::m_buildingDistanceHeight>(Optional)
        .Field<&MapColourAnimator::m_groundVisibilityDistance>(Optional)
        .Field<&MapColourAnimator::m_groundVisibilityFalloff>(Optional)
        .Field<&MapColourAnimator::m_waterVisibilityDistance>(Optional)
        .Field<&MapColourAnimator::m_waterVisibilityFalloff>(Optional)
        .Field<&MapColourAnimator::m_parkVisibilityDistance>(Optional)
        .Field<&MapColourAnimator::m_parkVisibilityFalloff>(Optional)
        .Field<&MapColourAnimator::m_roadsVisibilityDistance>(Optional)
        .Field<&MapColourAnimator::m_roadsVisibilityFalloff>(Optional)
        .Field<&MapColourAnimator::m_roadEdgesVisibilityDistance>(Optional)
        .Field<&MapColourAnimator::m_roadEdgesVisibilityFalloff>(Optional)
        .Field<&MapColourAnimator::m_buildingsVisibilityDistance>(Optional)
        .Field<&MapColourAnimator::m_buildingsVisibilityFalloff>(Optional)
        .Field<&MapColourAnimator::m_voronoiVisibilityDistance>(Optional)
        .Field<&MapColourAnimator::m_voronoiVisibilityFalloff>(Optional);
}

// Runs at start and on every update, so a change made elsewhere to one of these asset fields lasts
// only until the next copy. It doesn't call `UpdateColours`; materials and globals keep their old
// values until that runs.
void MapColourAnimator::CopyIntoVisuals()
{
    if (!m_colorManager)
        return;
    // The fields are copied one by one, so a new animated value needs a member, a line in
    // `Describe` and a line here, besides a binding that reads it.
    m_colorManager->m_buildingHeightDistance = m_buildingHeightDistance;
    m_colorManager->m_buildingDistanceHeight = m_buildingDistanceHeight;
    m_colorManager->m_groundVisibilityDistance = m_groundVisibilityDistance;
    m_colorManager->m_groundVisibilityFalloff = m_groundVisibilityFalloff;
    m_colorManager->m_waterVisibilityDistance = m_waterVisibilityDistance;
    m_colorManager->m_waterVisibilityFalloff = m_waterVisibilityFalloff;
    m_colorManager->m_parkVisibilityDistance = m_parkVisibilityDistance;
    m_colorManager->m_parkVisibilityFalloff = m_parkVisibilityFalloff;
    m_colorManager->m_roadsVisibilityDistance = m_roadsVisibilityDistance;
    m_colorManager->m_roadsVisibilityFalloff = m_roadsVisibilityFalloff;
    m_colorManager->m_roadEdgesVisibilityDistance = m_roadEdgesVisibilityDistance;
    m_colorManager->m_roadEdgesVisibilityFalloff = m_roadEdgesVisibilityFalloff;
    m_colorManager->m_buildingsVisibilityDistance = m_buildingsVisibilityDistance;
    m_colorManager->m_buildingsVisibilityFalloff = m_buildingsVisibilityFalloff;
    // The Voronoi pair ends up in the globals `VisibilityDistance` and `VisibilityFalloff`, unlike
    // the pairs above, which go to surface materials.
    m_colorManager->m_voronoiVisibilityDistance = m_voronoiVisibilityDistance;
    m_colorManager->m_voronoiVisibilityFalloff = m_voronoiVisibilityFalloff;
}

} // namespace Tavro
