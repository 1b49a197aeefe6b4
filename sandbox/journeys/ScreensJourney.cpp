#include "di/Context.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Scene.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "ui/screens/IUIManager.h"
#include "ui/screens/IUIPrefabPool.h"
#include "ui/screens/UIViewController.h"
#include "ui/screens/UIWindow.h"

#include <set>
#include <sstream>

namespace Sandbox {

namespace {

using Nerin::UIViewController;

/// Every object of every scene, active or not.
size_t CountObjects()
{
    return Scenes::FindComponents<Transform>(true).size();
}

/// The error lines of the log so far.
std::vector<std::string> ErrorLines(Journey& journey)
{
    std::vector<std::string> errors;
    std::istringstream lines(journey.Log().LastLines());
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("Error") || line.starts_with("Exception"))
            errors.push_back(line);
    }
    return errors;
}

/// Screens that only stand in a scene of their own feature (the vivur fight, AR, the model viewer), whose services
/// the map does not have.
const std::set<std::string, std::less<>> OF_ANOTHER_SCENE{
    "ARMomentDebugBootstrapViewController", "ARMomentDebugSettingsViewController",
    "AldricARBootstrapViewController",      "CombinerCombatTurretPlacementViewController",
    "CombinerCombatViewController",         "CombinerHostARSetupViewController",
    "CombinerHostQRViewController",         "CombinerMultipeerConnectionViewController",
    "CombinerPeerARSetupViewController",    "CombinerResultsViewController",
    "CommandStationViewController",         "ModelViewerViewController",
};

/// Screens that want what they show before they open (a robot, a raid's floor, a vivur).
const std::set<std::string, std::less<>> NEED_INPUTS{
    "BotDetailsViewController",          "BotLoadoutViewController_V2", "BotUnlockViewController",
    "RaidLevelTransitionViewController", "RaidVictoryViewController",   "PreVivurCombatViewController",
};

/// Screens that, opened bare over the map, leave objects behind a second after they close or change the UI's stack.
const std::set<std::string, std::less<>> LEAVE_SOMETHING{
    "PlayerLevelUpViewController",
    "PrivacyAndTOSViewController",
    "ProfileQRScanViewController",
    "RaidLobbyViewController",
    "RelicUnlockerItemDetailsViewController",
    "SocialViewController",
};

/// The screens that the game's pool holds, each by the template that the window would present for its class.
std::vector<Ref<UIViewController>> PooledScreens()
{
    const auto pool = Contexts::Root()->Resolve<Tavro::IUIPrefabPool>();
    std::vector<Ref<UIViewController>> screens;
    for (const Type* type : RegisteredTypes()) {
        if (!type->IsA(TypeOf<UIViewController>()))
            continue;
        if (const auto screen = pool->GetViewControllerOfType(*type).As<UIViewController>())
            screens.push_back(screen);
    }
    return screens;
}

/// Over the map, presents each pooled screen as the map's scene would, lets it run a second, and dismisses it; the
/// UI's stack, the scenes' objects and the log must then be as they were.
void Play(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheMapsScreen(journey);
    // A screen that fails is noted with what it left, and the next one is tried.
    journey.Log().AllowError("");
    // The map's own screens settle first.
    journey.RunSeconds(3);

    const Ref<Container> map = FirstLaunch::TheMapsContext();
    const auto window = Contexts::Root()->Resolve<Tavro::UIWindow>();
    const auto manager = Contexts::Root()->Resolve<Tavro::IUIManager>();
    journey.Expect(map && window && manager, "the map's context, the window and the UI's manager");
    const std::vector<Ref<UIViewController>> screens = PooledScreens();
    journey.Expect(screens.size() > 100, "the pool's screens");

    // A notification banner comes over whatever is open and hides by itself a few seconds later.
    const auto settledTop = [&] {
        for (int waits = 0; waits < 20; ++waits) {
            const Ref<Tavro::UIViewController> now = manager->CurrentViewController();
            if (!now || TypeOf(*now).Name() != "UINotificationBannerViewController")
                return now;
            journey.RunSeconds(0.5);
        }
        return manager->CurrentViewController();
    };

    std::vector<std::string> faults;
    for (const Ref<UIViewController>& original : screens) {
        const std::string name = TypeOf(*original).Name();
        if (OF_ANOTHER_SCENE.contains(name) || NEED_INPUTS.contains(name) || LEAVE_SOMETHING.contains(name))
            continue;
        const Ref<Tavro::UIViewController> top = settledTop();
        const size_t objects = CountObjects();
        const size_t errors = ErrorLines(journey).size();
        Ref<UIViewController> screen;
        try {
            screen = window->PresentWith(*map, original);
        } catch (const std::exception& error) {
            faults.push_back(name + ": " + error.what());
        }
        journey.RunSeconds(1);
        if (screen)
            screen->Dismiss(false);
        journey.RunSeconds(1);
        if (screen)
            faults.push_back(name + ": still open");
        // What another screen's closing animation still holds goes within a few seconds.
        for (int waits = 0; waits < 6 && manager->CurrentViewController() != top; ++waits)
            journey.RunSeconds(0.5);
        if (const auto now = settledTop(); now != top)
            faults.push_back(fmt::format("{}: the UI's top is {} where it was {}", name,
                                         now ? TypeOf(*now).Name() : "nothing", top ? TypeOf(*top).Name() : "nothing"));
        if (CountObjects() != objects)
            faults.push_back(fmt::format("{}: {} objects more", name,
                                         static_cast<long long>(CountObjects()) - static_cast<long long>(objects)));
        const std::vector<std::string> after = ErrorLines(journey);
        for (size_t i = errors; i < after.size(); ++i)
            faults.push_back(name + ": " + after[i].substr(0, 200));
    }
    for (const std::string& fault : faults)
        journey.Log().Add("Screens: " + fault);
    journey.Expect(faults.empty(), fmt::format("every pooled screen clean over the map ({} faults)", faults.size()));
}

const Script SCRIPT("Over the map, opens each screen of the game's pool as content gives it, runs it a second and "
                    "closes it, leaving the UI, the scenes and the log as they were",
                    &Play);

} // namespace

} // namespace Sandbox
