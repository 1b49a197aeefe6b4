#include "engine/content/Content.h"
#include "engine/content/bundles/BundleArchive.h"
#include "engine/graphics/Layers.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "map/avatar/PlayerAvatarInfo.h"
#include "map/regions/geodes/MapRegionGeode.h"
#include "map/regions/geodes/MapTinkrel.h"
#include "map/regions/geodes/MapTinkrelFactory.h"
#include "map/regions/geodes/RelicVisualsFactory.h"
#include "robots/selection/SelectableObject.h"
#include "tests/map/regions/CompanionVisuals.h"
#include "tests/support/IdleGeodes.h"
#include "tests/ui/StageTest.h"

#include <algorithm>
#include <array>
#include <span>

namespace Tavro {
namespace {

/// No companion's own model arrives: where the geode's look is put is what is watched.
struct NoCompanionModels final : MapTinkrelFactory {
    static void Describe(TypeBuilder<NoCompanionModels>& type) { type.NoMembers(); }
    Task<Ref<CharacterModel>> Create(Protos::Tinkrel::Tinkrel, Ref<Transform>) override { co_return nullptr; }
};

/// An avatar at the origin, which a companion's look turns to face.
struct Avatar final : IPlayerAvatarInfo {
    static void Describe(TypeBuilder<Avatar>& type) { type.NoMembers(); }
    // Returns a reference, so the region has to be a member that lives as long as the avatar; here
    // it stays empty.
    const std::optional<std::string>& CurrentRegionID() const override { return region; }
    Vector3 AvatarPosition() const override { return {}; }
    Quaternion AvatarRotation() const override { return Quaternion::Identity(); }
    std::optional<std::string> region;
};

/// The map's geode models and a companion's look, loaded from their bundles as the map loads them.
class GeodeVisualsTest : public StageTest {
protected:
    void SetUp() override
    {
        // Registers the JSON under the name that the companion archive's default asset path refers
        // to, before the container starts and anything is loaded.
        Content::AddFile("CompanionVisuals.json", COMPANION_VISUALS);
        Container& container = GetContainer();
        container.BindInstance(Content::Load<RelicPrefabAssetArchive>("map/GeodeArchive")).WithInterfaces().Queued();
        // Only a default path is given, so a companion such as number 1000, which has no entry of
        // its own, gets this look.
        container
            .BindInstance(Content::Parse<TinkrelRelicPrefabAssetArchive>(R"({"$type": "TinkrelRelicPrefabAssetArchive",
                "m_activateContextImmediately": true,
                "m_defaultAssetPath": {"m_assetBundleName": "builtin", "m_assetName": "CompanionVisuals"}})"))
            .WithInterfaces()
            .Queued();
        container.Bind<IdleGeodes>().As<IMapRegionGeodesManager>();
        container.Bind<NoCompanionModels>().As<MapTinkrelFactory>();
        container.Bind<Avatar>().As<IPlayerAvatarInfo>();
        container.Bind<GeodeVisualsFactoryImpl>().As<GeodeVisualsFactory>();
        container.Bind<RelicVisualsFactoryImpl>().As<RelicVisualsFactory>();
        StartContainer();
    }
};

TEST_F(GeodeVisualsTest, AModelWhoseGeodeWentWhileItLoadedIsNotMade)
{
    const Ref<Transform> geode = SceneObject::Create("Geode")->GetTransform();
    const Ref<SceneObject> gone = SceneObject::Create("Gone");
    const auto geodes = Resolve<GeodeVisualsFactory>();
    const auto companions = Resolve<RelicVisualsFactory>();
    // The four loads are started and not awaited. Two have a parent that stays and two have one
    // that is destroyed before the first frame runs, so those two finish with nowhere to put their
    // model.
    const auto chest = geodes->Create(Protos::Relic::Relic::RELIC_CHEST_TYPE_2, geode);
    const auto companion = companions->Create(Protos::Tinkrel::Tinkrel(1000), geode);
    const auto orphanChest = geodes->Create(Protos::Relic::Relic::RELIC_CHEST_TYPE_2, gone->GetTransform());
    const auto orphanCompanion = companions->Create(Protos::Tinkrel::Tinkrel(1000), gone->GetTransform());
    DestroyImmediate(gone);
    RunFrames(3);

    ASSERT_TRUE(chest.Result() && companion.Result());
    EXPECT_EQ(chest.Result()->GetTransform().Parent(), geode);
    EXPECT_EQ(companion.Result()->GetTransform().Parent(), geode);
    // A load whose parent has gone still completes, with an empty result, so a caller has to check
    // the result before using it.
    EXPECT_FALSE(orphanChest.Result());
    EXPECT_FALSE(orphanCompanion.Result());
    // Four were requested and two may exist. Searching the whole scene also finds a model that was
    // made without a parent, which the empty results alone would not reveal.
    EXPECT_EQ(Scenes::FindComponents<GeodeVisualsBase>().size(), 2u) << "nothing was left at the scene's root";
}

TEST_F(GeodeVisualsTest, EachModelsBodyKeepsTheBuddyOutWhileATapStillSelectsIt)
{
    // Three separate masks let each ray ask one question: the body that blocks the way, the
    // buildings that block sight, and the layer that takes taps.
    const LayerMask bodies = LayerMask::Of(Layers::Find("MapObjectBody"));
    const LayerMask buildings = LayerMask::Of(Layers::Find("MapObstacle"));
    const LayerMask taps = LayerMask::Of(Layers::Find("Default"));
    const auto geodes = Resolve<GeodeVisualsFactory>();
    for (const auto type : {Protos::Relic::Relic::RELIC_CHEST_TYPE_2, Protos::Relic::Relic::RELIC_QUORITE_GEODE_BLUE}) {
        SCOPED_TRACE(static_cast<int>(type));
        const Ref<SceneObject> holder = SceneObject::Create("Geode");
        const Ref<Transform> geode = holder->GetTransform();
        // Away from the origin, so a model that ignored its parent's position would be missed by
        // the rays below.
        geode->SetPosition({10, 0, 0});
        const auto model = geodes->Create(type, geode);
        RunFrames(3);
        ASSERT_TRUE(model.Result());

        // The buddy asks whether the open sky lies above a point on the ground, and whether its way is clear.
        EXPECT_TRUE(Physics::Raycast({{10, 0, 0}, Vector3::Up()}, Math::INFINITE, bodies)) << "the middle";
        // The body covers a point 0.8 m from the centre on both axes but not one 1.5 m away along
        // x, so its edge on that side lies between the two.
        EXPECT_TRUE(Physics::Raycast({{10.8f, 0, 0.8f}, Vector3::Up()}, Math::INFINITE, bodies)) << "a corner";
        EXPECT_FALSE(Physics::Raycast({{11.5f, 0, 0}, Vector3::Up()}, Math::INFINITE, bodies)) << "beside it";
        // Starts 5 m to the side at a height of half a metre and is 10 m long, so it crosses the
        // centre at x = 10 and ends at x = 15.
        EXPECT_TRUE(Physics::Raycast({{5, 0.5f, 0}, Vector3::Right()}, 10, bodies)) << "a way through it";
        // A line of sight cast against the buildings alone passes through the body.
        EXPECT_FALSE(Physics::Raycast({{10, 0.5f, -5}, Vector3::Forward()}, 10, buildings));

        // A tap from above still comes to the selectable model.
        std::array<RaycastHit, 4> hits{};
        // Fills at most the four slots of the array and returns how many it wrote. Only that many
        // are looked at, since the remaining entries hold no collider to ask.
        const int count = Physics::RaycastNonAlloc({{10, 20, 0}, Vector3::Down()}, hits, 100, taps);
        EXPECT_TRUE(std::ranges::any_of(std::span(hits).first(static_cast<size_t>(count)), [](const RaycastHit& hit) {
            return hit.collider->GetSceneObject().GetComponent<SelectableObject>() != nullptr;
        }));
        // Removes the model and lets a frame pass before the next type is placed at the same spot,
        // so its rays cannot hit the previous body.
        DestroyImmediate(holder);
        RunFrames(1);
    }
}

} // namespace
} // namespace Tavro
