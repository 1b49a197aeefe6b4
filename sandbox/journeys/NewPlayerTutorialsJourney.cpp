#include "account/ftue/FTUEManager.h"
#include "account/ftue/map/FTUEMapObjects.h"
#include "core/state/IGameStateManager.h"
#include "di/Container.h"
#include "di/Context.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/driver/Sight.h"

namespace Sandbox {

namespace {

using Tavro::GameState;

bool IsIn(GameState state)
{
    const Ref<Container> root = Contexts::Root();
    const auto states = root ? root->TryResolve<Tavro::IGameStateManager>() : nullptr;
    return states && states->CurrentState() == state;
}

/// Taps the story's bubble on, until the text is shown.
void ReadOnTo(Journey& journey, std::string_view text)
{
    journey.WaitForText(text);
    journey.RunSeconds(0.5);
}

void TapOnScreen(Journey& journey, const Engine::Transform& target, float height)
{
    const Vector3 onScreen = Camera::Main()->WorldToScreenPoint(target.Position() + Vector3{0, height, 0});
    journey.TapAt({onScreen.x, onScreen.y});
}

void Play(Journey& journey)
{
    journey.SwitchTutorialsOn();
    FirstLaunch::LaunchToTheAgeGate(journey, true);
    FirstLaunch::ChooseBirthYear(journey, "1990");
    journey.Tap("Continue");
    journey.Tap(FirstLaunch::ENLIST);
    journey.Tap(FirstLaunch::SIGN_IN);
    journey.WaitForText(FirstLaunch::TERMS);
    journey.Tap(FirstLaunch::ACCEPT);
    journey.WaitForText(FirstLaunch::PRIVACY);
    journey.RunSeconds(0.6);
    journey.Tap(FirstLaunch::ACCEPT);

    journey.WaitFor("the tutorial map", [] { return IsIn(GameState::FTUEMap); });
    ReadOnTo(journey, "Signal found");
    journey.Screenshot("tutorial-map");
    journey.TapAt({20, 400});
    ReadOnTo(journey, "Let's reveal it");
    journey.TapAt({20, 400});
    ReadOnTo(journey, "Tap it to see what it is");
    journey.Screenshot("revealed");
    const Ref<Tavro::GimmickedNocturi> nocturi = Scenes::FindComponent<Tavro::GimmickedNocturi>();
    journey.Expect(bool(nocturi), "the scripted Nocturi on the tutorial map");
    journey.RunSeconds(1);
    TapOnScreen(journey, nocturi->GetTransform(), 2.4f);
    journey.WaitForText("Tap Fight");
    journey.RunSeconds(0.6);
    journey.Screenshot("pre-combat");
    journey.Tap("Fight");
    journey.WaitFor("the tutorial fight", [] { return IsIn(GameState::Combat); });
    journey.RunSeconds(2);
    journey.Screenshot("fight");
}

const Script SCRIPT("A new player meets the tutorials before the real map", &Play);

} // namespace

} // namespace Sandbox
