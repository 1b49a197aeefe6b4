#include "ar/api/net/networking/IARNetworkingManager.h"
#include "ar/api/net/stream/IArmMessageStream.h"
#include "ar/net/indicators/ARPeerIndicators.h"
#include "ar/net/sync/ARSynchronization.h"
#include "ar/net/sync/ARSynchronizationBarcodeController.h"
#include "ar/sdk/IARNetworking.h"
#include "ar/session/ARNetworkedSessionManager.h"
#include "di/Container.h"
#include "di/Context.h"
#include "engine/content/SceneLoading.h"
#include "engine/input/Screen.h"
#include "engine/scene/Scene.h"
#include "protocol/platform/ShimClientActions.h"
#include "sandbox/device/accounts/SignInSdks.h"
#include "sandbox/device/ar/SimulatedARPlatform.h"
#include "sandbox/device/gyroscope/DeviceGyroscope.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/MapScreen.h"
#include "sandbox/journeys/driver/Journey.h"

#include <thread>

namespace Sandbox {

namespace {

using namespace Veltrix::Ormek;
using Com::Veltrixproject::Mirelle::Shim::ClientSpawnObjectProto;

constexpr float METRES_PER_INCH = 0.0254f;
/// Where the joining phone holds its camera: a hand's breadth before the host's screen.
constexpr float JOINER_DISTANCE = 0.1f;
/// Where the joiner crouches once aligned, in the room's frame: out on the floor before the host's camera.
constexpr Vector3 IN_FRONT_OF_THE_HOST{0.3f, 0.8f, 2.4f};

Ref<Tavro::ARNetworkedSessionManager> TheSession()
{
    return Scenes::FindComponent<Tavro::ARNetworkedSessionManager>();
}

Ref<Container> TheScene()
{
    return Contexts::Of(TheSession()->GetSceneObject());
}

Ref<Tavro::IARNetworkingManager> TheNetworking()
{
    return TheScene()->Resolve<Tavro::IARNetworkingManager>();
}

/// Each phone's player signs up and reaches the map, then goes into the shared room.
void EnterTheRoom(Journey& journey, const std::string& player)
{
    journey.SetPatience(240);
    journey.GetDevice().Get<GoogleSignIn>().user = player;
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheMap(journey);
    Scenes::Load("ar/SharedRoom");
    journey.WaitFor("the shared room", [] { return TheSession() != nullptr; });
}

/// The other process plays in real time; a wait gives it the time to answer.
Journey::Condition Patiently(Journey::Condition condition)
{
    return [condition = std::move(condition)] {
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
        return condition();
    };
}

/// Messages of the other phone, by the object each names.
struct Inbox {
    std::vector<std::string> objects;
    std::shared_ptr<Tavro::IRegistration> registration;

