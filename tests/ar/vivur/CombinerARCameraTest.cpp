/*
 * Checks how the AR camera controller ties its video picture, the masking material and the sky
 * layer's camera together while a session runs, and what it undoes when its object is destroyed.
 * Make builds the scene and RunningSession starts a session that is never handed to the
 * controller, which attaches by itself within the frames that follow. The later tests follow the
 * screen's sleep timeout and frame rate, which are global state that the controller changes for a
 * session and puts back on leaving.
 */
#include "ar/sdk/ARFactories.h"
#include "ar/vivur/input/ChromaColorManager.h"
#include "ar/vivur/input/CombinerARCameraController.h"
#include "engine/content/Content.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Texture.h"
#include "engine/input/Screen.h"
#include "engine/ports/Ports.h"
#include "engine/scene/SceneObject.h"
#include "sandbox/device/ar/SimulatedARPlatform.h"
#include "tests/support/SignalTest.h"

namespace Tavro {
namespace {

using namespace Veltrix::Ormek;

/// The fight's camera over the room, with the sky layer's camera beside it.
class CombinerARCameraTest : public SignalTest {
protected:
    CombinerARCameraTest()
    {
        Ports::Provide<IOrmekPlatform>(m_platform);
        // Known starting values, 60 and 45, so that a test can tell a restored setting from one
        // that the session set.
        Screen::SetTargetFrameRate(60);
        Screen::SetSleepTimeout(SLEEP_SECONDS);
    }

    Ref<CombinerARCameraController> Make()
    {
        const Ref<SceneObject> scene = Instantiate(Content::Parse<SceneObject>(R"({"children": {
            "Camera": {"Camera": {"fieldOfView": 60},
                       "CombinerARCameraController": {"m_skyRenderingCamera": "/Sky", "m_maskingMaterial": {"unlit": true}}},
            "Sky": {"Camera": {"depth": -1}}}})"));
        // The new components get a frame before a test reads them or starts a session.
        RunFrames();
        return scene->GetComponentInChildren<CombinerARCameraController>();
    }

    // The caller keeps the session and disposes it. The frames run here are the ones in which the
    // controller attaches, so IsAttached can be checked straight after the call.
    std::shared_ptr<IARSession> RunningSession()
    {
        std::shared_ptr<IARSession> session = ARSessionFactory::Create();
        session->Run(IARWorldTrackingConfiguration{}, ARSessionRunOptions::None);
        RunFrames(3);
        return session;
    }

    static constexpr int SLEEP_SECONDS = 45;
    std::shared_ptr<Sandbox::SimulatedARPlatform> m_platform = std::make_shared<Sandbox::SimulatedARPlatform>();
};

TEST_F(CombinerARCameraTest, ThePictureIsDrawnThroughTheMaskWithTheSkyLayerInItAndBothCamerasShareTheLens)
{
    // The mask and the sky camera are held apart from the controller, because both are read again
    // after its object is destroyed.
    const auto controller = Make();
    const Ref<Material> mask = controller->MaskingMaterial();
    const Ref<Camera> sky = controller->SkyRenderingCamera();
    // The sky texture belongs to the running session: without one the mask has nothing to mix in.
    EXPECT_FALSE(mask->GetTexture(ChromaColorManager::SKY_TEXTURE));

    const auto session = RunningSession();
    ASSERT_TRUE(controller->IsAttached());
    const Ref<Texture> layer = mask->GetTexture(ChromaColorManager::SKY_TEXTURE);
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer.Get(), sky->targetTexture.Get()) << "the sky camera draws into what the mask mixes in";
    EXPECT_EQ(layer->Size(), (Vector2Int{Screen::Width(), Screen::Height()}));
    EXPECT_EQ(sky->targetTexture->depthBits, 24);
    // The picture goes through the mask, which carries the feed's picture.
    const auto pictures = controller->GetComponentsInChildren<MeshRenderer>();
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0]->SharedMaterial(), mask);
    EXPECT_EQ(mask->texture, controller->VideoFrameTexture());
    // Asserted rather than expected, since the next line dereferences the optional.
    ASSERT_TRUE(sky->customProjection.has_value());
    EXPECT_EQ(*sky->customProjection, *controller->GetCamera()->customProjection);

    session->Dispose();
    Destroy(controller->GetSceneObject());
    RunFrames();
    EXPECT_FALSE(mask->GetTexture(ChromaColorManager::SKY_TEXTURE)) << "the mask lets go of the released texture";
    EXPECT_FALSE(sky->targetTexture);
}

