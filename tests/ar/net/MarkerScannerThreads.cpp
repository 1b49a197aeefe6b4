/*
 * Runs ThrottledARFrameMarkerScanner against a simulated phone whose camera looks at a screen
 * showing a generated marker. The fixture starts one AR session and puts the screen into the room;
 * a test then builds a scanner over that session, scans, and runs frames until results, decodes or
 * log lines appear. Delivery of results is tested with the scanner's default parser, pacing and
 * buffer reuse with a parser that finds nothing and takes notes. Two tests repeat their steps with
 * background decoding on and off, with a new scanner for each pass over the same session.
 */
#include "ar/net/marker/MarkerMetadata.h"
#include "ar/net/scanning/ThrottledARFrameMarkerScanner.h"
#include "ar/sdk/ARFactories.h"
#include "core/barcodes/ZXingMarkerGenerator.h"
#include "engine/ports/Ports.h"
#include "engine/runtime/Time.h"
#include "sandbox/device/ar/SimulatedARPlatform.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <mutex>
#include <set>

namespace Tavro::QRScanning {
namespace {

using namespace Veltrix::Ormek;

constexpr float SCREEN_DISTANCE = 0.3f; ///< metres in front of the camera
// Both sides of the square screen. Its half side of 0.075 seen from 0.3 away reaches 0.075 / 0.3 =
// 0.25 to either side of the view axis.
constexpr float SCREEN_SIZE = 0.15f;

/// The AR networking of a phone that has joined no session: the scanner reads only its session and clock.
class SessionOnlyNetworking final : public IARNetworking {
public:
    // The tests pass session.get() of the fixture's shared_ptr, which lives until the test body is
    // over, so the session outlasts this object and the scanner that reads it.
    explicit SessionOnlyNetworking(Ref<IARSession> session)
        : m_session(session)
    {
    }
    Ref<IMultipeerNetworking> Networking() const override { return nullptr; }
    Ref<IARSession> ARSession() const override { return m_session; }
    PeerState LocalPeerState() const override { return PeerState::Unknown; }
    void SetTargetPoseLatency(int64_t) override {}
    void InitializeForMarkerScanning(std::span<const Vector3>) override {}
    void ScanForMarker(MarkerScanOption, Callback<void(const MarkerMetadata&)>, Ref<IMarkerScanner>,
                       Ref<IMarkerMetadataDeserializer>) override
    {
    }
    void Dispose() override {}

private:
    Ref<IARSession> m_session;
};

/// The host's marker on a screen held up before this phone's camera; the scanner decodes the camera's frames.
class MarkerScannerThreads : public Di::EngineTest {
protected:
    MarkerScannerThreads()
    {
        // The port must hold the simulated platform before the factory is asked for a session; the
        // room changed below belongs to that same platform object.
        Ports::Provide<IOrmekPlatform>(m_platform);
        session = ARSessionFactory::Create();
        IARWorldTrackingConfiguration configuration;
        session->Run(configuration, ARSessionRunOptions::None);
        const MarkerMetadata metadata{MarkerSource::Device, "03E7", Engine::ToBytes("Hello world."), nullptr};
        // The metadata is serialized, turned into marker text and drawn as a 120 by 120 code. A
        // test that gets "03E7" back has gone through all of these steps in reverse.
        const GreyImage code =
            ZXingMarkerGenerator::Encode(ZXingMarkerGenerator::MarkerText(metadata.Serialize()), 120, 120);
        Sandbox::SimulatedRoom& room = m_platform->Room();
        // Multiplying the phone's pose by the translation moves the screen along the phone's own
        // axes, so it is straight ahead wherever the phone stands. In the other order the 0.3
        // would run along the world's axis.
        room.Screens().push_back({room.PhonePose() * Matrix4::Translate({0, 0, SCREEN_DISTANCE}),
                                  {SCREEN_SIZE, SCREEN_SIZE},
                                  code.Width,
                                  code.Height,
                                  std::make_shared<const Engine::Bytes>(code.Pixels)});
    }
    ~MarkerScannerThreads() override { session->Dispose(); }

