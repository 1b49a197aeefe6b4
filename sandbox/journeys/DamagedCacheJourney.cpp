#include "combat/precombat/PreCombatViewController.h"
#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "engine/scene/Scene.h"
#include "sandbox/journeys/Combat.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/driver/Sight.h"
#include "sandbox/server/Server.h"

namespace Sandbox {

namespace {

constexpr const char* DEAD_ORIGIN = "https://127.0.0.1:1";
constexpr const char* DOWNLOAD_FAILED = "The game's content could not be downloaded";
constexpr const char* FIGHT_SCENE = "combat-scene";
/// The download states try again after pauses that grow to two minutes.
constexpr double RECOVERY_SECONDS = 200;

/// Spoils the bundles that the phone holds, or those whose path has that text.
void DamageBundles(Journey& journey, std::string_view only = {})
{
    for (const Files::Path& file : Files::ListRecursively(journey.DataFolder())) {
        if (file.extension() == ".bundle" && file.string().find(only) != std::string::npos)
            Files::WriteText(file, "damaged");
    }
}

/// Spoils every bundle that the phone holds, and points the records kept with them at a server that has gone.
void DamageTheCache(Journey& journey)
{
    DamageBundles(journey);
    const Files::Path records = journey.DataFolder() / "files" / "AssetBundleCaches.json";
    Files::WriteText(records, Text::Replace(Files::ReadText(records), journey.GetServer().HttpsOrigin(), DEAD_ORIGIN));
}

void Play(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    Server& server = journey.GetServer();
    journey.Quit();

    // The damaged bundles are fetched again from where the server has them now.
    DamageTheCache(journey);
    journey.Launch();
    FirstLaunch::WaitForTheMap(journey);
    FirstLaunch::WaitForTheTown(journey);
    // The avatar beams in on a restart; the picture is of the map it arrives on, not of the beam.
    FirstLaunch::WaitForTheAvatarToStand(journey);
    journey.Screenshot("map-again");
    journey.Quit();

    // When the server cannot give them either, the player is told so.
    DamageTheCache(journey);
    server.Inject("/bundles/android/scenes/", Fault::Refuse());
    journey.Log().AllowError("Failed to get the bundle");
    journey.Launch();
    journey.WaitForText(DOWNLOAD_FAILED);
    journey.Screenshot("told");

    // Once the server has them again, the start goes on by itself.
    server.ClearFaults();
    journey.SetPatience(RECOVERY_SECONDS);
    FirstLaunch::WaitForTheMap(journey);

    // A bundle opened only later, the fight's scene, that is spoilt and cannot be had again: the player is told, and
    // the pre-combat screen can be left.
    FirstLaunch::WaitForTheMapsScreen(journey);
    Combat::OpenPreCombat(journey);
    DamageBundles(journey, FIGHT_SCENE);
    server.Inject(fmt::format("/bundles/android/scenes/{}", FIGHT_SCENE), Fault::Refuse());
    journey.Tap("Fight");
    journey.WaitForText(DOWNLOAD_FAILED);
    journey.Screenshot("fight-told");
    journey.Tap("Close");
    journey.WaitFor("the pre-combat screen to close",
                    [] { return !Scenes::FindComponent<Tavro::PreCombatViewController>(); });
}

const Script SCRIPT("A returning player whose cached bundles are damaged and whose stored addresses are dead, and a "
                    "fight whose scene is damaged once on the map",
                    &Play);

} // namespace

} // namespace Sandbox
