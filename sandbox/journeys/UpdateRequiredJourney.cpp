/*
 * Plays a sign-in against a server that demands a newer build, and checks that the game halts at
 * the update modal. The demand is set before the launch, and the telemetry listener is added
 * between the launch and the sign-in. After that come the modal, its button that opens the store,
 * and a try at leaving with the back key.
 */
#include "di/Container.h"
#include "di/Context.h"
#include "protocol/Protos.h"
#include "protocol/telemetry/CorvaneClientTelemetry.h"
#include "sandbox/device/Device.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/driver/Sight.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/core/ServedSettings.h"
#include "telemetry/api/ITelemetryManager.h"

namespace Sandbox {

namespace {

constexpr const char* TITLE = "Update required";
/// The modal's confirm button.
constexpr const char* UPDATE = "Buttons/DangerousConfirm";
constexpr std::string_view STORE_PAGE = "https://store.example.test/apps/details?id=com.corvane.game";
constexpr auto UPGRADE_REQUIRED = Protos::Telemetry::StartupComponentType::STARTUP_COMPONENT_TYPE_UPGRADE_REQUIRED;
/// The build's number is 0, which every later version beats.
constexpr const char* NEWER_VERSION = "7";

void Play(Journey& journey)
{
    using namespace FirstLaunch;
    journey.GetServer().State<ServedSettings>()->values.MinimumClientVersionSettings.Mutable().MinClientVersion =
        NEWER_VERSION;
    LaunchToTheAgeGate(journey);
    // Stands for this listener in the subscription below. The handler writes to the local counter
    // by reference, so both belong to this one run of the journey.
    const Object listening;
    int upgradesRequired = 0;
    Contexts::Root()->Resolve<Tavro::ITelemetryManager>()->OnStartupMeasurementTriggered +=
        {&listening, [&](const Tavro::Signals::Telemetry::StartupMeasurementTelemetryRecord& record) {
             // Adds 1 for a matching record and 0 for others; records marked as a component of a
             // larger measurement don't count.
             upgradesRequired += record.StartupComponentType == UPGRADE_REQUIRED && !record.IsComponent;
         }};
    ChooseBirthYear(journey, "1990");
    journey.Tap("Continue");
    journey.Tap(ENLIST);
    journey.Tap(SIGN_IN);

    journey.WaitForText(TITLE);
    journey.RunSeconds(1);
    journey.Screenshot("update-required");
    journey.Tap(UPDATE);
    journey.WaitFor("the store page", [&] {
        const auto& opened = journey.GetDevice().OpenedUrls();
        return std::ranges::find(opened, STORE_PAGE) != opened.end();
    });

    // The modal stays, and the game goes no further.
    journey.Back(); // An update cannot be put off.
    // The checks below are for things that must not appear, so they mean something only once the
    // game has had time to go on.
    journey.RunSeconds(5);
    journey.Expect(Sight::ShowsText(TITLE), "the modal to stay");
    journey.Expect(!Sight::ShowsText(TERMS) && !IsOnTheMap(), "no terms and no map");
    // Exactly one: a measurement sent again, say after the back key, fails here just as a missing
    // one does.
    journey.Expect(upgradesRequired == 1, "the start-up measurement of the required update");
    journey.Screenshot("still-required");
}

const Script SCRIPT("A build older than the server allows: the update modal, the store, and no map", &Play);

} // namespace

} // namespace Sandbox