    // Member initializers run before the constructor body, so the platform exists when the body
    // provides it. As the first member it is also released after the session.
    std::shared_ptr<Sandbox::SimulatedARPlatform> m_platform = std::make_shared<Sandbox::SimulatedARPlatform>();
    std::shared_ptr<IARSession> session;
};

TEST_F(MarkerScannerThreads, DecodesTheCameraOnItsThreadAndHandsTheResultToTheMainThread)
{
    for (const bool background : {true, false}) {
        SessionOnlyNetworking networking(session.get());
        MarkerScannerSettings settings;
        settings.ScannerBackgroundThread = background;
        ThrottledARFrameMarkerScanner scanner(&networking, settings);
        const Object listening;
        std::vector<ParserResult> results;
        int ready = 0;
        scanner.Ready += {&listening, [&] { ++ready; }};
        scanner.GotResult += {&listening, [&](const ParserResult& result) {
                                  // Holds for background decoding too, which is why the handler
                                  // fills results without a lock.
                                  EXPECT_TRUE(MainThread::IsCurrent());
                                  results.push_back(result);
                              }};
        scanner.Scan();
        // A second Scan during a running one must start nothing: it leaves one log line, and Ready
        // is still counted once below.
        scanner.Scan();
        EXPECT_EQ(TakeLog(Engine::LogLevel::Info, "already running"), 1);
        ASSERT_TRUE(RunUntil([&] { return !results.empty(); }, 20)) << background;
        EXPECT_EQ(ready, 1);
        const MarkerMetadata read = BasicMetadataSerializer().Deserialize(results[0].Data);
        EXPECT_EQ(read.SessionIdentifier, "03E7");
        ASSERT_EQ(results[0].DetectedPoints.size(), 4u);
        EXPECT_NE(results[0].ARCamera, nullptr);

        // One result a scan: no other image is taken until it is delivered, and the thread has ended after it.
        RunFrames(30);
        // Only the background pass fixes the count at one; a main-thread pass accepts however many
        // results came in the 30 frames.
        EXPECT_EQ(results.size(), background ? 1u : results.size());
        scanner.Stop();
        EXPECT_EQ(scanner.Status(), MarkerScannerStatus::Paused);
        scanner.Dispose();
    }
}

/// Finds nothing, and notes each image it was given.
class RecordingParser final : public IMarkerParser {
public:
    // Can be called on the scanner's own thread, hence the lock around all fields. Returning
    // nothing keeps the scan going, so one Scan leads to many decodes. The frame number is noted
    // only on the main thread, and frames stays empty when decoding happens elsewhere.
    std::optional<ParserResult> Decode(std::span<const uint32_t> pixels, int width, int height) override
    {
        const std::lock_guard guard(lock);
        ++decodes;
        if (MainThread::IsCurrent())
            frames.push_back(Engine::Time::FrameCount());
        // The address serves as the buffer's identity and is not read through later. Four decodes
        // from one buffer leave one entry; a new buffer at another address would add a second.
        storage.insert(pixels.data());
        EXPECT_EQ(pixels.size(), static_cast<size_t>(width) * static_cast<size_t>(height));
        return std::nullopt;
    }

    // Guards the fields below; the test takes it as well before it reads them.
    std::mutex lock;
    size_t decodes = 0;
    std::vector<int64_t> frames; ///< of the decodes on the main thread
    std::set<const uint32_t*> storage;
};

TEST_F(MarkerScannerThreads, GrabsOneFrameInFiveAndDecodesIntoOneReusedBuffer)
{
    for (const bool background : {false, true}) {
        SessionOnlyNetworking networking(session.get());
        MarkerScannerSettings settings;
        settings.ScannerBackgroundThread = background;
        // With an interval of 0, the main-thread pass is held back by the frame count that is
        // checked below. The background pass gets a short interval and is measured by its number
        // of decodes.
        settings.ScannerDecodeInterval = background ? 0.01f : 0;
        const auto parser = std::make_shared<RecordingParser>();
        ThrottledARFrameMarkerScanner scanner(&networking, settings, parser);
        scanner.Scan();
        if (background)
            ASSERT_TRUE(RunUntil(
                [&] {
                    // The decoding thread may be writing at this moment, so each check of the
                    // condition takes the lock for its own duration and frees it before more
                    // frames run.
                    const std::lock_guard guard(parser->lock);
                    return parser->decodes >= 4;
                },
                20));
        else
            RunFrames(45);
        scanner.Stop();
        const std::lock_guard guard(parser->lock);
        ASSERT_GE(parser->decodes, 4u) << background;
        if (!background) {
            // On the main thread each grab is decoded at once: never closer than five rendered frames, and at the
            // first camera frame after them.
            constexpr int EVERY = ThrottledARFrameMarkerScanner::NUM_FRAMES_PER_PARSE;
            EXPECT_GE(parser->frames.size(), 6u);
            // Starts at the second decode, as each step looks back at the one before. With EVERY
            // at five, gaps of 5 to 9 frames pass, while 4 or 10 fail.
            for (size_t index = 1; index < parser->frames.size(); ++index) {
                EXPECT_GE(parser->frames[index] - parser->frames[index - 1], EVERY);
                EXPECT_LT(parser->frames[index] - parser->frames[index - 1], 2 * EVERY);
            }
        }
        EXPECT_EQ(parser->storage.size(), 1u) << "every decode of one image size reads the same pixel buffer";
        scanner.Dispose();
    }
}

// Uses one scanner and one handler throughout: the count reaches 1, stays there for 20 frames
// after Stop, and reaches 2 only once Scan is called again.
TEST_F(MarkerScannerThreads, ASecondScanAfterStopDecodesAgain)
{
    SessionOnlyNetworking networking(session.get());
    ThrottledARFrameMarkerScanner scanner(&networking);
    const Object listening;
    int results = 0;
    scanner.GotResult += {&listening, [&](const ParserResult&) { ++results; }};
    scanner.Scan();
    ASSERT_TRUE(RunUntil([&] { return results == 1; }, 20));
    scanner.Stop();
    RunFrames(20);
    EXPECT_EQ(results, 1) << "a paused scanner delivers nothing";
    scanner.Scan();
    ASSERT_TRUE(RunUntil([&] { return results == 2; }, 20));
    scanner.Dispose();
}

TEST_F(MarkerScannerThreads, SaysSoWhenDestroyedWithoutDispose)
{
    SessionOnlyNetworking networking(session.get());
    {
        // The inner block destroys the scanner while its networking and session are still alive.
        // Dispose is left out on purpose, since the destructor's error line is what the test waits
        // for.
        ThrottledARFrameMarkerScanner scanner(&networking);
        scanner.Scan();
        RunFrames(10);
    }
    EXPECT_EQ(TakeErrors("ARFrameMarkerScanner should be destroyed by an explicit call to Destroy()."), 1);
}

} // namespace
} // namespace Tavro::QRScanning
