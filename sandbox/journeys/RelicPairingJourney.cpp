#include "account/api/player/IPlayerManager.h"
#include "di/Context.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "inventory/api/IInventory.h"
#include "inventory/api/relics/RelicItemInventoryRecord.h"
#include "inventory/relics/RelicItemDetailsViewController.h"
#include "inventory/relics/RelicModels.h"
#include "protocol/core/Rpc.h"
#include "protocol/relic/RelicUnlocker.h"
#include "sandbox/device/DeviceLocation.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/inventory/Inventory.h"
#include "sandbox/server/features/inventory/Relics.h"
#include "ui/kit/halvorn/Halvorn.h"
#include "ui/screens/UIWindow.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace Sandbox {

namespace {

using Protos::Relic::RelicItemProto;
using Protos::Relic::RelicUnlockerItemProto;

constexpr double REQUIRED_KM = 5;
/// A brisk pace, under the server's spawn speed limit.
constexpr double WALKING_METRES_PER_SECOND = 9;
constexpr double LEG_METRES = 400;
constexpr double METRES_PER_KM = 1000;
/// Along a meridian.
constexpr double METRES_PER_DEGREE = 111'195;
/// How often the client looks at the player's record, and the journey's usual patience.
constexpr double PLAYER_POLL_SECONDS = 320;
constexpr double DEFAULT_PATIENCE_SECONDS = 60;

/// A cartridge found a day ago that opens after 5 km in a decoder.
RelicItemProto ACartridge(Server& server)
{
    RelicItemProto cartridge{.Relic = Protos::Relic::Relic::RELIC_GEODE_TYPE_ENCRYPTED_1,
                             .CreatedTimeMs = server.Now().AddDays(-1).ToUnixMilliseconds()};
    cartridge.SetGeode({.GeodeType = Protos::Relic::GeodeType::GEODE_TYPE_ENCRYPTED_1});
    cartridge.UnlockProgress.Mutable().SetPacewellUnlockProgress({.RequiredKmWalked = REQUIRED_KM});
    return cartridge;
}

/// A decoder with one decoding left, which the cartridge spends.
RelicUnlockerItemProto ALastDecoding()
{
    RelicUnlockerItemProto unlocker{.Type = Protos::Relic::RelicUnlockerType::RELIC_UNLOCKER_TYPE_1};
    unlocker.Durability.Mutable().SetLimitedNumUnlocks(3);
    unlocker.Durability->NumUnlocksUsed = 2;
    return unlocker;
}

/// Walks up the street and back, in legs that each end well within the journey's patience.
void WalkBackAndForth(Journey& journey, double km)
{
    const double north = DeviceLocation::Home().Latitude + LEG_METRES / METRES_PER_DEGREE;
    const int legs = int(std::ceil(km * METRES_PER_KM / LEG_METRES));
    for (int leg = 0; leg < legs; ++leg) {
        const std::pair<double, double> end[] = {
            {leg % 2 == 0 ? north : DeviceLocation::Home().Latitude, DeviceLocation::Home().Longitude}};
        journey.WalkQuietly(end, WALKING_METRES_PER_SECOND);
    }
}

bool IsShown(std::string_view path)
{
    for (const Ref<Transform>& transform : Scenes::FindComponents<Transform>()) {
        if (transform->GetSceneObject().Path().ends_with(path))
            return transform->GetSceneObject().IsActiveInHierarchy();
    }
    return false;
}

Ref<Tavro::RelicItemDetailsViewController> TheDetails()
{
    const auto screens = Scenes::FindComponents<Tavro::RelicItemDetailsViewController>();
    return screens.empty() ? nullptr : screens.front();
}

/// The cartridge's screen's 3-D view, and the cartridge that it shows, alone or in its reveal.
struct ShownCartridge {
    Ref<Nerin::Halvorn> view;
    Ref<Tavro::RelicEncryptedCartridgeModel> cartridge;
};

std::optional<ShownCartridge> TheShownCartridge()
{
    const auto details = TheDetails();
    if (!details)
        return {};
    for (const auto& view : Scenes::FindComponents<Nerin::Halvorn>()) {
        if (!view->GetTransform().IsChildOf(details->GetTransform()) || !view->InstantiatedObject())
            continue;
        if (const auto cartridge =
                view->InstantiatedObject()->GetComponentInChildren<Tavro::RelicEncryptedCartridgeModel>())
            return ShownCartridge{view, cartridge};
    }
    return {};
}

/// The corners of the parts under `part`, in the cartridge's own space, where its plinth lies at y 0.
std::vector<Vector3> CornersIn(const Transform& cartridge, const Transform& part)
{
    std::vector<Vector3> corners;
    for (const auto& renderer : part.GetComponentsInChildren<Renderer>()) {
        const Mesh* mesh = renderer->Geometry(cartridge);
        if (!mesh)
            continue;
        const Matrix4 toWorld = renderer->GetTransform().LocalToWorld();
        for (const Vector3 vertex : mesh->vertices)
            corners.push_back(cartridge.InverseTransformPoint(toWorld.MultiplyPoint(vertex)));
    }
    return corners;
}

/// How far the eye sees a gap between the cartridge and a post of its decoder, in the cartridge's units.
constexpr float SEEN_GAP = 0.05f;
/// How far the cartridge may stand off its decoder's disc and still stand on it.
constexpr float RESTING = 0.005f;

/// The paired decoder holds the cartridge as its stand: the cartridge's shell rests on the decoder's disc, and the
/// decoder's other parts stand with a gap outside the circle that the corners of the turning shell sweep.
bool DecoderHoldsTheCartridgeClear()
{
    const auto shown = TheShownCartridge();
    const Ref<Tavro::RelicUnlockerModel> decoder =
        shown ? shown->cartridge->GetComponentInChildren<Tavro::RelicUnlockerModel>() : nullptr;
    const Ref<Transform> shell = shown ? shown->cartridge->GetTransform().Find("Body") : nullptr;
    const Ref<Transform> disc = decoder ? decoder->GetTransform().Find("Ring/Base") : nullptr;
    if (!shell || !disc)
        return false;
    const Transform& cartridge = shown->cartridge->GetTransform();
    float shellBottom = std::numeric_limits<float>::infinity();
    float shellReach = 0;
    for (const Vector3 corner : CornersIn(cartridge, *shell)) {
        shellBottom = std::min(shellBottom, corner.y);
        shellReach = std::max(shellReach, corner.XZ().Length());
    }
    float discTop = -std::numeric_limits<float>::infinity();
    for (const Vector3 corner : CornersIn(cartridge, *disc))
        discTop = std::max(discTop, corner.y);
    if (std::abs(shellBottom - discTop) > RESTING)
        return false;
    for (const auto& part : decoder->GetComponentsInChildren<Renderer>()) {
        if (&part->GetTransform() == disc.Get())
            continue;
        for (const Vector3 corner : CornersIn(cartridge, part->GetTransform()))
            if (corner.XZ().Length() < shellReach + SEEN_GAP)
                return false;
    }
    return true;
}

/// What the cartridge's screen shows of it: where the camera that films it stands and looks in the cartridge's own
/// space, and the places of the 3-D view and of the text under it.
struct CartridgeFraming {
    Vector3 cameraPosition;
    Vector3 cameraForward;
    float fieldOfView = 0;
    Rect view;
    float descriptionTop = 0;
};

std::optional<CartridgeFraming> TheFraming()
{
    const auto shown = TheShownCartridge();
    const Ref<Camera> camera = shown ? shown->view->CustomCamera() : nullptr;
    const Ref<Transform> description =
        TheDetails() ? TheDetails()->GetTransform().Find("View/SafeArea/Body/Description") : nullptr;
    if (!camera || !description)
        return {};
    const Transform& cartridge = shown->cartridge->GetTransform();
    return CartridgeFraming{.cameraPosition = cartridge.InverseTransformPoint(camera->GetTransform().Position()),
                            .cameraForward = cartridge.InverseTransformDirection(camera->GetTransform().Forward()),
                            .fieldOfView = camera->fieldOfView,
                            .view = RectTransform::Of(shown->view->GetSceneObject()).ScreenRect(),
                            .descriptionTop = RectTransform::Of(description->GetSceneObject()).ScreenRect().YMax()};
}

/// Within a hundredth of a unit, a degree or a pixel.
constexpr float FRAMING_TOLERANCE = 0.01f;

bool IsFramedAlike(const CartridgeFraming& a, const CartridgeFraming& b)
{
    const auto near = [](float x, float y) { return std::abs(x - y) <= FRAMING_TOLERANCE; };
    return Distance(a.cameraPosition, b.cameraPosition) <= FRAMING_TOLERANCE
           && Distance(a.cameraForward, b.cameraForward) <= FRAMING_TOLERANCE && near(a.fieldOfView, b.fieldOfView)
           && near(a.view.y, b.view.y) && near(a.view.height, b.view.height)
           && near(a.descriptionTop, b.descriptionTop);
}

/// The companions' screen, which lists the relics, is not there yet: the cartridge's screen opens as a tap there
/// would open it.
void OpenTheCartridge(Journey& journey, const Ref<Tavro::IInventory>& inventory)
{
    const auto relic = inventory->RelicItems().begin()->second;
    Contexts::Root()->Resolve<Tavro::UIWindow>()->Present<Tavro::RelicItemDetailsViewController>(
        true, Unowned([relic](Tavro::RelicItemDetailsViewController& details) { details.Prepare(relic); }));
    journey.WaitFor("the cartridge's screen", [] { return bool(TheDetails()); });
    journey.RunSeconds(1);
}

void Play(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    Server& server = journey.GetServer();
    const std::string accountId = server.AccountIds().at(0);
    int64_t decoderId = 0;
    {
        auto account = server.GetAccount(accountId);
        PlayerInventory bag(server, *account);
        bag.AddRelic(ACartridge(server));
        decoderId = bag.AddUnlocker(ALastDecoding()).Id;
    }
    const auto inventory = Contexts::Root()->Resolve<Tavro::IInventory>();
    journey.WaitFor("the cartridge and its decoder to reach the bag",
                    [&] { return !inventory->RelicItems().empty() && !inventory->RelicUnlockerItems().empty(); });

    OpenTheCartridge(journey, inventory);
    journey.WaitForText("0.0 / 5.0 km");
    journey.Screenshot("cartridge");

    journey.Tap("Buttons/Use");
    // The first decoding offers the phone's step counting, over the list of decoders.
    journey.WaitForText("Walk to decode");
    journey.RunSeconds(0.5);
    journey.Screenshot("step-counting");
    journey.Tap("Next");
    journey.WaitForText("Count your steps");
    journey.Tap("Next");
    journey.Tap("Not right now");
    journey.WaitForText("Choose a decoder");
    journey.RunSeconds(0.5);
    // A second tap on the chosen decoder lets it go again, and the confirmation with it.
    journey.Tap("Cartridge decoder");
    journey.Tap("Cartridge decoder");
    journey.RunFrames(2);
    journey.Expect(!IsShown("Buttons/Confirm"), "no confirmation without a chosen decoder");
    journey.Tap("Cartridge decoder");
    journey.Screenshot("pairing");
    journey.Tap("Buttons/Confirm");
    journey.WaitForNoText("Choose a decoder");
    journey.WaitForText("Decoding. Keep walking");
    journey.RunSeconds(1);
    journey.Screenshot("decoding");
    journey.Expect(DecoderHoldsTheCartridgeClear(), "the decoding cartridge on its decoder's disc, clear of its posts");
    const auto decoding = TheFraming();
    journey.Expect(decoding.has_value(), "the decoding cartridge filmed on its screen");
    journey.Tap("Close");

    // Up the street and back, with the phone, until the pedometer has counted the distance; the client hears it
    // with the next look at the player's record.
    WalkBackAndForth(journey, REQUIRED_KM + 0.2);
    journey.Expect(WalkedKm(*server.GetAccount(accountId)) >= REQUIRED_KM, "the server to count the walk");
    const auto player = Contexts::Root()->Resolve<Tavro::IPlayerManager>();
    journey.SetPatience(PLAYER_POLL_SECONDS);
    journey.WaitQuietlyFor("the client to hear the walk", [&] { return player->TotalKmWalked() >= REQUIRED_KM; });
    journey.SetPatience(DEFAULT_PATIENCE_SECONDS);
    OpenTheCartridge(journey, inventory);
    journey.WaitForText("5.0 / 5.0 km");
    journey.RunSeconds(1.5);
    journey.Screenshot("decoded");
    journey.Expect(DecoderHoldsTheCartridgeClear(), "the decoded cartridge on its decoder's disc, clear of its posts");
    const auto decoded = TheFraming();
    journey.Expect(decoding && decoded && IsFramedAlike(*decoding, *decoded),
                   "the decoded cartridge, and the text under it, where they stood while it decoded");
    journey.Tap("Collect rewards");
    journey.Tap("Collect rewards");
    journey.WaitFor("the cartridge to be used", [&] { return inventory->RelicItems().empty(); });
    journey.Expect(server.Count(Protos::Method::USE_RELIC) == 1, "one decoding of the cartridge, however often tapped");
    {
        auto account = server.GetAccount(accountId);
        PlayerInventory bag(server, *account);
        journey.Expect(!bag.State().unlockers.TryGet(decoderId), "the spent decoder to be gone from the server");
    }
    journey.WaitFor("the spent decoder to leave the bag", [&] { return inventory->RelicUnlockerItems().empty(); });
    journey.Tap("Close");
}

const Script SCRIPT("Pairs an encrypted cartridge with a decoder, walks 5 km with the phone and collects what it held",
                    &Play);

} // namespace

} // namespace Sandbox
