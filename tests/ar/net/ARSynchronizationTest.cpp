/*
 * Checks how a hosting phone and a joining phone come to share one marker. A real AR session on a
 * simulated platform finds the floor, which starts marker making on the host and scanning on the
 * joiner; a recording double takes the place of the networking and keeps what it is asked. The
 * later tests fire the generated metadata on the bus themselves and follow it into the host's
 * view, which draws the code, provides its corner points and shows or hides it by the phone's
 * tilt. The fixture sets up platform, session and bindings in that order before a test resolves
 * anything.
 */
#include "ar/net/sync/ARSynchronization.h"
#include "ar/api/net/networking/ARNetworkingSignals.h"
#include "ar/api/net/networking/IARNetworkingManager.h"
#include "ar/api/net/sync/IGyroscope.h"
#include "ar/api/session/IARSessionManager.h"
#include "ar/net/marker/IMarkerScanner.h"
#include "ar/net/sync/ARSynchronizationBarcodeController.h"
#include "ar/sdk/ARFactories.h"
#include "engine/content/Content.h"
#include "engine/graphics/Texture.h"
#include "engine/ports/Ports.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/draw/Image.h"
#include "engine/ui/draw/RawImage.h"
#include "sandbox/device/ar/SimulatedARPlatform.h"
#include "sandbox/device/gyroscope/DeviceGyroscope.h"
#include "tests/support/SignalTest.h"

namespace Tavro {
namespace {

using namespace Veltrix::Ormek;

// Owns the session and hands out references to it, so it has to outlive whatever was given one.
// The fixed session identifier is what the tests look for in the metadata made later.
class SharedSessionManager final : public IARSessionManager {
public:
    Ref<IARSession> Session() const override { return session.get(); }
    std::optional<std::string> CurrentSessionID() const override { return "03E7"; }
    std::shared_ptr<IARSession> session;
};

/// Records what synchronisation asks of the networking; the SDK's join and alignment lie behind it.
class RecordingNetworkingManager final : public IARNetworkingManager, public IARNetworking {
public:
    bool IsHost() const override { return false; }
    ARPeerData HostData() const override { return {}; }
    ARPeerData SelfData() const override { return {}; }
    bool IsMultipeerConnected() const override { return false; }
    Ref<IArmMessageStream> Stream() const override { return nullptr; }
    const OrderedMap<Guid, ARPeerData>& PeerData() const override { return peers; }
    void AddPeerPoseUpdate(PoseHandler) override {}
    void RemovePeerPoseUpdate(const PoseHandler&) override {}
    bool Initiated() const override { return true; }
    Ref<IArmMessageStream> Initiate(Ref<IARSession>, bool) override { return nullptr; }
    void Join(const std::string&) override {}
    void BroadcastToPeers(Protocol::MessageView, bool, TransportType) override {}
    void ProvideForMarkerScanning(std::span<const Vector3> points) override
    {
        // The span only borrows the caller's points, so they are copied. Each call adds a list,
        // which lets a test count the calls as well as read the points.
        provided.emplace_back(points.begin(), points.end());
    }
    void ScanForMarker(MarkerScanOption options, Callback<void(const MarkerMetadata&)> gotResult,
                       Ref<IMarkerScanner> scanner, Ref<IMarkerMetadataDeserializer>) override
    {
        // Options pile up, one entry per scan, while the callback and scanner are those of the
        // latest call. No scan takes place: the test finishes it by calling `result`.
        scans.push_back(options);
        result = std::move(gotResult);
        this->scanner = scanner;
    }
    // The method is const but has to return a reference through which the networking can be
    // changed, hence the cast.
    Ref<IARNetworking> ARNetworking() const override { return const_cast<RecordingNetworkingManager*>(this); }

    Ref<IMultipeerNetworking> Networking() const override { return nullptr; }
    Ref<IARSession> ARSession() const override { return session; }
    PeerState LocalPeerState() const override { return PeerState::Unknown; }
    // Keeps the last value alone, so a test has to read it before the next call replaces it.
    void SetTargetPoseLatency(int64_t value) override { latency = value; }
    void InitializeForMarkerScanning(std::span<const Vector3>) override {}
    void Dispose() override {}

