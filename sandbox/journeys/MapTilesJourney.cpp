#include "core/api/plugin/PluginSingleton.h"
#include "engine/content/Content.h"
#include "engine/content/SceneLoading.h"
#include "engine/content/bundles/BundleArchive.h"
#include "engine/content/bundles/BundleRequest.h"
#include "engine/input/Screen.h"
#include "engine/scene/Scene.h"
#include "map/starterkit/WorldController.h"
#include "map/tiles/coordinates/Projections.h"
#include "map/tiles/kit/tiles/TileManager.h"
#include "map/tiles/pipeline/IMapViewManager.h"
#include "map/tiles/pipeline/ITileStreamService.h"
#include "map/tiles/pipeline/MapTile.h"
#include "platform/plugin/auth/IAuthManager.h"
#include "protocol/map/MapObject.h"
#include "sandbox/device/DeviceLocation.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/driver/Journey.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/UserAuthSource.h"
#include "sandbox/server/assets/BundleShelf.h"
#include "sandbox/server/features/map/MapTiles.h"

#include <set>

namespace Sandbox {

namespace {

using ::Client::StarterKit::WorldController;
using Corvane::SharedProtos::Map::ClientGameRegionMapObjectProto;
using Corvane::SharedProtos::Map::ClientMapObjectProto;
using Corvane::SharedProtos::Map::VertexProto;
using Veltrix::Platform::Maps::MapTile;
using Veltrix::Platform::Maps::Internal::MapType;
using VeltrixLabs::Tiles::Client::TileManager;
namespace WebMercator = Veltrix::Platform::Maps::Internal::WebMercator;

/// The kit's sample world stands beside the game's map in its bundle.
constexpr const char* MAP_SCENE_BUNDLE = "scenes/map-scene";
/// The map scope's light, which the game's lighting manager would bring.
constexpr const char* MAP_LIGHT = "core/Daylight";
constexpr const char* REGION_ID = "region-by-the-river";
constexpr double LOOK_SECONDS = 1;

/// Notes every tile the map module announces, in order.
class TileLog final : public Object {
public:
    void OnReady(const std::shared_ptr<MapTile>& tile) { announced.push_back(tile->Id()); }

