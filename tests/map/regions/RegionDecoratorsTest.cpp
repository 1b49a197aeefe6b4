/*
 * Checks that decorator visuals which finish loading late are attached to a decorator that still
 * exists, and that none stay in the scene for one destroyed meanwhile. The real archive is bound,
 * so the load takes some frames and leaves a gap in which to destroy one.
 */
#include "engine/content/Content.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "map/regions/characters/MapRegionDecoratorObjectManager.h"
#include "tests/ui/StageTest.h"

namespace Tavro {
namespace {

/// The deposits' look, loaded from its bundle as the map loads it.
class RegionDecoratorVisualsTest : public StageTest {
protected:
    void SetUp() override
    {
        Container& container = GetContainer();
        container.BindInstance(Content::Load<RegionDecoratorVisualsAssetArchive>("map/DecoratorArchive"))
            .WithInterfaces()
            .Queued();
        container.Bind<MapRegionDecoratorVisualsFactoryImpl>().As<MapRegionDecoratorVisualsFactory>();
        StartContainer();
    }

    static Ref<MapRegionDecoratorObject> Decorator()
    {
        return Instantiate(Content::Parse<SceneObject>(R"({"MapRegionDecoratorObject": {}})"))
            ->GetComponent<MapRegionDecoratorObject>();
    }
};

TEST_F(RegionDecoratorVisualsTest, ADecoratorThatWentWhileItsLookLoadedLeavesNoLookBehind)
{
    const Ref<MapRegionDecoratorObject> kept = Decorator();
    const Ref<MapRegionDecoratorObject> gone = Decorator();
    // Lets both decorators begin loading. The assertion after it matters: had the look arrived
    // already, destroying one would not exercise the late arrival.
    RunFrames();
    ASSERT_FALSE(kept->Visuals()) << "the look is still loading";
    // Destroyed at once, so its load ends with no decorator to attach to.
    DestroyImmediate(Ref<Object>(&gone->GetSceneObject()));
    RunFrames(3);

    ASSERT_TRUE(kept->Visuals());
    EXPECT_EQ(kept->Visuals()->GetTransform().Parent(), Ref(&kept->GetTransform()));
    EXPECT_EQ(Scenes::FindComponents<MapRegionDecoratorVisuals>().size(), 1u) << "nothing was left at the scene's root";
}

} // namespace
} // namespace Tavro
