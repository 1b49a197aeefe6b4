/*
 * Moves the player by two debug means, a virtual stick and a jump to a named place, and checks the
 * position through the location provider that Where reads. The steps build on each other: the
 * stick is switched on before it is dragged, and the jump comes before the restart, which must
 * find the player at the same coordinates. The jump also brings up a speed warning, which
 * SayPassenger answers before the region's name is awaited.
 */
#include "account/settings/SettingsViewController.h"
#include "core/api/location/ILocationProvider.h"
#include "core/api/util/GeoMath.h"
#include "debug/location/VirtualJoystick.h"
#include "di/Context.h"
#include "engine/content/Content.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "map/avatar/MapAvatarController.h"
#include "map/avatar/MapAvatarFollower.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/driver/Sight.h"
#include "ui/screens/UIWindow.h"

namespace Sandbox {

namespace {

using Tavro::LatLng;

constexpr const char* DEBUG_SETTINGS = "account/settings/DebugSettings";
constexpr const char* SETTINGS_CLOSE = "SettingsViewController (Clone)/View/SafeArea/Close";
constexpr double ALAMO_SQUARE_LATITUDE = 37.7764;
constexpr double ALAMO_SQUARE_LONGITUDE = -122.4346;
constexpr const char* SPEED_WARNING = "You are moving too fast";
/// The region that the server draws around the square.
constexpr const char* ALAMO_SQUARE_REGION = "Signal Post Market";

// Resolves the provider anew on each call, so no pointer to it is held across the restart. The
// result is empty while the provider has no location.
std::optional<LatLng> Where()
{
    return Contexts::Root()->Resolve<Tavro::ILocationProvider>()->Location();
}

/// The server hears the jump as a ride: the player says so, and the map fills again.
void SayPassenger(Journey& journey)
{
    // Looks once and does not wait, so a missing warning is no failure. A caller that must see the
    // warning waits for it first, as Play does after the jump.
    if (!Sight::ShowsText(SPEED_WARNING))
        return;
    journey.Tap("I'm a passenger");
    journey.WaitForNoText(SPEED_WARNING);
}

bool IsAtAlamoSquare()
{
    const std::optional<LatLng> here = Where();
    // A millionth of a degree is about 11 cm of latitude, so a place merely near the square does
    // not pass, while tiny rounding differences do. Having no location counts as not being there,
    // which keeps a wait going.
    return here && std::abs(here->Latitude - ALAMO_SQUARE_LATITUDE) < 1e-6
           && std::abs(here->Longitude - ALAMO_SQUARE_LONGITUDE) < 1e-6;
}

/// The buddy walks after a jump shorter than its snap distance: it is settled once it idles in the avatar's range.
bool IsTheBuddyBesideTheAvatar()
{
    const Ref<Tavro::MapAvatarFollower> buddy = Scenes::FindComponent<Tavro::MapAvatarFollower>();
    const Ref<Tavro::MapAvatarController> avatar = Scenes::FindComponent<Tavro::MapAvatarController>();
    // With the buddy, the avatar or its range collider absent, the answer is false, so a wait
    // keeps polling instead of dereferencing null.
    if (!buddy || !avatar || !avatar->FollowerRangeCollider())
        return false;
    return buddy->CurrentState() == Tavro::MapFollowerState::Idle
           && avatar->FollowerRangeCollider()->WorldBounds().Contains(buddy->GetTransform().Position());
}

void OpenTheDevelopersSettings()
{
    Contexts::Root()->Resolve<Tavro::UIWindow>()->Present(Content::Load<Tavro::SettingsViewController>(DEBUG_SETTINGS));
}

void Play(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheMapsScreen(journey);

    // The stick, after the warning about the game's pacing.
    OpenTheDevelopersSettings();
    journey.Tap("Virtual Joystick Disabled");
    journey.WaitForText("Are you sure?");
    journey.Screenshot("joystick-warning");
    journey.Tap("DangerousConfirm");
    journey.WaitForText("Virtual Joystick Enabled");
    journey.Tap(SETTINGS_CLOSE);
    journey.WaitFor("the stick on the map", [] { return bool(Scenes::FindComponent<Tavro::VirtualJoystickView>()); });
    journey.RunSeconds(0.5);
    // value() throws std::bad_optional_access without a location, so one must be known by now.
    const LatLng start = Where().value();
    journey.Screenshot("joystick-on");

    // A push of the stick walks the player.
    journey.Drag("DebugJoystick/View/SafeArea/Joystick", {0, 60}, 2.0);
    journey.RunSeconds(0.5);
    const LatLng walked = Where().value();
    const double metres = Tavro::GeoMath::GetDistance(start, walked).Meters();
    journey.Expect(metres > 5, fmt::format("the stick walked the player, {:.1f} m", metres));
    journey.Screenshot("walked");

    // A jump to a named place.
    OpenTheDevelopersSettings();
    journey.Tap("Teleport");
    journey.WaitForText("Alamo Square");
    journey.RunSeconds(0.5);
    journey.Screenshot("places");
    journey.Tap("Alamo Square");
    journey.RunSeconds(0.5); // The list brings the place to its middle.
    journey.Screenshot("alamo-square-chosen");
    journey.Tap("Teleport here");
    // The position is polled with the teleport screen still open, and that screen is closed only
    // once the jump has landed.
    journey.WaitFor("the player at Alamo Square", &IsAtAlamoSquare);
    journey.Tap("TeleportViewController (Clone)/View/SafeArea/Close");
    FirstLaunch::WaitForTheMapsScreen(journey);
    journey.WaitForText(SPEED_WARNING);
    SayPassenger(journey);
    journey.WaitForText(ALAMO_SQUARE_REGION);
    journey.WaitFor("the buddy to walk up to the avatar", &IsTheBuddyBesideTheAvatar);
    journey.RunSeconds(1);
    journey.Screenshot("at-alamo-square");
    journey.Expect(Sight::LinesOf(ALAMO_SQUARE_REGION) == 1, "the region's name on one line");

    // The place is remembered, and the stick with it.
    journey.Restart();
    journey.WaitFor("the map again", [] { return FirstLaunch::IsOnTheMap(); });
    journey.WaitFor("the player back at Alamo Square", &IsAtAlamoSquare);
    FirstLaunch::WaitForTheMapsScreen(journey);
    journey.RunSeconds(1);
    // Unlike after the jump, the warning is not required here: the second run above gives it time
    // to appear, and it is answered only if it does.
    SayPassenger(journey);
    journey.WaitForText(ALAMO_SQUARE_REGION);
    journey.RunSeconds(1);
    journey.Screenshot("after-the-restart");
}

const Script SCRIPT("Walks the player with the developers' stick, teleports to a named place, which the server hears "
                    "too and draws the region there, and finds the player there again after a restart",
                    &Play);

} // namespace

} // namespace Sandbox
