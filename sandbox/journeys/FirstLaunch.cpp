#include "sandbox/journeys/FirstLaunch.h"

#include "account/safety/SafetyReminderManager.h"
#include "account/safety/SafetyReminderViewController.h"
#include "characters/buddy/BuddyBot.h"
#include "core/api/plugin/PluginSingleton.h"
#include "core/api/scenes/ISceneStateManager.h"
#include "core/api/state/IGameStateManager.h"
#include "di/Container.h"
#include "di/Context.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Light.h"
#include "engine/math/Math.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "flows/ftue/FTUEManager.h"
#include "flows/ftue/map/IntroAnimationHandlers.h"
#include "map/avatar/MapAvatarController.h"
#include "map/avatar/MapAvatarFollower.h"
#include "map/meshes/MapTile.h"
#include "map/meshes/MapTileManager.h"
#include "map/meshes/StructureBuilder.h"
#include "map/scene/MapInstaller.h"
#include "map/screen/MapViewController.h"
#include "map/tiles/decode/MapTileFeature.h"
#include "map/tiles/pipeline/ITileStreamService.h"
#include "map/tiles/pipeline/MapContext.h"
#include "map/tiles/pipeline/MapTile.h"
#include "robots/models/CharacterModel.h"
#include "sandbox/journeys/driver/Sight.h"
#include "ui/boot/HologramOutro.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace Sandbox::FirstLaunch {

namespace {

constexpr int MOST_TIP_PAGES = 10;
/// A tip comes up a moment after the screen that it explains.
constexpr double TIP_SECONDS = 3;
constexpr double LOOK_SECONDS = 0.1;

/// A new player meets each tip once, over whatever screen is up: the journey reads it and confirms it.
void ConfirmTheTips(Journey& journey)
{
    journey.WhenInTheWay(
        "a tip", [] { return Sight::TapPoint(TIP_CONFIRM).has_value(); },
        [](Journey& self) {
            self.Screenshot("tip");
            self.Tap(TIP_CONFIRM);
            self.WaitFor("the tip to close", [] { return !Sight::TapPoint(TIP_CONFIRM); });
        });
    // A tip of several pages is read to its last one, which has the confirmation.
    journey.WhenInTheWay(
        "a tip of pages",
        [] { return Sight::TapPoint(PAGED_TIP_NEXT).has_value() || Sight::TapPoint(PAGED_TIP_CONFIRM).has_value(); },
        [](Journey& self) {
            self.Screenshot("tip");
            for (int page = 0; !Sight::TapPoint(PAGED_TIP_CONFIRM) && page < MOST_TIP_PAGES; ++page) {
                self.Tap(PAGED_TIP_NEXT);
                self.RunSeconds(0.3);
            }
            self.Tap(PAGED_TIP_CONFIRM);
            self.WaitFor("the tip to close", [] { return !Sight::TapPoint(PAGED_TIP_CONFIRM); });
        });
}

constexpr int MOST_DRAGS = 30;
/// The loading screen's readout while the first bundles come in.
constexpr const char* DOWNLOAD_BAR = "Preparing";
/// The title over the splash and the loading screen.
constexpr const char* LOADING_TITLE = "CORVANE";
/// Screens fade in and out for this long.
constexpr double FADE_SECONDS = 0.6;
constexpr double DRAG_SECONDS = 0.8;
/// After the first.
constexpr int QUICK_TAPS = 2;
/// Up the list, by less than its height, so that no year is passed unseen.
constexpr float DRAG_PIXELS = 180;

void Picture(Journey& journey, bool takesScreenshots, std::string_view name)
{
    if (!takesScreenshots)
        return;
    journey.RunSeconds(FADE_SECONDS);
    journey.Screenshot(name);
}

/// The back key leaves a screen that must be answered, and the game waits for the answer.
void BackStaysOn(Journey& journey, std::string_view text)
{
    journey.Back();
    journey.RunSeconds(FADE_SECONDS);
    journey.Expect(Sight::ShowsText(text) && !IsOnTheMap(), fmt::format("the back key to leave '{}'", text));
}

/// A player in a hurry taps Accept three times: the privacy policy that comes up meanwhile takes none of them.
void AcceptWithQuickTaps(Journey& journey)
{
    const std::optional<Rect> accept = Sight::Bounds(ACCEPT);
    journey.Expect(accept.has_value(), "an Accept button on the terms");
    journey.Tap(ACCEPT);
    for (int tap = 0; tap < QUICK_TAPS; ++tap)
        journey.TapAt(accept->Center());
    journey.WaitForText(PRIVACY);
    journey.RunSeconds(FADE_SECONDS);
    journey.Expect(Sight::ShowsText(PRIVACY), "the privacy policy to wait for a tap of its own");
}

/// The loading screen's hologram has grown to its full size and not begun to shrink. The still-screen wait before a
/// picture sees a 3-D view's frame but not its model, so it would take one that grows or shrinks for one at rest.
bool IsTheHologramGrown()
{
    const auto holograms = Scenes::FindComponents<Tavro::HologramOutro>();
    if (holograms.empty())
        return false;
    const Ref<Animator> animator = holograms.front()->GetComponent<Animator>();
    const AnimatorStateInfo state = animator ? animator->CurrentState() : AnimatorStateInfo{};
    return state.name == "Spawn" && state.normalizedTime >= 1;
}

/// Waits a moment for a tip with that text; gives whether it came.
bool AwaitTheTip(Journey& journey, std::string_view text)
{
    const auto isShown = [&] { return Sight::ShowsText(text) && Sight::TapPoint(TIP_CONFIRM).has_value(); };
    for (double waited = 0; waited < TIP_SECONDS && !isShown(); waited += LOOK_SECONDS)
        journey.RunSeconds(LOOK_SECONDS);
    return isShown();
}

} // namespace