    OrderedMap<Guid, ARPeerData> peers;
    std::vector<std::vector<Vector3>> provided;
    Ref<IARSession> session;
    std::vector<MarkerScanOption> scans;
    Callback<void(const MarkerMetadata&)> result;
    Ref<IMarkerScanner> scanner;
    int64_t latency = 0;
};

class ARSynchronizationTest : public SignalTest {
protected:
    ARSynchronizationTest()
    {
        // The platform goes in before the factory below creates the session, so the session runs
        // on the simulation and needs no device.
        Ports::Provide<IOrmekPlatform>(m_platform);
        Declare<ARMultipeerNetworkingDidConnectSignal, ARPeerStateDidUpdateSignal, ARDidBeginMarkerScanSignal,
                ARDidGenerateMarkerMetadataSignal, ARDidReceiveMarkerMetadataSignal>();
        sessions.session = ARSessionFactory::Create();
        IARWorldTrackingConfiguration configuration;
        // Hosting and scanning both wait for the floor, so the session has to look for horizontal
        // planes.
        configuration.PlaneDetection = PlaneDetection::Horizontal;
        sessions.session->Run(configuration, ARSessionRunOptions::None);
        // The same session the session manager returns, so both routes to it lead to one object.
        networking.session = sessions.session.get();
        GetContainer().BindInstance<IARSessionManager>(&sessions);
        GetContainer().BindInstance<IARNetworkingManager>(&networking);
        GetContainer().Bind<ARSynchronizationMapper>().WithInterfaces();
        GetContainer().Bind<ARSynchronizationScanner>().WithInterfaces();
        GetContainer().Bind<ARSynchronizationManager>().WithInterfaces();
    }
    // The destructor's body runs before any member is destroyed, so the session is disposed while
    // the platform and both managers still exist.
    ~ARSynchronizationTest() override { sessions.session->Dispose(); }

    // The argument is spliced in as the component's value and so has to be a JSON object itself;
    // the default sets no fields. A view made this way names no picture, and the tests hand it a
    // display through SetDisplay.
    Ref<ARSynchronizationBarcodeController> MakeHostsView(const char* authored = "{}")
    {
        const std::string object = std::string(R"({"ARSynchronizationBarcodeController": )") + authored + "}";
        return Instantiate(Content::Parse<SceneObject>(object))->GetComponent<ARSynchronizationBarcodeController>();
    }

