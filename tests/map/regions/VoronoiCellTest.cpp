/*
 * Checks the cells that draw the map's regions: the meshes made from a region's corners, the pool
 * that lends cells out, and the way state, threat, beacons and deposits reach what is drawn. The
 * fixture binds a flat map, the mesh provider and the pool. A cell is parsed from content and then
 * handed a region by Reinitialize, which gives it its place, mesh and type. Setters change its
 * values, either at once or as a blend over the following frames, and OnDespawned empties the cell
 * so that Reinitialize can use it again.
 */
#include "engine/animation/Animator.h"
#include "engine/content/Content.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "map/api/space/MapInjectID.h"
#include "map/regions/cells/VoronoiTile.h"
#include "map/settings/MapSettings.h"
#include "protocol/map/MapObject.h"
#include "tests/map/FlatMap.h"
#include "tests/support/ContainerTest.h"

namespace Tavro {
namespace {

using Corvane::SharedProtos::Map::ClientGameRegionMapObjectProto;
using Corvane::SharedProtos::Map::ClientMapObjectProto;

/// A square of side 10 whose south-west corner is at (x, z), outlined clockwise seen from above.
ClientMapObjectProto Square(double x, double z, bool isDeposit = false)
{
    // The flat map takes degrees as world units, longitude as x and latitude as z. Square(100, 20)
    // therefore has its centre at (105, 0, 25).
    const auto at = [](double east, double north) {
        return Corvane::SharedProtos::Map::VertexProto{.LatDegrees = north, .LngDegrees = east};
    };
    ClientMapObjectProto region{.Id = "square", .Center = at(x + 5, z + 5)};
    // The corners run south-west, north-west, north-east, south-east. The triangles and the rim
    // checked below depend on this order. The eligibility for raids is what the cell reads as a
    // quorite deposit.
    region.SetGameRegion(ClientGameRegionMapObjectProto{
        .Vertices = {at(x, z), at(x, z + 10), at(x + 10, z + 10), at(x + 10, z)}, .IsEligibleForRaids = isDeposit});
    return region;
}

class VoronoiCellTest : public ContainerTest {
protected:
    // The pool test writes its counts out as 3 and 2, so they have to change together with this
    // number.
    static constexpr int32_t CELLS_MADE_AT_START = 3;

    void SetUp() override
    {
        GetContainer().Bind<FlatMap>().WithInterfaces();
        // With no extrusion the provider's meshes have an empty rim. The rim is tested by a direct
        // call with an amount of its own.
        GetContainer().BindInstance(
            Content::Parse<MapSettings>(R"({"$type": "MapSettings", "m_voronoiBorderExtrudeAmount": 0})"));
        GetContainer().Bind<VoronoiMeshProvider>();
        // Two values of type int32_t are bound, so each carries an id that tells them apart. This
        // one is given to the pool alone.
        GetContainer()
            .BindValue(CELLS_MADE_AT_START)
            .WithId(std::string(MapInjectIds::PoolInitialSize))
            .OnlyFor<VoronoiTilePool>();
        GetContainer().Bind<VoronoiTilePool>().WithInterfaces();
        GetContainer().BindValue(int32_t{0}).WithId(std::string(MapInjectIds::MapViewID)); // the cells' view
        // The start is what makes the pool's first cells, so the number and the view's id have to
        // be bound before it.
        StartContainer();
        provider = Resolve<VoronoiMeshProvider>();
    }

    /// A cell with its own material and collider, handed the region.
    Ref<VoronoiTile> Cell(const ClientMapObjectProto& region)
    {
        // In the content, "." names a component on the cell's own object. The mesh filters list
        // the renderers that receive the region's mesh.
        const auto tile = GetContainer().Instantiate(Content::Parse<VoronoiTile>(R"({"VoronoiTile": {
            "m_renderer": ".", "m_collider": ".", "m_regionMeshFilters": ["."]}, "MeshRenderer": {}, "MeshCollider": {}})"));
        // Such a cell does not come from the pool, so the region has to be handed to it here.
        tile->Reinitialize(region, *Resolve<IMapManager>(), *provider);
        return tile;
    }

    static float Param(const VoronoiTile& tile, const char* name)
    {
        // Reads the renderer's own material and not the cell's getters, so it shows what was
        // applied for drawing.
        return tile.GetSceneObject().GetComponent<MeshRenderer>()->OwnMaterial()->GetFloat(name);
    }