bool ConfirmTheTipIfItComes(Journey& journey, std::string_view text)
{
    if (!AwaitTheTip(journey, text))
        return false;
    journey.Tap(TIP_CONFIRM);
    journey.WaitFor("the tip to close", [] { return !Sight::TapPoint(TIP_CONFIRM); });
    return true;
}

void ReadTheTipIfItComes(Journey& journey, std::string_view text)
{
    if (AwaitTheTip(journey, text))
        journey.ClearTheWay();
}

void ChooseBirthYear(Journey& journey, std::string_view year)
{
    journey.Tap("Date/Year");
    for (int drag = 0; drag < MOST_DRAGS && !Sight::TapPoint(year); ++drag) {
        const auto list = Sight::Bounds("Year/List");
        journey.Expect(list.has_value(), "the list of years to be open");
        journey.DragAt(list->Center(), list->Center() + Vector2{0, DRAG_PIXELS}, DRAG_SECONDS);
    }
    journey.Tap(year);
}

bool IsOnTheMap()
{
    const Ref<Container> root = Contexts::Root();
    const auto states = root ? root->TryResolve<Tavro::IGameStateManager>() : nullptr;
    return states && states->CurrentState() == Tavro::GameState::Map;
}

void WaitForTheMap(Journey& journey)
{
    journey.WaitFor("the map's state", &IsOnTheMap);
}

Ref<Container> TheMapsContext()
{
    const Ref<Tavro::MapInstaller> installer = Scenes::FindComponent<Tavro::MapInstaller>();
    return installer ? Contexts::Of(installer->GetSceneObject()) : nullptr;
}

Ref<Tavro::MapTileManager> TheMapsTileManager()
{
    const Ref<Container> context = TheMapsContext();
    return context ? context->TryResolve<Tavro::MapTileManager>() : nullptr;
}

std::vector<uint64_t> TilesTheViewsAskFor()
{
    std::vector<uint64_t> wanted;
    if (auto* const context = Veltrix::Platform::Maps::Internal::MapContext::Instance()) {
        for (const auto& [index, tile] : context->TileManager().WantedTiles())
            wanted.push_back(index);
    }
    return wanted;
}

bool HoldsTheViewsTiles(const std::function<bool(uint64_t)>& holds)
{
    const std::vector<uint64_t> wanted = TilesTheViewsAskFor();
    return !wanted.empty() && std::ranges::all_of(wanted, holds);
}

bool IsTheTownDrawn()
{
    const auto manager = TheMapsTileManager();
    return manager && manager->QueuedTileCount() == 0
           && HoldsTheViewsTiles([&](uint64_t id) { return manager->IsTileActive(id); });
}

/// Each sun adds its light to the others: two wash the map out to white.
size_t SunsOverTheMap()
{
    return std::ranges::count_if(Scenes::FindComponents<Light>(), [](const Ref<Light>& light) {
        return light->kind == LightKind::Directional && light->IsEnabled();
    });
}

void WaitForTheTown(Journey& journey)
{
    WatchTheBuddyInTheOpen(journey);
    journey.WaitFor("the town on the map", &IsTheTownDrawn);
    journey.Expect(SunsOverTheMap() == 1, "one sun over the map, not " + std::to_string(SunsOverTheMap()));
    // The loading screen gives way to the map once the map has resolved.
    journey.WaitForNoText(LOADING_TITLE);
}