    std::shared_ptr<Sandbox::SimulatedARPlatform> m_platform = std::make_shared<Sandbox::SimulatedARPlatform>();
    SharedSessionManager sessions;
    RecordingNetworkingManager networking;
};

TEST_F(ARSynchronizationTest, TheHostMakesOneMarkerOnceItFindsTheFloor)
{
    const auto& generated = Record<ARDidGenerateMarkerMetadataSignal>();
    const auto manager = Resolve<IARSynchronizationManager>();
    manager->StartHosting();
    // Hosting sets the latency to 16 and Stop, further down, sets it to 250.
    EXPECT_EQ(networking.latency, 16);
    ASSERT_TRUE(RunUntil([&] { return !generated.empty(); }, 10));
    // Finding the floor must not make a marker again and again: 30 more frames give a second one
    // time to appear before the count is checked.
    RunFrames(30);
    ASSERT_EQ(generated.size(), 1u);
    EXPECT_EQ(generated[0].Metadata.SessionIdentifier, "03E7");
    EXPECT_EQ(std::string(AsText(generated[0].Metadata.Data)), "Hello world.");
    EXPECT_EQ(manager->MarkerMetadata()->SessionIdentifier, "03E7");

    // Roles do not switch on the fly: the call is refused with a warning and, as the last check
    // shows, the state stays Hosting.
    manager->StartScanning();
    EXPECT_EQ(TakeLog(LogLevel::Warning, "Failed to start AR synch scanning: Already in state `Hosting`"), 1);
    manager->Stop();
    EXPECT_EQ(networking.latency, 250);
    EXPECT_EQ(manager->State(), ARSynchronizationState::Hosting);
}

TEST_F(ARSynchronizationTest, AJoiningPhoneScansOnceItFindsTheFloorAndStopsWhenSettled)
{
    const auto& began = Record<ARDidBeginMarkerScanSignal>();
    const auto& received = Record<ARDidReceiveMarkerMetadataSignal>();
    const auto manager = Resolve<IARSynchronizationManager>();
    manager->StartScanning();
    ASSERT_TRUE(RunUntil([&] { return !networking.scans.empty(); }, 10));
    // Leaves time for a repeated scan, so that the single entries below show that it began just
    // once.
    RunFrames(30);
    EXPECT_EQ(began.size(), 1u);
    // One request carrying both flags, not two requests with one flag each.
    EXPECT_EQ(networking.scans,
              std::vector<MarkerScanOption>{MarkerScanOption::ScanToJoin | MarkerScanOption::ScanToSync});
    ASSERT_TRUE(networking.scanner);
    // Starting the scanner here makes the Paused state expected at the end a real change from
    // Running.
    networking.scanner->Scan();
    EXPECT_EQ(networking.scanner->Status(), MarkerScannerStatus::Running);

    // The test plays the part of the finished scan. The callback must both announce the metadata
    // on the bus and log its text.
    networking.result(MarkerMetadata{MarkerSource::Device, "03E7", ToBytes("Hello world."), nullptr});
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(TakeLog(LogLevel::Info, "Sync Scanner message: Hello world."), 1);
    // The last field marks the state as this phone's own; Stabilizing is enough to pause the
    // scanner.
    Bus().Fire(ARPeerStateDidUpdateSignal{Guid{}, PeerState::Stabilizing, true});
    EXPECT_EQ(networking.scanner->Status(), MarkerScannerStatus::Paused);
    manager->Stop();
}

TEST_F(ARSynchronizationTest, TheHostsViewProvidesThePointsOfTheCodeItShowsAndNoneWithoutOne)
{
    Declare<ARDidGenerateMarkerMetadataSignal>();
    // With no gyroscope there are no readings to move the code, so the attitude changes just
    // through the calls to UpdateAttitude below.
    Ports::Provide<IGyroscope>(nullptr);
    const auto controller = MakeHostsView();
    const MarkerMetadata metadata{MarkerSource::Device, "03E7", ToBytes("Hello world."), nullptr};

    // A code that cannot be read back: the joining phones get no points rather than stale ones.
    struct Unreadable final : IMarkerParser {
        std::optional<ParserResult> Decode(std::span<const uint32_t>, int, int) override { return std::nullopt; }
    };
    // The display is centred on column 540, half of the 1080 passed along with it; 96 is the
    // pixels per inch used to turn its points into metres.
    controller->SetDisplay(
        std::make_shared<BarcodeDisplay>(Vector2{540, 960}, 400, 400, std::make_shared<Unreadable>()), 96, 1080);
    Bus().Fire(ARDidGenerateMarkerMetadataSignal{metadata});
    EXPECT_EQ(TakeErrors("Error trying to generate barcode texture."), 1);
    EXPECT_TRUE(networking.provided.empty());
    EXPECT_FALSE(controller->HasGeneratedMarker());

    const auto display = std::make_shared<BarcodeDisplay>(Vector2{540, 960}, 400, 400);
    // The same controller gets a new display, which shows that a failed attempt does not block the
    // next one.
    controller->SetDisplay(display, 96, 1080);
    Bus().Fire(ARDidGenerateMarkerMetadataSignal{metadata});
    // A single list also proves that the unreadable code added none, so index 0 belongs to this
    // display.
    ASSERT_EQ(networking.provided.size(), 1u);
    ASSERT_EQ(networking.provided[0].size(), 4u);
    EXPECT_TRUE(display->IsShowing());
    // Pixels from the centre times 0.0254 metres per inch over 96 pixels per inch: 100 pixels
    // would be about 0.0265 m. The 0.01 m asked for below is thus a distance of about 38 pixels.
    const float a = std::abs(display->Points()[0].x - 540) * 0.0254f / 96;
    EXPECT_NEAR(networking.provided[0][0].x, -a, 1e-6);
    EXPECT_GT(a, 0.01f) << "the points lie around the code's centre, in metres";

    // The texture is the code turned a quarter counter-clockwise: its right-hand column is the top row.
    const GreyImage encoded =
        ZXingMarkerGenerator::Encode(ZXingMarkerGenerator::MarkerText(metadata.Serialize()), 400, 400);
    const GreyImage& shown = *display->Texture();
    // Checked before the loop because the encoded row becomes the shown column; a narrower texture
    // would be read outside its bounds.
    ASSERT_EQ(shown.Width, encoded.Height);
    bool isTurned = true;
    // Pixel (x, y) moves to column y, row Width - 1 - x. In an image 400 wide, the top right pixel
    // (399, 0) lands at (0, 0) and the top left one (0, 0) at (0, 399). One flag collects the
    // result so that a wrong turn gives one failure, not one per pixel.
    for (int y = 0; y < encoded.Height; ++y) {
        for (int x = 0; x < encoded.Width; ++x)
            isTurned = isTurned && shown.At(y, encoded.Width - 1 - x) == encoded.At(x, y);
    }
    EXPECT_TRUE(isTurned);
    // Were the code the same after a quarter turn, the loop would pass without any turning; this
    // rules that out.
    EXPECT_NE(shown.Pixels, encoded.Pixels);

    // Held upright, within 75 to 90 degrees of pitch, the code shows; otherwise it hides.
    const auto attitudeAt = [](float pitch) {
        return Quaternion{0.5f, 0.5f, -0.5f, 0.5f}.Inverse() * Quaternion::Euler(pitch, 0, 0)
               * Quaternion{0, 0, 1, 0}.Inverse();
    };
    // 74.5 and 75 lie on either side of the lower limit, which itself counts as upright. 300 is a
    // tilt of -60 degrees, which a test against the lower limit alone would wrongly accept. The
    // order makes the display go from shown to hidden, back to shown and to hidden again.
    for (const auto [pitch, shows] :
         {std::pair{74.5f, false}, {75.f, true}, {89.9f, true}, {300.f, false}, {20.f, false}}) {
        EXPECT_NEAR(ARSynchronizationBarcodeController::PitchOf(attitudeAt(pitch)), pitch, 0.05f);
        controller->UpdateAttitude(attitudeAt(pitch));
        EXPECT_EQ(display->IsShowing(), shows) << pitch;
    }
}

TEST_F(ARSynchronizationTest, TheHostsCodeShowsWhileTheGyroscopeFindsThePhoneHeldUpright)
{
    const MarkerMetadata metadata{MarkerSource::Device, "03E7", ToBytes("Hello world."), nullptr};
    const auto gyroscope = std::make_shared<Sandbox::DeviceGyroscope>();
    // Provided before the view is made, so the view finds it when it starts.
    Ports::Provide<IGyroscope>(gyroscope);
    const auto controller = MakeHostsView(R"({"m_gyroUpdateInterval": 0.02})");
    const auto display = std::make_shared<BarcodeDisplay>(Vector2{540, 960}, 400, 400);
    controller->SetDisplay(display, 96, 1080);
    // 80 degrees is within the upright range, so the code is hidden here for want of a marker and
    // not because of the tilt.
    gyroscope->HoldAtPitch(80);
    RunFrames(2);
    EXPECT_TRUE(gyroscope->IsEnabled());
    EXPECT_FLOAT_EQ(gyroscope->UpdateInterval(), 0.02f);
    EXPECT_FALSE(display->IsShowing()) << "no code made yet";

    Bus().Fire(ARDidGenerateMarkerMetadataSignal{metadata});
    RunFrames(2);
    EXPECT_TRUE(display->IsShowing());
    gyroscope->HoldAtPitch(10);
    RunFrames(2);
    EXPECT_FALSE(display->IsShowing()) << "lying flat, the code hides";
    gyroscope->HoldAtPitch(88);
    RunFrames(2);
    EXPECT_TRUE(display->IsShowing()) << "held up again, it shows";

    // A phone without a gyroscope cannot tell its tilt: the code it makes stays shown.
    Ports::Provide<IGyroscope>(nullptr);
    const auto withoutGyroscope = MakeHostsView();
    const auto itsDisplay = std::make_shared<BarcodeDisplay>(Vector2{540, 960}, 400, 400);
    // The second view has a display of its own, so whatever the first view does on the same signal
    // cannot affect the check.
    withoutGyroscope->SetDisplay(itsDisplay, 96, 1080);
    RunFrames(2);
    Bus().Fire(ARDidGenerateMarkerMetadataSignal{metadata});
    RunFrames(2);
    EXPECT_TRUE(itsDisplay->IsShowing());
}

TEST_F(ARSynchronizationTest, TheHostsViewDrawsTheCodeInItsPictureAndShowsTheFrameWithIt)
{
    Declare<ARDidGenerateMarkerMetadataSignal>();
    Ports::Provide<IGyroscope>(nullptr);
    // The three fields hold paths below the view's own object. The picture has a margin of 10 on
    // each side of a 320 frame, which leaves 320 - 2 * 10 = 300, the code's width checked further
    // down. The offset of 40 keeps the picture away from the middle of the view.
    const Ref<SceneObject> view = Instantiate(Content::Parse<SceneObject>(R"({"Canvas": {}, "RectTransform": {},
        "ARSynchronizationBarcodeController": {"m_codeImage": "Code/Picture", "m_codeBorder": "Code",
                                               "m_codeBackground": "Backdrop"},
        "children": {
          "Backdrop": {"RectTransform": {}, "Image": {"color": "#000000"}},
          "Code": {"RectTransform": {"anchor": "Center", "size": [320, 320], "position": [0, 40]},
                   "Image": {"color": "#ffffff"},
                   "children": {"Picture": {"RectTransform": {"margin": 10}, "RawImage": {}}}}}})"));
    // No SetDisplay here: during these frames the controller builds its display from the picture
    // named in the JSON.
    RunFrames(2);
    const auto controller = view->GetComponent<ARSynchronizationBarcodeController>();
    const auto picture = view->GetTransform().Find("Code/Picture")->GetComponent<RawImage>();
    // Picture, frame and backdrop have to appear and vanish together, so each check runs over all
    // three.
    const std::vector<Ref<Drawable>> views{picture, view->GetTransform().Find("Code")->GetComponent<Image>(),
                                           view->GetTransform().Find("Backdrop")->GetComponent<Image>()};
    ASSERT_TRUE(controller->Display());
    for (const Ref<Drawable>& drawn : views)
        EXPECT_FALSE(drawn->IsEnabled()) << "hidden until there is a code";

    const MarkerMetadata metadata{MarkerSource::Device, "03E7", ToBytes("Hello world."), nullptr};
    Bus().Fire(ARDidGenerateMarkerMetadataSignal{metadata});
    ASSERT_EQ(networking.provided.size(), 1u);
    auto& display = *controller->Display();
    EXPECT_TRUE(display.IsShowing());
    for (const Ref<Drawable>& drawn : views)
        EXPECT_TRUE(drawn->IsEnabled());
    // The code fills the picture where it stands: its points lie around the picture's centre.
    const Rect onScreen = RectTransform::Of(*picture).ScreenRect();
    EXPECT_EQ(display.Center(), onScreen.Center());
    const GreyImage& code = *display.Texture();
    EXPECT_EQ(code.Width, 300);
    const Ref<Texture> texture = picture->GetTexture();
    ASSERT_TRUE(texture);
    ASSERT_EQ(texture->Width(), code.Width);
    bool isDrawn = true;
    // Sampling every seventh pixel gives 43 steps across 300. The texture stores its bottom row
    // first and the code its top row first, so code row 0 is compared with texture row 299, which
    // starts at index 299 * 300 = 89700.
    for (int y = 0; y < code.Height; y += 7) {
        for (int x = 0; x < code.Width; x += 7)
            isDrawn =
                isDrawn
                && texture->Pixels()[size_t(code.Height - 1 - y) * size_t(code.Width) + size_t(x)].r == code.At(x, y);
    }
    EXPECT_TRUE(isDrawn) << "the picture holds the code, its top row at the top";

    // Hiding the display directly, with no signal, must switch off the frame and backdrop as well
    // as the picture.
    display.Hide();
    for (const Ref<Drawable>& drawn : views)
        EXPECT_FALSE(drawn->IsEnabled());
}

} // namespace
} // namespace Tavro
