#include "account/settings/SettingsViewController.h"
#include "ar/api/vivur/CombinerCombatContext.h"
#include "ar/api/vivur/ICombinerSessionManager.h"
#include "ar/vivur/screens/CombinerHostOrJoinViewController.h"
#include "di/Context.h"
#include "engine/content/Content.h"
#include "engine/scene/Scene.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "ui/screens/UIWindow.h"

namespace Sandbox {

namespace {

constexpr const char* DEBUG_SETTINGS = "account/settings/DebugSettings";

void Play(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheMapsScreen(journey);

    // In the map's window, as the map's settings present them: they close with the map when a fight's scene comes.
    FirstLaunch::TheMapsContext()->Resolve<Tavro::UIWindow>()->Present(
        Content::Load<Tavro::SettingsViewController>(DEBUG_SETTINGS));
    journey.WaitForText("Vivur fight in AR");
    journey.RunSeconds(0.5);
    journey.Screenshot("settings");
    journey.Tap("Vivur fight in AR");
    journey.WaitForText("Your camera");
    journey.Tap("Confirm");
    // The developers' fight: Kestrin, no combat id yet, set up once the camera may be used.
    journey.WaitFor("a debug vivur fight being set up with Kestrin", [] {
        const auto* context = Contexts::Root()->Resolve<Tavro::ICombinerSessionManager>()->Context();
        return context && context->IsDebug && context->CombatID.empty()
               && context->PlayerCharacter == Protos::Common::Character::CHARACTER_KESTRIN;
    });
    // The fight's scene then loads, and its first screen asks whether to host or to join.
    journey.WaitFor("the fight's scene",
                    [] { return bool(Scenes::FindComponent<Tavro::CombinerHostOrJoinViewController>()); });
    journey.WaitForText("Host");
    journey.RunSeconds(1);
    journey.Screenshot("setup");
}

const Script SCRIPT("Starts the developers' vivur fight in AR from the developers' settings", &Play);

} // namespace

} // namespace Sandbox