void WaitForTheAvatarToStand(Journey& journey)
{
    journey.WaitFor("the avatar standing on the map", [] {
        const Ref<Tavro::MapAvatarController> avatar = Scenes::FindComponent<Tavro::MapAvatarController>();
        const Ref<Animator> rig = avatar ? avatar->GetComponentInChildren<Animator>() : nullptr;
        return rig && rig->CurrentState().name == "Standing";
    });
}

void WaitForTheBuddyBesideTheAvatar(Journey& journey)
{
    // Near enough to stand in one picture with the avatar, at the map's close view, at rest by its follower's own
    // state (the rig reads "Idle" already while the buddy still creeps toward its target), and on its feet: not
    // folded into its car, which the idle buddy sometimes does for a while.
    constexpr float BESIDE = 20;
    std::optional<Vector3> last;
    journey.WaitFor("the buddy at rest and upright beside the avatar", [&last] {
        const Ref<Tavro::BuddyBot> buddy = Scenes::FindComponent<Tavro::BuddyBot>();
        const Ref<Tavro::MapAvatarController> avatar = Scenes::FindComponent<Tavro::MapAvatarController>();
        const Ref<Tavro::MapAvatarFollower> follower = Scenes::FindComponent<Tavro::MapAvatarFollower>();
        if (!buddy || !buddy->GetCharacterModel() || !avatar || !follower)
            return false;
        const Vector3 at = buddy->GetTransform().Position();
        const bool still = last && Distance(*last, at) < 0.001f;
        last = at;
        const Ref<Animator>& rig = buddy->GetCharacterModel()->Animator();
        const bool resting = follower->CurrentState() == Tavro::MapFollowerState::Idle;
        const bool standing = rig && rig->CurrentState().name == "Idle" && !rig->GetBool("Transformed");
        const bool upright = (buddy->GetTransform().Rotation() * Vector3::Up()).y > 0.99f;
        return still && resting && standing && upright && Distance(at, avatar->AvatarPosition()) < BESIDE;
    });
    ExpectTheBuddyInTheOpen(journey);
}

void ExpectTheBuddyInTheOpen(Journey& journey)
{
    using Follower = Tavro::MapAvatarFollower;
    const Ref<Tavro::BuddyBot> buddy = Scenes::FindComponent<Tavro::BuddyBot>();
    journey.Expect(buddy != nullptr, "the buddy on the map");
    const Vector3 at = buddy->GetTransform().Position();
    journey.Expect(!StandsOnABuilding(at),
                   fmt::format("the buddy at ({:.1f}, {:.1f}) on open ground, not inside a building", at.x, at.z));
    // Its body too, all round its middle: a buddy that rests against a wall stands half inside the building.
    for (int k = 0; k < Follower::c_bodyDirections; ++k) {
        const float angle = 2 * Math::PI * static_cast<float>(k) / Follower::c_bodyDirections;
        const Vector3 edge = at + Vector3{std::cos(angle), 0, std::sin(angle)} * Follower::c_bodyClearance;
        journey.Expect(!StandsOnABuilding(edge),
                       fmt::format("the buddy at ({:.1f}, {:.1f}) clear of the buildings, its edge at ({:.1f}, {:.1f}) "
                                   "not inside one",
                                   at.x, at.z, edge.x, edge.z));
    }
}

void WatchTheBuddyInTheOpen(Journey& journey)
{
    // A tile's buildings count here once its data has come, a few frames before its walls stand for the buddy, who
    // then leaves one that came in under it.
    constexpr int FRAMES_TO_MEET_A_NEW_BUILDING = 3;
    // A buddy that stands still is looked at again twice a second, for the buildings that come in under it.
    constexpr int FRAMES_BETWEEN_LOOKS_AT_A_STILL_BUDDY = 30;
    struct Watch {
        Ref<Tavro::BuddyBot> buddy;
        std::optional<Vector3> lastLook;
        int framesSinceLook = 0;
        bool isInside = false;
        int framesInside = 0;
    };
    auto watch = std::make_shared<Watch>();
    journey.WatchEveryFrame("the buddy in the open", [watch]() -> std::optional<std::string> {
        if (!IsTheMapActive()) {
            *watch = {};
            return std::nullopt;
        }
        if (!watch->buddy)
            watch->buddy = Scenes::FindComponent<Tavro::BuddyBot>();
        if (!watch->buddy)
            return std::nullopt;
        const Vector3 at = watch->buddy->GetTransform().Position();
        if (watch->lastLook != at || ++watch->framesSinceLook >= FRAMES_BETWEEN_LOOKS_AT_A_STILL_BUDDY) {
            watch->isInside = StandsOnABuilding(at);
            watch->lastLook = at;
            watch->framesSinceLook = 0;
        }
        watch->framesInside = watch->isInside ? watch->framesInside + 1 : 0;
        if (watch->framesInside <= FRAMES_TO_MEET_A_NEW_BUILDING)
            return std::nullopt;
        return fmt::format("the buddy at ({:.1f}, {:.1f}) inside a building for {} frames", at.x, at.z,
                           watch->framesInside);
    });
}

