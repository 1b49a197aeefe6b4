/*
 * Drives the chroma manager over a simulated AR platform and reads its result back through the
 * scene's fog colour. The fixture lays out camera and manager before any session exists, and
 * RunTheCamera starts one on demand. A test can therefore sample first with no picture and then
 * with one. A request is only noted when it is made, so frames have to run before a result is
 * read.
 */
#include "ar/sdk/ARFactories.h"
#include "ar/vivur/input/ChromaColorManager.h"
#include "engine/content/Content.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/ports/Ports.h"
#include "engine/scene/SceneObject.h"
#include "sandbox/device/ar/SimulatedARPlatform.h"
#include "tests/support/SignalTest.h"

namespace Tavro {
namespace {

using namespace Veltrix::Ormek;

/// The fight's camera with its picture of the room, and the chroma manager over the sky material.
class ChromaColorTest : public SignalTest {
protected:
    ChromaColorTest()
    {
        Ports::Provide<IOrmekPlatform>(m_platform);
        // The manager finds the camera by its scene path, and the 0.4 given here is the tolerance
        // that ValueBand returns.
        const Ref<SceneObject> scene = Instantiate(Content::Parse<SceneObject>(R"({"children": {
            "Camera": {"Camera": {"fieldOfView": 60}, "CombinerARCameraController": {}},
            "Chroma": {"ChromaColorManager": {"m_aRCamera": "/Camera", "m_skymat": {"color": "#ffffff"},
                                              "m_defaultValueMask": 0.4}}}})"));
        m_chroma = scene->GetComponentInChildren<ChromaColorManager>();
        RunFrames(2);
    }
    ~ChromaColorTest() override
    {
        // A test that never calls RunTheCamera leaves the session null.
        if (m_session)
            m_session->Dispose();
    }

    void RunTheCamera()
    {
        m_session = ARSessionFactory::Create();
        m_session->Run(IARWorldTrackingConfiguration{}, ARSessionRunOptions::None);
        // A picture exists only after the session has run for some frames, so these belong to the
        // setup.
        RunFrames(4);
    }

    /// The scene's fog takes the chroma colour.
    static Color Chroma() { return RenderSettings::Current().fogColor; }

    std::shared_ptr<Sandbox::SimulatedARPlatform> m_platform = std::make_shared<Sandbox::SimulatedARPlatform>();
    std::shared_ptr<IARSession> m_session;
    Ref<ChromaColorManager> m_chroma;
};

TEST_F(ChromaColorTest, ASampleWithoutAPictureIsMagentaAndRequestsInOneFrameSampleOnce)
{
    EXPECT_FLOAT_EQ(m_chroma->ValueBand(), 0.4f) << "the layout's tolerance";
    EXPECT_EQ(Chroma(), Color::White());
    m_chroma->SampleColor({10, 10});
    EXPECT_EQ(TakeLog(LogLevel::Warning, "Video feed dependency is returning a null value."), 0)
        << "a request waits for the next frame";
    RunFrames(2);
    EXPECT_EQ(TakeLog(LogLevel::Warning, "Video feed dependency is returning a null value."), 1);
    EXPECT_EQ(Chroma(), (Color{1, 0, 1}));

    RunTheCamera();
    // No frame runs between these two requests, so both are pending when the next one samples.
    m_chroma->SampleColor({5, 5});
    m_chroma->SampleColor({200, 300});
    RunFrames(2);
    EXPECT_EQ(TakeLog(LogLevel::Info, "Sampled color: #"), 1) << "one sample for two requests";
    EXPECT_NE(Chroma(), (Color{1, 0, 1})) << "the room's colour";
}

} // namespace
} // namespace Tavro