TEST_F(CombinerARCameraTest, TheChromaManagerKeysTheMaterialThePictureIsDrawnThrough)
{
    // Both components name this one file, so they must end up with the same material instance.
    // With a copy each, the colour set by the chroma manager would never reach the mask that the
    // picture is drawn through.
    Content::AddFile("Mask.json", R"({"$type": "Material", "unlit": true})");
    const Ref<SceneObject> scene = Instantiate(Content::Parse<SceneObject>(R"({"children": {
        "Camera": {"Camera": {}, "CombinerARCameraController": {"m_skyRenderingCamera": "/Sky", "m_maskingMaterial": "@builtin/Mask"}},
        "Sky": {"Camera": {"depth": -1}},
        "Chroma": {"ChromaColorManager": {"m_aRCamera": "/Camera", "m_skymat": "@builtin/Mask"}}}})"));
    RunFrames();
    const auto controller = scene->GetComponentInChildren<CombinerARCameraController>();
    const auto session = RunningSession();
    scene->GetComponentInChildren<ChromaColorManager>()->SampleColor({10, 10});
    RunFrames(2);
    const Ref<Material> mask = controller->MaskingMaterial();
    EXPECT_TRUE(mask->GetTexture(ChromaColorManager::SKY_TEXTURE));
    // The same pixel that was sampled above, so the key colour must equal the feed's colour there
    // exactly.
    EXPECT_EQ(mask->GetColor(ChromaColorManager::CHROMA_COLOR), controller->VideoFrameTexture()->GetPixel(10, 10));
    EXPECT_FLOAT_EQ(mask->GetFloat(ChromaColorManager::COLOR_SIMILARITY), 0.2f);
    session->Dispose();
}

TEST_F(CombinerARCameraTest, LeavingAfterTwoSessionsLetsThePhoneSleepAgain)
{
    const auto controller = Make();
    // The session lives only for this statement: it starts, runs its three frames and is disposed
    // before the next check.
    RunningSession()->Dispose();
    EXPECT_FALSE(controller->IsAttached());
    EXPECT_EQ(Screen::SleepTimeout(), Screen::NEVER_SLEEP) << "the first session's values stand until leaving";
    // The second session starts while the screen still has the first one's values. If the
    // controller saved the settings again now, it would store NEVER_SLEEP over the 45 seconds, and
    // leaving would keep the phone awake.
    const auto second = RunningSession();
    ASSERT_TRUE(controller->IsAttached());
    second->Dispose();

    Destroy(controller->GetSceneObject());
    RunFrames();
    EXPECT_EQ(Screen::SleepTimeout(), SLEEP_SECONDS);
    EXPECT_EQ(Screen::TargetFrameRate(), 60);
}

TEST_F(CombinerARCameraTest, WithoutASessionLeavingChangesNothing)
{
    const auto controller = Make();
    // Changed after the controller has started, and to values other than the fixture's. A
    // controller that saved at startup, or restored without having attached, would bring back 60
    // and 45 instead of 24 and 46.
    Screen::SetTargetFrameRate(24);
    Screen::SetSleepTimeout(SLEEP_SECONDS + 1);
    Destroy(controller->GetSceneObject());
    RunFrames();
    EXPECT_EQ(Screen::TargetFrameRate(), 24) << "nothing was saved, so nothing is put back";
    EXPECT_EQ(Screen::SleepTimeout(), SLEEP_SECONDS + 1);
}

} // namespace
} // namespace Tavro