    void Listen()
    {
        registration = TheNetworking()->Subscribe<ClientSpawnObjectProto>(
            [this](const ClientSpawnObjectProto& message) { objects.push_back(message.ObjectId); },
            Tavro::MessageSource::Peer);
    }
};

bool HasPoseOf(bool host)
{
    const Ref<Tavro::IARNetworkingManager> networking = TheNetworking();
    const std::string self = networking->SelfData().ID();
    for (const auto& [id, peer] : networking->PeerData()) {
        if (id.ToString() != self && peer.Position != Vector3{} && (peer.ID() == networking->HostData().ID()) == host)
            return true;
    }
    return false;
}

void PlayJoiner(Journey& journey)
{
    EnterTheRoom(journey, "joiner@example.test");
    SimulatedARPlatform& platform = journey.GetDevice().Get<SimulatedARPlatform>();
    platform.Room().SetPhonePose(platform.Room().PhonePose() * Matrix4::Translate({0, 0, -JOINER_DISTANCE}));
    TheSession()->Initiate();
    Inbox inbox;
    inbox.Listen();
    TheScene()->Resolve<Tavro::IARSynchronizationManager>()->StartScanning();
    journey.WaitForLog("[AR Syncing] Started Joining...");
    journey.WaitFor("the host's code read from the camera",
                    Patiently([] { return TheNetworking()->IsMultipeerConnected(); }));
    journey.Expect(!TheNetworking()->IsHost(), "the joining phone is no host");
    journey.Expect(TheSession()->CurrentSessionID().value_or("").size() == 4, "the session named by the code");
    journey.Screenshot("joiner-sees-the-code");
    journey.WaitFor("this phone aligned with the host",
                    Patiently([] { return TheNetworking()->SelfData().State == PeerState::Stable; }));
    journey.WaitForLog("Synced with the host's marker");
    journey.WaitFor("the host's pose", Patiently([] { return HasPoseOf(true); }));
    TheNetworking()->BroadcastToPeers(ClientSpawnObjectProto{.ObjectId = "from the joiner"}, false,
                                      TransportType::ReliableOrdered);
    journey.WaitFor("the host's message", Patiently([&] { return !inbox.objects.empty(); }));
    journey.Expect(inbox.objects.front() == "from the host", "the host's message as it was sent");
    TheScene()->Resolve<Tavro::IARSynchronizationManager>()->Stop();
    // Aligned, the player walks out in front of the host and crouches there, facing it, until the host has seen
    // this phone's marker. Turned to the host, this phone shows the host's marker where the host stands: the sign
    // that the two are synced.
    platform.Room().SetPhonePose(Matrix4::Trs(IN_FRONT_OF_THE_HOST, Quaternion::Euler(0, 180, 0), Vector3::One()));
    journey.WaitFor("the host's marker", Patiently([] {
                        const auto marker = Scenes::FindComponent<Tavro::BillboardedARPeerIndicator>();
                        return marker && marker->GetSceneObject().IsActiveInHierarchy();
                    }));
    // The room is entered straight from the map, so the map's banner may still come and go over it; the picture is
    // of the room.
    MapScreen::WaitForTheBannerToGo(journey);
    journey.Screenshot("joiner-synced");
    journey.WaitFor("the host to see this phone", Patiently([&] { return inbox.objects.size() > 1; }));
    journey.Expect(inbox.objects.back() == "seen by the host", "the host's word that it saw this phone");
}

const Script JOINER(Script::Stage{"joiner"}, &PlayJoiner);

void PlayHost(Journey& journey)
{
    EnterTheRoom(journey, "host@example.test");
    TheSession()->Host();
    journey.WaitFor("the hosted session", Patiently([] { return TheNetworking()->IsMultipeerConnected(); }));
    journey.Expect(TheNetworking()->IsHost(), "the first phone hosts");
    const Ref<Tavro::ARSynchronizationBarcodeController> code =
        Scenes::FindComponent<Tavro::ARSynchronizationBarcodeController>();
    Inbox inbox;
    inbox.Listen();
    TheScene()->Resolve<Tavro::IARSynchronizationManager>()->StartHosting();
    // The phone still lies flat: the code is made but hidden until the host holds it up.
    journey.WaitFor("the host's code", [&] { return code->HasGeneratedMarker(); });
    journey.RunFrames(2);
    const std::shared_ptr<BarcodeDisplay> display = code->Display();
    journey.Expect(display && !display->IsShowing(), "no code shown while the phone lies flat");
    DeviceGyroscope& gyroscope = journey.GetDevice().Get<DeviceGyroscope>();
    journey.Expect(gyroscope.IsEnabled(), "the gyroscope measures while the code is up");
    gyroscope.HoldAtPitch(85);
    journey.WaitFor("the code shown on the upright phone", [&] { return display->IsShowing(); });
    MapScreen::WaitForTheBannerToGo(journey);
    journey.Screenshot("host-shows-the-code");

    // The host turns its screen to the joining phone: the code stands as large in the room as on the screen.
    const GreyImage& picture = *display->Texture();
    const float side = static_cast<float>(picture.Width) / Screen::Dpi() * METRES_PER_INCH;
    SimulatedARPlatform& platform = journey.GetDevice().Get<SimulatedARPlatform>();
    platform.HoldUpScreen({platform.Room().PhonePose(), {side, side}, picture.Width, picture.Height, picture.Pixels});
    journey.StartInSecondProcess(JOINER, "joiner");
    journey.WaitFor("the joining phone",
                    Patiently([] { return !TheNetworking()->PeerData().empty() && HasPoseOf(false); }));
    journey.WaitFor("the joiner aligned", Patiently([] {
                        for (const auto& [id, peer] : TheNetworking()->PeerData()) {
                            if (peer.ID() != TheNetworking()->SelfData().ID() && peer.State == PeerState::Stable)
                                return true;
                        }
                        return false;
                    }));
    journey.WaitFor("the joiner's message", Patiently([&] { return !inbox.objects.empty(); }));
    journey.Expect(inbox.objects.front() == "from the joiner", "the joiner's message as it was sent");
    TheNetworking()->BroadcastToPeers(ClientSpawnObjectProto{.ObjectId = "from the host"}, false,
                                      TransportType::ReliableOrdered);
    // The joiner walks out in front of this phone: its marker follows it there.
    journey.WaitFor("the joiner's marker where the joiner stands", Patiently([] {
                        const auto marker = Scenes::FindComponent<Tavro::BillboardedARPeerIndicator>();
                        return marker && marker->GetSceneObject().IsActiveInHierarchy()
                               && Distance(marker->GetTransform().Position(), IN_FRONT_OF_THE_HOST) < 0.3f;
                    }));
    // The host lowers its phone, and its code makes way for the room.
    gyroscope.HoldAtPitch(20);
    journey.WaitFor("the code hidden on the lowered phone", [&] { return !display->IsShowing(); });
    journey.RunSeconds(0.5);
    journey.Screenshot("host-with-a-peer");
    TheNetworking()->BroadcastToPeers(ClientSpawnObjectProto{.ObjectId = "seen by the host"}, false,
                                      TransportType::ReliableOrdered);
    journey.EndSecondProcess();
    journey.WaitFor("the joiner gone", Patiently([] { return TheNetworking()->PeerData().size() == 1; }));
}

const Script SCRIPT("Two phones meet in one AR room: the host's code read by the other's camera joins and aligns it, "
                    "poses and messages go both ways, and the host sees a marker where the other phone stands",
                    &PlayHost);

} // namespace

} // namespace Sandbox