bool AreBuildingsShown()
{
    namespace Feature = Veltrix::Platform::Maps::Feature;
    for (const auto& [id, tile] : Tavro::PluginSingleton::GetPlatformTileStreamService().ActiveTiles()) {
        auto buildings =
            tile->GetTileData<Feature::BuildingFeature>(Feature::FeatureKind::ANY, Feature::MapLayer::BUILDINGS);
        if (buildings.begin() != buildings.end())
            return true;
    }
    return false;
}

namespace {

/// Whether p lies in the triangle abc, all in a tile's space, x and z. A triangle with no area holds no point.
bool IsInTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c)
{
    const auto side = [](Vector2 from, Vector2 to, Vector2 q) {
        return (to.x - from.x) * (q.y - from.y) - (to.y - from.y) * (q.x - from.x);
    };
    const float ab = side(a, b, p), bc = side(b, c, p), ca = side(c, a, p);
    return side(a, b, c) != 0 && ((ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0));
}

} // namespace

bool StandsOnABuilding(Vector3 world)
{
    namespace Feature = Veltrix::Platform::Maps::Feature;
    const Ref<Tavro::MapTileManager> tiles = TheMapsTileManager();
    if (!tiles)
        return false;
    for (const auto& [id, tile] : tiles->ActiveTiles()) {
        if (!tile || !tile->TileData())
            continue;
        // A tile's buildings lie on it, from 0 to 1, but for those that its edge cuts: the point is looked for on the
        // tiles about it alone.
        constexpr float BEYOND_THE_EDGE = 0.1f;
        const Transform& space = tile->GetTransform();
        const Vector3 local = space.InverseTransformPoint(world);
        const Vector2 at{local.x, local.z};
        if (std::min(at.x, at.y) < -BEYOND_THE_EDGE || std::max(at.x, at.y) > 1 + BEYOND_THE_EDGE)
            continue;
        for (const Feature::BuildingFeature& building : tile->TileData()->GetTileData<Feature::BuildingFeature>(
                 Feature::FeatureKind::ANY, Feature::MapLayer::BUILDINGS)) {
            if (!Tavro::StructureBuilder::IsWellFormed(building))
                continue;
            const auto flat = [&](int32_t index) {
                const Vector3 point = building.Points[size_t(index)];
                return Vector2{point.x, point.z};
            };
            for (size_t i = 0; i + 2 < building.Indices.size(); i += 3) {
                if (IsInTriangle(at, flat(building.Indices[i]), flat(building.Indices[i + 1]),
                                 flat(building.Indices[i + 2])))
                    return true;
            }
        }
    }
    return false;
}

bool IsTheMapActive()
{
    const Ref<Container> root = Contexts::Root();
    const auto states = root ? root->TryResolve<Tavro::ISceneStateManager>() : nullptr;
    return states && states->GetSceneState(Tavro::SceneID::Map) == Tavro::SceneState::Active;
}

void WaitForTheAvatarsEntrance(Journey& journey, std::string_view state)
{
    journey.WaitFor(fmt::format("the avatar's entrance '{}'", state), [state] {
        return std::ranges::any_of(Scenes::FindComponents<Tavro::AvatarIntroHandler>(), [&](const auto& handler) {
            const Ref<Animator> animator = handler->template GetComponentInChildren<Animator>();
            return animator && animator->CurrentState().name == state;
        });
    });
}