    Ref<VoronoiMeshProvider> provider;
};

TEST_F(VoronoiCellTest, ThePoolMakesItsCellsWhenTheMapStartsAndHandsThoseOutFirst)
{
    VoronoiTilePool& pool = *Resolve<VoronoiTilePool>();
    ASSERT_EQ(pool.InactiveCount(), 3u);
    const Ref<VoronoiTile> cell = pool.Spawn(Square(0, 0));
    EXPECT_TRUE(cell->GetSceneObject().IsActiveSelf());
    // Three were waiting and one was taken. Had the pool made a new cell instead, three would
    // still be waiting.
    EXPECT_EQ(pool.InactiveCount(), 2u) << "one of those made at start";
    pool.Despawn(*cell);
    EXPECT_EQ(pool.InactiveCount(), 3u);
}

TEST_F(VoronoiCellTest, ASquareMakesAFanAroundTheMiddleOfItsCornersAndAMitredRim)
{
    const VoronoiMesh mesh = provider->GetMesh(Square(0, 0));
    // Four corners and the hub, which comes last at index 4. Each triangle joins the hub to one
    // side of the outline, and the last one closes it from corner 3 back to corner 0.
    ASSERT_EQ(mesh.CoreMesh->vertices.size(), 5u);
    EXPECT_EQ(mesh.CoreMesh->triangles, (std::vector<int>{4, 0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0}));
    EXPECT_EQ(mesh.CoreMesh->vertices[4], Vector3::Zero()) << "the hub, relative to the centre, on the ground";
    // The corner (0, 0) less the centre (5, 5): vertices are stored relative to the centre, and
    // the cell's own position adds it back.
    EXPECT_EQ(mesh.CoreMesh->vertices[0], Vector3(-5, 0, -5));

    EXPECT_TRUE(mesh.BorderMesh->vertices.empty()) << "no rim without an extrusion";

    // Seen from above the outline turns clockwise, so the rim lies outside it; a right angle's corner is its mitre.
    constexpr float E = 2;
    const auto rim = VoronoiMeshProvider::BorderMeshOf(*mesh.CoreMesh, E);
    // Each of the four corners gives an inner and an outer vertex, which makes 8. Each of the four
    // sides is two triangles of three indices, which makes 24.
    ASSERT_EQ(rim->vertices.size(), 8u);
    EXPECT_EQ(rim->triangles.size(), 24u);
    // The outer vertices follow the four inner ones, so that of corner 1 stands at index 5. Corner
    // 1 is (-5, 5), and its mitre moves both coordinates outwards by 2, to (-7, 7).
    const Vector3 outerOfCorner1 = rim->vertices[4 + 1];
    EXPECT_NEAR(outerOfCorner1.x, -5 - E, 1e-4);
    EXPECT_NEAR(outerOfCorner1.z, 5 + E, 1e-4);
    // A map object that was never given a game region has no corners to read, and yields an empty
    // mesh instead of failing.
    ClientMapObjectProto bare{.Id = "bare"};
    EXPECT_TRUE(provider->GetMesh(bare).CoreMesh->vertices.empty());
}

TEST_F(VoronoiCellTest, ACellHoldsThePointsOfItsOutlineAndItsMeshTakesTaps)
{
    const Ref<VoronoiTile> cell = Cell(Square(100, 20, true));
    EXPECT_EQ(cell->GetTransform().Position(), Vector3(105, 0, 25));
    EXPECT_EQ(cell->RegionID(), "square");
    EXPECT_EQ(cell->RegionType(), RegionDecoratorType::QuoriteDeposit);
    EXPECT_EQ(Param(*cell, "_QuoriteDeposit"), 1);
    // The square spans 100 to 110 in x and 20 to 30 in z, so the points tested are just inside the
    // corner, on the east edge and one unit beyond it.
    EXPECT_TRUE(cell->IsOverlapping({101, 0, 21}));
    EXPECT_TRUE(cell->IsOverlapping({110, 0, 25})) << "an edge is inside";
    EXPECT_FALSE(cell->IsOverlapping({111, 0, 25}));
    // The points are random, so several are drawn, and each is held against the cell's own test.
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(cell->IsOverlapping(cell->GetRandomWorldPointOnTile()));
    // The rays start 50 above the ground and go straight down. The one at x 103 meets the mesh,
    // and the one at x 90 passes 10 units west of it.
    EXPECT_TRUE(cell->Collider()->Raycast({{103, 50, 23}, {0, -1, 0}}));
    EXPECT_FALSE(cell->Collider()->Raycast({{90, 50, 23}, {0, -1, 0}}));

    cell->OnDespawned();
    EXPECT_TRUE(cell->RegionID().empty());
    EXPECT_FALSE(cell->Collider()->Raycast({{103, 50, 23}, {0, -1, 0}})) << "no mesh once given back";

    // A region the server sent without its outline would otherwise hold the avatar wherever it stands.
    ClientMapObjectProto cornerless{
        .Id = "cornerless", .Center = Corvane::SharedProtos::Map::VertexProto{.LatDegrees = 25, .LngDegrees = 105}};
    cornerless.SetGameRegion(ClientGameRegionMapObjectProto{});
    const Ref<VoronoiTile> bare = Cell(cornerless);
    // The points are the cell's very centre, one close to it and one far off, so that neither
    // nearness nor the centre itself counts as being inside.
    for (const Vector3 point : {Vector3(105, 0, 25), Vector3(101, 0, 21), Vector3(-400, 0, 900)})
        EXPECT_FALSE(bare->IsOverlapping(point)) << point.x << ", " << point.z;
}

TEST_F(VoronoiCellTest, ALookOverTheMapTakesTheCellsMeshAndEveryValue)
{
    // The look is a child with a renderer of its own, listed after the cell's. No collider is
    // named here, so the cell also has to do without one.
    const auto cell = GetContainer().Instantiate(Content::Parse<VoronoiTile>(R"({"VoronoiTile": {
        "m_renderer": ".", "m_regionMeshFilters": [".", "Look"]}, "MeshRenderer": {},
        "children": {"Look": {"MeshRenderer": {}}}})"));
    cell->Reinitialize(Square(0, 0, true), *Resolve<IMapManager>(), *provider);
    const Ref<MeshRenderer> look = cell->GetTransform().Find("Look")->GetComponent<MeshRenderer>();
    ASSERT_TRUE(look->mesh);
    EXPECT_EQ(look->mesh.Get(), cell->GetSceneObject().GetComponent<MeshRenderer>()->mesh.Get());
    // On an inactive cell values are set at once, so the material can be read below without
    // running a frame.
    cell->GetSceneObject().SetActive(false);
    cell->SetThreatLevel(0.5f);
    cell->SetActiveBeacons(true, false);
    cell->SetStateMask(RegionState::Claimed, false);
    const Ref<Material> material = look->OwnMaterial();
    EXPECT_EQ(material->GetFloat("_ThreatLevel"), 0.5f);
    EXPECT_EQ(material->GetFloat("_HasActiveBeacons"), 1.f);
    // This value came with Reinitialize, while the others were set afterwards. Both ways have to
    // reach the child's material.
    EXPECT_EQ(material->GetFloat("_QuoriteDeposit"), 1.f);
    EXPECT_EQ(material->GetVector("_StateMask"), Vector4(1, 1, 1, 0));
    EXPECT_EQ(Param(*cell, "_ThreatLevel"), 0.5f) << "and the cell's own";

