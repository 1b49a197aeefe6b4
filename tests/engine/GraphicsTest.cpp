/*
 * Exercises cameras, painted textures, sprites, meshes and materials inside the engine fixture.
 * Objects are created through the scene and asset functions, and RunFrames advances the engine
 * where a result depends on rendering or on delayed destruction. Expected numbers follow from the
 * geometry set up in each test.
 */
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/SpriteAtlas.h"
#include "engine/input/Screen.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

using GraphicsTest = EngineTest;

TEST_F(GraphicsTest, RaysAndProjectionAgree)
{
    const auto camera = SceneObject::Create("Eye")->AddComponent<Camera>();
    camera->GetTransform().SetPosition({0, 10, -10});
    camera->GetTransform().LookAt({});
    for (const bool isOrthographic : {false, true}) {
        camera->isOrthographic = isOrthographic;
        // The camera sits at height 10 and 10 behind the origin, looking at it, so the origin
        // appears at the screen's centre with a depth of the square root of 200.
        EXPECT_LT(Distance(camera->WorldToScreenPoint({}), Vector3::FromXY(Screen::Size() / 2, std::sqrt(200.f))),
                  0.01);

        const Vector3 spot{1, 0, 2};
        const Vector3 onScreen = camera->WorldToScreenPoint(spot);
        EXPECT_GT(onScreen.x, Screen::Size().x / 2);
        EXPECT_GT(onScreen.y, Screen::Size().y / 2);
        const Ray ray = camera->ScreenPointToRay(onScreen.XY());
        // The spot has height 0 and so lies on the default plane; sending its screen position back
        // as a ray must hit the plane at that same spot.
        EXPECT_LT(Distance(ray.GetPoint(Plane().Raycast(ray).value()), spot), 0.01);
    }
}

TEST_F(GraphicsTest, ADisabledCameraRendersOnlyOnRequest)
{
    const auto object = SceneObject::Create("Eye");
    object->SetTag("MainCamera");
    const auto camera = object->AddComponent<Camera>();
    RunFrames(2);
    EXPECT_EQ(Camera::Main(), camera);

    camera->SetEnabled(false);
    camera->targetTexture = CreateAsset<RenderTexture>(200, 100);
    RunFrames(2);
    camera->Render();
    EXPECT_FALSE(Camera::Main());
    // Two frames while enabled and one explicit Render make three; the two frames after disabling
    // add nothing.
    EXPECT_EQ(camera->RenderCount(), 3);
    EXPECT_EQ(camera->Aspect(), 2);
    EXPECT_THAT(Camera::TakeUnpainted(), testing::ElementsAre(camera));
}

TEST_F(GraphicsTest, ShapesArePaintedInOrderWithSmoothEdges)
{
    // Later shapes paint over earlier ones. The rounded rectangle leaves the corner clear, the
    // ring misses the centre but covers pixel 13, 13, and the polygon ends at x 2.5, so it erases
    // half of pixel column 2 and leaves an alpha of 0.5.
    const auto texture = FromJson<Texture>(R"({"size": [20, 20], "shapes": [
        {"kind": "Rect", "radius": 8, "color": "#0000ff"},
        {"kind": "Ring", "radius": 6, "width": 2, "color": "#ff0000"},
        {"kind": "Polygon", "points": [[0, 9], [2.5, 9], [2.5, 12], [0, 12]], "erases": true}]})");
    EXPECT_EQ(texture.GetPixel(0, 0).a, 0);
    EXPECT_EQ(texture.GetPixel(10, 10), Color::Blue());
    EXPECT_EQ(texture.GetPixel(13, 13), Color::Red());
    EXPECT_NEAR(texture.GetPixel(2, 10).a, 0.5, 0.01);
    EXPECT_THROW(FromJson<Texture>(R"({"size": [100000, 1]})"), FormatError);
}

TEST_F(GraphicsTest, ASpriteAsksOnceForItsAtlas)
{
    std::vector<SpriteAtlas::Supply> requests;
    // The handler keeps the supply callback without answering, which leaves the sprite waiting
    // while its texture is asked for twice.
    SpriteAtlas::Requested() += Unowned([&](std::string, SpriteAtlas::Supply supply) { requests.push_back(supply); });
    const auto sprite = CreateAsset<Sprite>();
    sprite->SetName("Coin");
    FieldReader reader;
    // Reading into the existing sprite keeps its name, Coin, which is the key it is later found by
    // in the atlas.
    ReadValue(Json::Parse(R"({"atlas": "Icons"})"), *sprite, reader);
    EXPECT_FALSE(sprite->GetTexture());
    EXPECT_FALSE(sprite->GetTexture());
    ASSERT_EQ(requests.size(), 1);

    const auto atlas = CreateAsset<SpriteAtlas>();
    atlas->sprites["Coin"] = CreateAsset<Sprite>(CreateAsset<Texture>(64, 32), Rect{32, 0, 16, 16});
    requests[0](atlas);
    // The rectangle is divided by the texture size: 32/64, 0/32, 16/64 and 16/32.
    EXPECT_EQ(sprite->UvRect(), (Rect{0.5f, 0, 0.25f, 0.5f}));
}

TEST_F(GraphicsTest, PrimitivesFaceOutwardAndBadMeshesAreRefused)
{
    for (const Primitive primitive : {Primitive::Cube, Primitive::Sphere, Primitive::Cylinder, Primitive::Cone}) {
        // Working on a copy keeps the recalculated normals out of the shared mesh.
        Mesh mesh = *Mesh::Shared(primitive);
        mesh.RecalculateNormals();
        // The shapes are centred on the origin, so an outward normal does not point against its
        // vertex position. Vertices on the vertical axis are left out.
        for (size_t i = 0; i < mesh.vertices.size(); ++i)
            ASSERT_TRUE(mesh.vertices[i].XZ().Length() < 1e-5f || Dot(mesh.normals[i], mesh.vertices[i]) >= 0);
        EXPECT_LT(Distance(mesh.CalculateBounds().size, Vector3::One()), 1e-5);
    }
    // With a single vertex only index 0 is valid, so the 1 must be refused.
    EXPECT_THROW(FromJson<Mesh>(R"({"vertices": [[0, 0, 0]], "triangles": [0, 0, 1]})"), FormatError);
}

TEST_F(GraphicsTest, ARenderersOwnMaterialLeavesTheSharedOneAlone)
{
    const auto shared = CreateAsset<Material>(Color::Red());
    shared->SetFloat("Glow", 2);
    const auto renderer = SceneObject::Create("Box")->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(shared);
    const Ref<Material> own = renderer->OwnMaterial();
    own->SetFloat("Glow", own->GetFloat("Glow") + 1);
    // Asking again must return the same copy with its changed value; a fresh copy of the shared
    // material would give 2.
    EXPECT_EQ(renderer->OwnMaterial()->GetFloat("Glow"), 3);
    EXPECT_EQ(shared->GetFloat("Glow"), 2);

    Destroy(renderer);
    RunFrames();
    // The renderer owns its copy, so the copy goes with it and the reference tests false after the
    // frame.
    EXPECT_FALSE(own);
}

} // namespace
} // namespace Engine