namespace {

/// The reminder comes up at every run's first map; a journey pictures it once, on its first launch.
void AcknowledgeTheReminder(Journey& journey, bool picturesIt)
{
    const auto pictured = std::make_shared<bool>(!picturesIt);
    const auto acknowledge = [pictured](Journey& self) {
        if (!*pictured) {
            self.RunSeconds(FADE_SECONDS);
            self.Screenshot("safety-reminder");
            *pictured = true;
        }
        self.Tap(SAFETY_ACKNOWLEDGE);
        self.WaitFor("the safety reminder to close", [] {
            return std::ranges::none_of(
                Scenes::FindComponents<Tavro::SafetyReminderViewController>(),
                [](const auto& screen) { return screen->GetSceneObject().IsActiveInHierarchy(); });
        });
    };
    journey.WhenInTheWay(
        "the safety reminder", [] { return Sight::TapPoint(SAFETY_ACKNOWLEDGE).has_value(); }, acknowledge);
    journey.WaitFor("the map's intro to end", &IsTheMapActive);
    const Ref<Container> root = Contexts::Root();
    const auto reminder = root ? root->TryResolve<Tavro::SafetyReminderManager>() : nullptr;
    const auto tutorials = root ? root->TryResolve<Tavro::FTUEManager>() : nullptr;
    if (reminder && !reminder->HasAcknowledgedSafetyReminder() && !(tutorials && tutorials->FTUEIsActive()))
        acknowledge(journey);
}

void PlayOn(Journey& journey, bool takesScreenshots, bool picturesTheReminder);

} // namespace

void AcknowledgeTheSafetyReminder(Journey& journey)
{
    AcknowledgeTheReminder(journey, false);
}

void WaitForTheMapsScreen(Journey& journey)
{
    WaitForTheMap(journey);
    WaitForTheTown(journey);
    AcknowledgeTheSafetyReminder(journey);
    journey.WaitFor("the map's screen", [] {
        const auto screens = Scenes::FindComponents<Tavro::MapViewController>();
        return !screens.empty() && screens.front()->GetSceneObject().IsActiveInHierarchy()
               && !screens.front()->IsFading();
    });
}

void LaunchToTheAgeGate(Journey& journey, bool takesScreenshots)
{
    journey.Launch();
    journey.WaitForText(LOADING_TITLE);
    Picture(journey, takesScreenshots, "splash");
    journey.WaitForText(AGE_GATE);
}

void PlayToTheMap(Journey& journey, bool takesScreenshots)
{
    LaunchToTheAgeGate(journey, takesScreenshots);
    PlayOnFromTheAgeGate(journey, takesScreenshots);
}

void PlayToTheMapUnseen(Journey& journey)
{
    LaunchToTheAgeGate(journey, false);
    PlayOn(journey, false, false);
}

void PlayOnFromTheAgeGate(Journey& journey, bool takesScreenshots)
{
    PlayOn(journey, takesScreenshots, true);
}

namespace {

void PlayOn(Journey& journey, bool takesScreenshots, bool picturesTheReminder)
{
    ConfirmTheTips(journey);
    BackStaysOn(journey, AGE_GATE);
    ChooseBirthYear(journey, "1990");
    Picture(journey, takesScreenshots, "age-gate");
    journey.Tap("Continue");

    journey.Tap(ENLIST);
    BackStaysOn(journey, SIGN_IN);
    Picture(journey, takesScreenshots, "sign-in");
    journey.Tap(SIGN_IN);
    journey.WaitForText("Welcome");
    Picture(journey, takesScreenshots, "welcome");
    journey.WaitForText(DOWNLOAD_BAR);
    // At once, while the bar moves: a still screen would come only with the terms.
    if (takesScreenshots)
        journey.ScreenshotInMotion("download-bar");

    journey.WaitForText(TERMS);
    Picture(journey, takesScreenshots, "terms");
    BackStaysOn(journey, TERMS);
    AcceptWithQuickTaps(journey);
    journey.WaitForText(PRIVACY);
    Picture(journey, takesScreenshots, "privacy-policy");
    journey.Tap(ACCEPT);

    journey.WaitForText(LOCATION);
    Picture(journey, takesScreenshots, "location");
    journey.Tap(CONFIRM);
    WaitForTheMap(journey);
    if (takesScreenshots) {
        journey.WaitFor("the hologram grown", &IsTheHologramGrown);
        journey.Screenshot("hologram");
        journey.Expect(IsTheHologramGrown(), "the hologram to stand at its full size in its picture");
    }
    WaitForTheTown(journey);
    if (takesScreenshots) {
        WaitForTheAvatarsEntrance(journey, "DroppingIn");
        journey.Screenshot("map-intro");
    }
    AcknowledgeTheReminder(journey, picturesTheReminder);
    Picture(journey, takesScreenshots, "map");
}

} // namespace

} // namespace Sandbox::FirstLaunch