    cell->OnDespawned();
    EXPECT_FALSE(look->mesh) << "given back with the cell's";
}

TEST_F(VoronoiCellTest, EachValueBlendsFromWhatIsShownAndANewRequestReplacesTheRunningOne)
{
    const Ref<VoronoiTile> cell = Cell(Square(0, 0));
    cell->SetState(RegionState::Revealed);
    // At 0.15 seconds the blend has to be under way, strictly between its ends. At 0.45 in all it
    // has to have landed exactly on the target, as the mask is compared for equality.
    RunSeconds(0.15f);
    EXPECT_GT(cell->CurrentStateMask().y, 0);
    EXPECT_LT(cell->CurrentStateMask().y, 1);
    RunSeconds(0.3f);
    EXPECT_EQ(cell->CurrentStateMask(), Vector4(0, 1, 1, 0));
    EXPECT_EQ(VoronoiTile::GetTargetMaskValue(RegionState::Covered), Vector4::Zero());

    // Beacons switched on and off again within the blend start again from the flag last applied.
    cell->SetActiveBeacons(true, true);
    RunSeconds(0.15f);
    cell->SetActiveBeacons(false, true);
    RunFrames(1);
    // The first blend was cut short, so the flag last applied is still off. The new blend
    // therefore runs from 0 to 0 and stays near 0, where one that began at the shown value would
    // be about half way.
    EXPECT_LE(Param(*cell, "_HasActiveBeacons"), 0.05f) << "from 0, not from halfway";
    RunSeconds(0.4f);
    EXPECT_FALSE(cell->HasActiveBeacons());

    // Without an animation, or on an inactive cell, the value is set at once.
    cell->GetSceneObject().SetActive(false);
    cell->SetThreatLevel(0.75f);
    EXPECT_EQ(cell->ThreatLevel(), 0.75f);
    EXPECT_EQ(Param(*cell, "_ThreatLevel"), 0.75f);
}