    std::vector<uint64_t> announced;
};

std::set<uint64_t> BuiltTiles()
{
    std::set<uint64_t> built;
    const auto controllers = Scenes::FindComponents<WorldController>();
    if (const Ref<TileManager> manager = controllers.empty() ? nullptr : controllers.front()->GetTileManager()) {
        for (const auto& [id, object] : manager->Provider().AllTiles())
            built.insert(id);
    }
    return built;
}

/// Every tile that the view asks for is built.
bool IsTheViewFull()
{
    const std::set<uint64_t> built = BuiltTiles();
    return FirstLaunch::HoldsTheViewsTiles([&](uint64_t id) { return built.contains(id); });
}

/// In tiles, from the tile under the main view's centre. An index holds the level in its top six bits, and the row
/// and the column in two fields of 23 bits.
int RingOf(uint64_t id)
{
    constexpr uint64_t FIELD = (1u << 23) - 1;
    const auto zoom = int32_t(id >> 58);
    const auto view = Tavro::PluginSingleton::GetPlatformMapViewManager().GetView(0);
    const auto column = int64_t(WebMercator::FromLongitude(view.LongitudeDeg(), zoom));
    const auto row = int64_t(WebMercator::FromLatitude(view.LatitudeDeg(), zoom));
    return int(std::max(std::abs(int64_t(id & FIELD) - column), std::abs(int64_t((id >> 23) & FIELD) - row)));
}

void SignIn(Journey& journey)
{
    const Ref<Quarnix::IAuthManager> auth = Tavro::PluginSingleton::Get()->AuthManager();
    bool isAuthorized = false;
    const Object listening;
    auth->AuthEvents() +=
        {&listening, [&](Quarnix::AuthEvent event) { isAuthorized |= event == Quarnix::AuthEvent::Authorized; }};
    auth->StartSession(journey.GetServer().Url(), std::make_shared<UserAuthSource>("walker"));
    journey.WaitFor("the session", [&] { return isAuthorized; });
}

Ref<BundleArchive> OpenMapScene(Journey& journey)
{
    const std::string url = journey.GetServer().HttpsOrigin() + std::string(BundleShelf::PATH) + MAP_SCENE_BUNDLE;
    const BundleRequest request = BundleRequest::Send(url);
    journey.WaitFor("the map scene's bundle", [&] { return request.IsDone(); });
    journey.Expect(request.Result() == BundleResult::Success,
                   "the map scene's bundle to download: " + request.ErrorText());
    const Ref<BundleArchive> archive = request.Archive();
    // The sample world starts where its content says, in San Francisco: the journey starts it at the phone, in
    // whichever city the sandbox shows.
    const auto home = DeviceLocation::Home();
    archive->Load<TileManager>("TileManager")->defaultLocation = {home.Latitude, home.Longitude};

    const SceneOperation load = Scenes::LoadAsync("KitMap");
    journey.WaitFor("the map scene", [&] { return load.IsDone(); });
    journey.Expect(!load.HasFailed(), "the map scene to load");
    return archive;
}

void ExpectNearestFirst(Journey& journey, const std::vector<uint64_t>& announced)
{
    journey.Expect(announced.size() >= FirstLaunch::TilesTheViewsAskFor().size(), "the whole view to be announced");
    const size_t third = announced.size() / 3;
    double early = 0;
    double late = 0;
    for (size_t i = 0; i < third; ++i) {
        early += RingOf(announced[i]);
        late += RingOf(announced[announced.size() - 1 - i]);
    }
    std::string rings;
    for (const uint64_t id : announced)
        rings += std::to_string(RingOf(id));
    journey.Expect(early < late, "the tiles near the centre to come before those at the edge: " + rings);
    // Tiles are asked for nearest first, but several are fetched at once, so on a busy machine one slow fetch can let
    // a few of the next ring come before the centre: it only has to come among the first third.
    const auto centre = std::ranges::find_if(announced, [](uint64_t id) { return RingOf(id) == 0; });
    journey.Expect(centre - announced.begin() < std::ssize(announced) / 3,
                   "the centre tile to be among the first third: " + rings);
}

/// Drags the ground down the screen, which moves the camera back and the view with it; or, with `back`, up again.
/// One drag goes some hundreds of metres: the camera sees far ahead, and a longer walk would see past the survey.
void Drag(Journey& journey, bool back = false)
{
    const Vector2 size = Screen::Size();
    const Vector2 near{size.x / 2, size.y * 0.3f};
    const Vector2 far{size.x * 0.6f, size.y * 0.7f};
    journey.DragAt(back ? far : near, back ? near : far, 0.5);
}

void Look(Journey& journey, std::string_view screenshot)
{
    journey.WaitFor("the view to fill", &IsTheViewFull);
    journey.RunSeconds(LOOK_SECONDS);
    journey.Screenshot(screenshot);
}

/// A drag north brings the tiles ahead, and takes those behind away.
void WalkTheMap(Journey& journey, std::string_view screenshot)
{
    const std::set<uint64_t> before = BuiltTiles();
    Drag(journey, true);
    journey.WaitFor("new tiles ahead and old ones gone", [&] {
        const std::set<uint64_t> now = BuiltTiles();
        const auto isNew = [&](uint64_t id) { return !before.contains(id); };
        const auto isGone = [&](uint64_t id) { return !now.contains(id); };
        return std::ranges::any_of(now, isNew) && std::ranges::any_of(before, isGone);
    });
    Look(journey, screenshot);
}

void MarkARegion(Journey& journey)
{
    ClientMapObjectProto region{.Id = REGION_ID,
                                .Center = VertexProto{.LatDegrees = DeviceLocation::Home().Latitude + 0.0006,
                                                      .LngDegrees = DeviceLocation::Home().Longitude + 0.0004}};
    region.SetGameRegion(ClientGameRegionMapObjectProto());
    journey.GetServer().SetEntity(REGION_ID, region);
    journey.WaitFor("the region's marker", [] {
        const auto controllers = Scenes::FindComponents<WorldController>();
        return !controllers.empty() && controllers.front()->PoiEntities().contains(REGION_ID);
    });
    journey.WaitForLog("SET_ENTITY_KEYS: SUCCESS");
    journey.WaitForLog("Key: Hello, Value: World");
}

void Play(Journey& journey)
{
    journey.GetDevice();
    ServeTown(journey.GetServer(), MapType::OSM);
    SignIn(journey);

    TileLog log;
    Tavro::PluginSingleton::GetPlatformTileStreamService().AddMapTileDataReady({&log, &TileLog::OnReady});
    const Ref<BundleArchive> mapScene = OpenMapScene(journey);
    // Without the game nothing lights the map, so the journey brings the game's light for it.
    Instantiate(Content::Load<SceneObject>(MAP_LIGHT));
    journey.WaitFor("the town around the phone", &IsTheViewFull);
    ExpectNearestFirst(journey, log.announced);
    MarkARegion(journey);
    journey.RunSeconds(LOOK_SECONDS);
    journey.Screenshot("town");

    WalkTheMap(journey, "walked");
    // The same town through each provider: new settings drop the tiles, and the next move fetches them anew. Both
    // bundle providers keep their tiles in one cache, by coordinate and epoch, so a new format takes a new epoch.
    int32_t epoch = 1;
    // The test tiles end south of the town, where bare land begins: the walk goes north, the first provider's move
    // comes back, and the second's goes north again.
    bool back = false;
    for (const auto& [type, name] : {std::pair{MapType::GMM_BUNDLE, "bundles"}, {MapType::VELTRIX_BUNDLE, "v2"}}) {
        ServeTown(journey.GetServer(), type, ++epoch);
        journey.WaitFor("the old provider's tiles to go", [] { return BuiltTiles().empty(); });
        Drag(journey, std::exchange(back, !back));
        Look(journey, name);
    }
}

const Script SCRIPT("Shows the town around the phone as map tiles, and walks it by dragging", &Play);

} // namespace

} // namespace Sandbox
