#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/driver/Sight.h"
#include "sandbox/server/Server.h"

#include "engine/base/Files.h"

#include <filesystem>

namespace Sandbox {

namespace {

constexpr uint64_t RUNS = 4;
/// How long a launch plays on before it counts as stuck.
constexpr double PLAY_SECONDS = 90;
constexpr double STEP_SECONDS = 0.5;
constexpr const char* RETRY = "Retry";

/// Answers whatever the road asks, the way a player would, until the map or the time is up.
bool PlayOn(Journey& journey, double seconds)
{
    using namespace FirstLaunch;
    for (double played = 0; played < seconds; played += STEP_SECONDS) {
        if (IsOnTheMap())
            return true;
        if (Sight::ShowsText(AGE_GATE) && Sight::TapPoint("Date/Year")) {
            ChooseBirthYear(journey, "1990");
            journey.Tap("Continue");
        }
        for (const char* button : {RETRY, ENLIST, SIGN_IN, ACCEPT}) {
            if (Sight::TapPoint(button))
                journey.Tap(button);
        }
        if (Sight::ShowsText(LOCATION) && Sight::TapPoint(CONFIRM))
            journey.Tap(CONFIRM);
        journey.RunSeconds(STEP_SECONDS);
    }
    return IsOnTheMap();
}

/// A new phone against a server that misbehaves. Files stay sound whatever happens: a damaged one would be logged,
/// which is forbidden; a crash ends the process, and so the run.
void FirstLaunchThroughFaults(Journey& journey)
{
    journey.Log().AllowError("");
    journey.Log().Forbid("damaged");
    journey.Launch();
    if (!PlayOn(journey, PLAY_SECONDS))
        journey.Screenshot("stuck");
}

/// Files that a store found unreadable and set aside.
bool HasDamagedFiles(const std::filesystem::path& folder)
{
    return std::ranges::any_of(std::filesystem::recursive_directory_iterator(folder),
                               [](const auto& entry) { return entry.path().extension() == ".damaged"; });
}

/// The same phone once the faults have stopped: the restart reaches the map, and no file was set aside.
void LaunchAgain(Journey& journey)
{
    journey.Log().AllowError("");
    journey.Log().Forbid("damaged");
    journey.Launch();
    journey.Expect(PlayOn(journey, PLAY_SECONDS), "the next launch to reach the map");
    // The game is in the map's state before the loading screen gives way to the map.
    FirstLaunch::WaitForTheMapsScreen(journey);
    journey.Screenshot("way-in");
    journey.Expect(!HasDamagedFiles(journey.DataFolder()), "no damaged file in the phone's storage");
}

const Script THROUGH_FAULTS(Script::Stage{"through-faults"}, &FirstLaunchThroughFaults);
const Script AFTER_FAULTS(Script::Stage{"after-faults"}, &LaunchAgain);

void InjectFaults(Server& server, uint64_t seed)
{
    server.ClearFaults();
    server.Inject(EVERY_ACTION, Fault::Delay(2.5), {.times = 8, .chance = 0.3, .seed = seed});
    server.Inject(EVERY_ACTION, Fault::Drop(), {.times = 2, .chance = 0.1, .seed = seed + 1});
    server.Inject(EVERY_ACTION, Fault::Refuse(), {.times = 2, .chance = 0.1, .seed = seed + 2});
    server.Inject(EVERY_ACTION, Fault::Garble(), {.times = 2, .chance = 0.1, .seed = seed + 3});
    for (const char* path : {"/bundles/", "/texts/"}) {
        server.Inject(std::string(path), Fault::Garble(), {.times = 1, .chance = 0.3, .seed = seed + 4});
        server.Inject(std::string(path), Fault::Refuse(), {.times = 1, .chance = 0.3, .seed = seed + 5});
    }
}

bool HasPictures(const std::filesystem::path& folder)
{
    return std::ranges::any_of(Files::List(folder), [](const auto& file) { return file.extension() == ".png"; });
}

void Play(Journey& journey)
{
    Server& server = journey.GetServer();
    for (uint64_t seed = 1; seed <= RUNS; ++seed) {
        const std::string phone = fmt::format("phone-{}", seed);
        // A picture that an earlier run left in the stage's folder must not pass for one of this run.
        const std::filesystem::path stale = journey.StageFolder(AFTER_FAULTS, phone) / "00-stale.png";
        Files::WriteText(stale, "");
        InjectFaults(server, seed * 10);
        journey.RunInSecondProcess(THROUGH_FAULTS, phone);
        server.ClearFaults();
        journey.RunInSecondProcess(AFTER_FAULTS, phone);
        journey.Expect(!Files::Exists(stale), "the pictures of an earlier run to be gone");
    }
    journey.Expect(server.AccountIds().size() == 1, "every phone to sign in to the same account");
    for (uint64_t seed = 1; seed <= RUNS; ++seed) {
        journey.Expect(HasPictures(journey.StageFolder(AFTER_FAULTS, fmt::format("phone-{}", seed))),
                       "the pictures of every phone, each in its own folder");
    }
}

const Script SCRIPT("Seeded first launches through delays, drops, refusals and garbled replies, each reaching the map",
                    &Play);

} // namespace

} // namespace Sandbox