TEST_F(VoronoiCellTest, AThreatThatArrivesDuringTheWaitReplacesTheWaitingOne)
{
    const auto cell = GetContainer().Instantiate(Content::Parse<VoronoiTile>(R"({"VoronoiTile": {
        "m_renderer": ".", "m_threatLerpDelayTimeSeconds": 0.5}, "MeshRenderer": {}})"));
    cell->Reinitialize(Square(0, 0), *Resolve<IMapManager>(), *provider);
    // Of the 0.5 seconds of waiting, 0.4 have passed when the newer threat arrives. If the old
    // wait went on, only 0.1 would be left of it.
    cell->SetThreatLevel(1);
    RunSeconds(0.4f);
    cell->SetThreatLevel(0.2f);
    // The highest threat seen in any of the sixty frames. A brief flash of the replaced threat, 1,
    // would show here even if the final value were right.
    float highest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames(1);
        highest = std::max(highest, cell->ThreatLevel());
        if (frame == 20)
            EXPECT_EQ(cell->ThreatLevel(), 0) << "a full wait starts again with the newer threat";
    }
    EXPECT_EQ(cell->ThreatLevel(), 0.2f);
    EXPECT_EQ(highest, 0.2f) << "the replaced threat is never shown";
}

TEST_F(VoronoiCellTest, ADepositsEffectIsActiveWhileItsRegionIsRevealedOrClaimed)
{
    const auto cell = GetContainer().Instantiate(Content::Parse<VoronoiTile>(R"({"VoronoiTile": {
        "m_renderer": ".", "m_quoriteDepositFXAnimator": "Glow"}, "MeshRenderer": {},
        "children": {"Glow": {"Animator": {"graph": {"parameters": {"isActive": "Bool"},
                                                      "states": [{"name": "Dormant", "loop": true}]}}}}})"));
    const Ref<Animator> glow = cell->GetTransform().Find("Glow")->GetComponent<Animator>();
    const auto isActive = [&] { return glow->GetBool("isActive"); };
    cell->Reinitialize(Square(0, 0, true), *Resolve<IMapManager>(), *provider);
    // The states go up and down again, so the effect is seen to switch off as well as on. The row
    // ends with Claimed, which the steps after the loop rely on.
    const std::pair<RegionState, bool> states[] = {{RegionState::Covered, false}, {RegionState::Visited, false},
                                                   {RegionState::Revealed, true}, {RegionState::Claimed, true},
                                                   {RegionState::Visited, false}, {RegionState::Claimed, true}};
    for (const auto& [state, expected] : states) {
        cell->SetState(state);
        // Read straight after the state is set, with no frame in between: the effect follows the
        // state itself and not the blend of the mask.
        EXPECT_EQ(isActive(), expected) << static_cast<int>(state);
    }
    // Switching the cell off puts its animator back to the start; switched on again, the effect is shown again.
    cell->GetSceneObject().SetActive(false);
    cell->GetSceneObject().SetActive(true);
    EXPECT_TRUE(isActive());
    // The state stays Claimed while the type changes, so a state that allows the effect is not
    // enough without a deposit.
    cell->SetRegionType(RegionDecoratorType::None);
    EXPECT_FALSE(isActive()) << "a claimed region without a deposit";
    // The deposit is put back first, so that it is the return to the pool that switches the effect
    // off.
    cell->SetRegionType(RegionDecoratorType::QuoriteDeposit);
    cell->OnDespawned();
    EXPECT_FALSE(isActive()) << "given back to the pool";
    cell->Reinitialize(Square(0, 0, false), *Resolve<IMapManager>(), *provider);
    cell->SetState(RegionState::Claimed);
    EXPECT_FALSE(isActive()) << "taken again for a region without a deposit";
}

TEST_F(VoronoiCellTest, TheCellTextureKeepsTheScreensShape)
{
    Screen::SetSize(1920, 1080);
    const Ref<VoronoiTextureRenderer> renderer =
        SceneObject::Create("CellView")->AddComponent<VoronoiTextureRenderer>();
    const auto texture = renderer->CreateTextureWithHeight(540);
    // The width follows from the screen: 540 * 1920 / 1080 = 960.
    EXPECT_EQ(texture->Size(), Vector2Int(960, 540));
    // The texture is also set as a global shader property, so shaders can read it by this name
    // without a material handing it to them.
    EXPECT_EQ(ShaderProperties::Global().GetTexture("_RegionStateTex").Get(), renderer->Texture().get());
    // The size is kept by Screen itself and not by the fixture, so whatever is set here outlives
    // this test.
    Screen::SetSize(540, 960);
}

} // namespace
} // namespace Tavro
