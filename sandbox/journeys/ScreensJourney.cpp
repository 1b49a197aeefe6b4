#include "account/settings/SettingsViewController.h"
#include "ar/intro/AldricARManager.h"
#include "ar/moments/ARMomentController.h"
#include "ar/moments/ARMomentSceneManager.h"
#include "ar/planes/ARPlaneRenderers.h"
#include "ar/vivur/CombinerGameStateManager.h"
#include "ar/vivur/screens/PreVivurCombatViewController.h"
#include "characters/api/loadout/ICharacterLoadoutManager.h"
#include "characters/screens/BotDetailsViewController.h"
#include "characters/screens/BotLoadoutViewController_V2.h"
#include "characters/screens/BotUnlockViewController.h"
#include "core/api/rpc/ServerTime.h"
#include "debug/modelviewer/ModelViewerManager.h"
#include "debug/modelviewer/ModelViewerScreens.h"
#include "di/Context.h"
#include "engine/content/Content.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Scene.h"
#include "map/regions/titans/MapVivurManager.h"
#include "raid/results/RaidLevelTransitionViewController.h"
#include "raid/results/RaidVictoryViewController.h"
#include "sandbox/journeys/ArIntro.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/VivurFight.h"
#include "startup/UISystemInstaller.h"
#include "ui/api/screens/IUIManager.h"
#include "ui/api/screens/IUIPrefabPool.h"
#include "ui/screens/UIViewController.h"
#include "ui/screens/UIWindow.h"
#include "ui/toasts/UIToastView.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

namespace Sandbox {

namespace {

using Nerin::UIViewController;

/// Every object of every scene, active or not, counted by its name under its parent's.
std::map<std::string, int> CountObjects()
{
    std::map<std::string, int> objects;
    for (const Ref<Transform>& transform : Scenes::FindComponents<Transform>(true)) {
        const Ref<Transform> parent = transform->Parent();
        ++objects[(parent ? parent->ObjectName() + "/" : std::string()) + transform->ObjectName()];
    }
    return objects;
}

long long Total(const std::map<std::string, int>& objects)
{
    long long total = 0;
    for (const auto& [name, count] : objects)
        total += count;
    return total;
}

/// The toasts showing, or fading.
size_t Toasts()
{
    return Scenes::FindComponents<Tavro::UIToastView>(true).size();
}

/// What differs between two counts, as "+2 Parent/Name, -1 Other".
std::string ObjectChanges(const std::map<std::string, int>& before, const std::map<std::string, int>& after)
{
    std::map<std::string, int> changes;
    for (const auto& [name, count] : after)
        changes[name] += count;
    for (const auto& [name, count] : before)
        changes[name] -= count;
    std::string text;
    for (const auto& [name, change] : changes) {
        if (change != 0)
            text += fmt::format("{}{}{} {}", text.empty() ? "" : ", ", change > 0 ? "+" : "", change, name);
    }
    return text;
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

/// The screens that stand only in a scene of their own feature, whose services the map does not have, by that scene.
struct ScenesOwn {
    std::string_view scene;
    std::set<std::string, std::less<>> screens;
};

const ScenesOwn THE_FIGHTS{"the vivur's fight",
                           {"CombinerCombatTurretPlacementViewController", "CombinerCombatViewController",
                            "CombinerHostARSetupViewController", "CombinerHostQRViewController",
                            "CombinerMultipeerConnectionViewController", "CombinerPeerARSetupViewController",
                            "CombinerResultsViewController", "CommandStationViewController"}};
const ScenesOwn THE_AR_MOMENTS{"an AR moment", {"ARMomentDebugBootstrapViewController"}};
const ScenesOwn ALDRICS{"Aldric's AR intro", {"AldricARBootstrapViewController"}};
const ScenesOwn THE_MODEL_VIEWERS{"the model viewer", {"ModelViewerViewController"}};

bool IsOfAnotherScene(std::string_view screen)
{
    return std::ranges::any_of(
        std::initializer_list<const ScenesOwn*>{&THE_FIGHTS, &THE_AR_MOMENTS, &ALDRICS, &THE_MODEL_VIEWERS},
        [&](const ScenesOwn* own) { return own->screens.contains(screen); });
}

/// How a screen that wants what it shows before it opens is presented, with records the server gave this player.
using Presenter = std::function<Ref<UIViewController>(Container& map, Tavro::UIWindow& window)>;

Protos::Common::Character TheBuddy()
{
    return Contexts::Root()->Resolve<Tavro::ICharacterLoadoutManager>()->BuddyCharacter().Character;
}

/// A raid's next floor starts after a break; this one a minute from now, so that it is still counting when it closes.
DateTime TheNextFloorsStart()
{
    return Tavro::ServerTime::UTCNow() + Duration::FromMinutes(1);
}

template <class T>
Presenter With(Callback<void(T&)> preparation)
{
    return [preparation](Container& map, Tavro::UIWindow& window) -> Ref<UIViewController> {
        return window.PresentWith<T>(map, true, preparation);
    };
}

const std::map<std::string, Presenter, std::less<>>& Inputs()
{
    static const std::map<std::string, Presenter, std::less<>> inputs{
        {"BotDetailsViewController",
         With<Tavro::BotDetailsViewController>(
             Unowned([](Tavro::BotDetailsViewController& screen) { screen.Prepare(TheBuddy(), true); }))},
        {"BotLoadoutViewController_V2",
         With<Tavro::BotLoadoutViewController_V2>(
             Unowned([](Tavro::BotLoadoutViewController_V2& screen) { screen.Prepare(TheBuddy(), {}); }))},
        {"BotUnlockViewController",
         With<Tavro::BotUnlockViewController>(
             Unowned([](Tavro::BotUnlockViewController& screen) { screen.Prepare(TheBuddy(), {}); }))},
        {"RaidLevelTransitionViewController",
         With<Tavro::RaidLevelTransitionViewController>(
             Unowned([](Tavro::RaidLevelTransitionViewController& screen) { screen.Prepare(TheNextFloorsStart()); }))},
        {"RaidVictoryViewController",
         With<Tavro::RaidVictoryViewController>(
             Unowned([](Tavro::RaidVictoryViewController& screen) { screen.Prepare(TheNextFloorsStart()); }))},
        {"PreVivurCombatViewController",
         With<Tavro::PreVivurCombatViewController>(
             Unowned([](Tavro::PreVivurCombatViewController& screen) { screen.Prepare(VivurFight::VIVUR); }))},
    };
    return inputs;
}

/// What a screen brings by itself as it opens, and how a player answers it; anything else it leaves is a fault.
struct WhatComes {
    std::string_view over;   ///< The screen that comes over it, or TOAST.
    std::string_view answer; ///< The target a player taps on that screen; nothing for a toast.
    std::string_view why;
};

constexpr std::string_view TOAST = "a toast";

const std::map<std::string, WhatComes, std::less<>> WHAT_COMES{
    {"PlayerLevelUpViewController",
     {TOAST, {}, "it asks the server for the new level as it opens; with no level ready the refusal is a toast"}},
    {"ProfileQRScanViewController",
     {"AlertModalViewController", "DangerousConfirm", "its camera asks for the phone's permission, explained first"}},
    {"RaidLobbyViewController",
     {"AlertModalViewController", "Confirm",
      "with no raid behind it the raid has closed, and confirming leaves the lobby"}},
    {"SocialViewController", {"ModalIconViewController", "Confirm", "the first visit shows the profile's tip"}},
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

/// Presents screens, each as a scene presents its own, lets each run a second, and dismisses it; the UI's stack, the
/// scenes' objects and the log must then be as they were. What differs is added to the faults.
class Pass {
public:
    Pass(Journey& journey, std::vector<std::string>& faults)
        : m_journey(journey)
        , m_manager(Contexts::Root()->Resolve<Tavro::IUIManager>())
        , m_faults(faults)
    {
    }

    void Present(const Ref<UIViewController>& original, Container& context, Tavro::UIWindow& window)
    {
        const std::string name = TypeOf(*original).Name();
        const Ref<Tavro::UIViewController> top = SettledTop();
        const std::map<std::string, int> objects = CountObjects();
        const size_t toasts = Toasts();
        const size_t errors = ErrorLines(m_journey).size();
        Ref<UIViewController> screen;
        try {
            const auto inputs = Inputs().find(name);
            screen = inputs == Inputs().end() ? window.PresentWith(context, original) : inputs->second(context, window);
        } catch (const std::exception& error) {
            m_faults.push_back(name + ": " + error.what());
        }
        bool toastShown = false;
        for (int tenths = 0; tenths < 10; ++tenths) {
            m_journey.RunSeconds(0.1);
            toastShown = toastShown || Toasts() > toasts;
        }
        if (const auto comes = WHAT_COMES.find(name); screen && comes != WHAT_COMES.end())
            Answer(name, comes->second, toastShown);
        if (screen)
            screen->Dismiss(false);
        m_journey.RunSeconds(1);
        if (screen)
            m_faults.push_back(name + ": still open");
        // A toast fades by itself a few seconds after it shows.
        for (int waits = 0; waits < 10 && Toasts() > toasts; ++waits)
            m_journey.RunSeconds(0.5);
        // What another screen's closing animation still holds goes within a few seconds.
        for (int waits = 0; waits < 6 && m_manager->CurrentViewController() != top; ++waits)
            m_journey.RunSeconds(0.5);
        if (const auto now = SettledTop(); now != top)
            m_faults.push_back(fmt::format("{}: the UI's top is {} where it was {}", name,
                                           now ? TypeOf(*now).Name() : "nothing",
                                           top ? TypeOf(*top).Name() : "nothing"));
        // Only the number counts: the map's lighting swaps its objects as the day goes on.
        if (const std::map<std::string, int> now = CountObjects(); Total(now) != Total(objects))
            m_faults.push_back(fmt::format("{}: {} objects more ({})", name, Total(now) - Total(objects),
                                           ObjectChanges(objects, now)));
        const std::vector<std::string> after = ErrorLines(m_journey);
        for (size_t i = errors; i < after.size(); ++i)
            m_faults.push_back(name + ": " + after[i].substr(0, 200));
    }

private:
    /// A notification banner comes over whatever is open and hides by itself a few seconds later.
    Ref<Tavro::UIViewController> SettledTop()
    {
        for (int waits = 0; waits < 20; ++waits) {
            const Ref<Tavro::UIViewController> now = m_manager->CurrentViewController();
            if (!now || TypeOf(*now).Name() != "UINotificationBannerViewController")
                return now;
            m_journey.RunSeconds(0.5);
        }
        return m_manager->CurrentViewController();
    }

    bool TopIs(std::string_view name) const
    {
        const Ref<Tavro::UIViewController> now = m_manager->CurrentViewController();
        return now && TypeOf(*now).Name() == name;
    }

    void Answer(const std::string& name, const WhatComes& what, bool toastShown)
    {
        if (what.over == TOAST) {
            if (!toastShown)
                m_faults.push_back(fmt::format("{}: no toast, where {}", name, what.why));
            return;
        }
        m_journey.WaitFor(what.over, [&] { return TopIs(what.over); });
        m_journey.Screenshot(name);
        m_journey.Tap(what.answer);
        m_journey.WaitFor(fmt::format("{} answered", what.over), [&] { return !TopIs(what.over); });
    }

    Journey& m_journey;
    Ref<Tavro::IUIManager> m_manager;
    std::vector<std::string>& m_faults;
};

/// The context of the loaded scene whose container binds T.
template <class T>
Ref<Container> ContextWith()
{
    for (const Ref<SceneContext>& context : Scenes::FindComponents<SceneContext>())
        if (const Ref<Container> container = context->GetContainer(); container && container->TryResolve<T>())
            return container;
    return nullptr;
}

/// The context of the scene that holds the component T.
template <class T>
Ref<Container> ContextOf()
{
    const Ref<T> component = Scenes::FindComponent<T>();
    return component ? Contexts::Of(component->GetSceneObject()) : nullptr;
}

constexpr const char* DEBUG_SETTINGS = "account/settings/DebugSettings";

void OpenTheDevelopersSettings()
{
    Contexts::Root()->Resolve<Tavro::UIWindow>()->Present(Content::Load<Tavro::SettingsViewController>(DEBUG_SETTINGS));
}

/// Presents each of the scene's own screens from the pool, in the scene's context and through its window, and checks
/// that the pool has each of them.
void PresentTheScenesOwn(Journey& journey, Pass& pass, const std::vector<Ref<UIViewController>>& screens,
                         const ScenesOwn& own, const Ref<Container>& context, const Ref<Tavro::UIWindow>& window)
{
    journey.Expect(context && window, fmt::format("the context and window of {}", own.scene));
    size_t presented = 0;
    for (const Ref<UIViewController>& original : screens) {
        if (own.screens.contains(TypeOf(*original).Name())) {
            pass.Present(original, *context, *window);
            ++presented;
        }
    }
    journey.Expect(presented == own.screens.size(), fmt::format("each screen of {} in the pool", own.scene));
}

/// From the developers' settings into the test moment; its scene offers the moment's controls until the player
/// enters, and Exit goes back to the map.
void InAnARMoment(Journey& journey, Pass& pass, const std::vector<Ref<UIViewController>>& screens)
{
    OpenTheDevelopersSettings();
    journey.Tap("AR moments"); // The phone granted the camera to the profile's scanner over the map.
    journey.WaitForText("TEST");
    journey.Tap("TEST");
    // The moment's controls stand in its scene's own window, under the developers' screens until those close.
    journey.Tap("ARMomentDebugSettingsViewController (Clone)/View/SafeArea/Close");
    journey.Tap("SettingsViewController (Clone)/View/SafeArea/Close");
    journey.WaitForText("Aim at the floor");
    journey.WaitFor("the moment's content",
                    [] { return Scenes::FindComponent<Tavro::ARMomentController>() != nullptr; });
    journey.WaitFor("a surface found in the room", [] {
        const auto planes = Scenes::FindComponent<Tavro::GenericARPlaneRenderer>();
        return planes && planes->PlaneCount() > 0;
    });
    journey.RunSeconds(2); // Tracking sees the whole floor.
    journey.Screenshot("ar-moment");
    const Ref<Container> moment = ContextOf<Tavro::ARMomentSceneManager>();
    PresentTheScenesOwn(journey, pass, screens, THE_AR_MOMENTS, moment,
                        moment ? moment->TryResolve<Tavro::UIWindow>() : nullptr);
    journey.Tap("Exit");
    FirstLaunch::WaitForTheMapsScreen(journey);
}

/// Aldric's transmission opened from its chat changes the scene to his AR intro, where the player finds the floor;
/// Exit leaves it for the map.
void InAldricsIntro(Journey& journey, Pass& pass, const std::vector<Ref<UIViewController>>& screens)
{
    ArIntro::OpenTheTransmission(journey, ArIntro::SendTheTransmission(journey.GetServer()));
    journey.WaitFor("a surface found in the room", [] {
        const auto planes = Scenes::FindComponent<Tavro::InitializationARPlaneRenderer>();
        return planes && planes->PlaneCount() > 0;
    });
    journey.RunSeconds(2);
    journey.Screenshot("aldric");
    const Ref<Container> intro = ContextOf<Tavro::AldricARManager>();
    PresentTheScenesOwn(journey, pass, screens, ALDRICS, intro, intro ? intro->TryResolve<Tavro::UIWindow>() : nullptr);
    journey.Tap("Exit");
    FirstLaunch::WaitForTheMapsScreen(journey);
}

/// The model viewer, from the developers' settings, with the robots' bundle chosen; its scene has a window of its
/// own. Its menu's way out starts the game anew, so the journey ends there.
void InTheModelViewer(Journey& journey, Pass& pass, const std::vector<Ref<UIViewController>>& screens)
{
    OpenTheDevelopersSettings();
    journey.Tap("Model viewer");
    journey.WaitForText("ui/robots");
    journey.Drag("ui/robots", {0, 600}, 1.0);
    journey.RunSeconds(0.5);
    journey.WaitForText("characters/robots");
    journey.Tap("characters/robots");
    journey.WaitForText("View in AR");
    journey.RunSeconds(1);
    journey.Screenshot("model-viewer");
    const auto viewer = Scenes::FindComponent<Tavro::ModelViewerViewController>();
    PresentTheScenesOwn(journey, pass, screens, THE_MODEL_VIEWERS, ContextWith<Tavro::IModelViewerManager>(),
                        viewer ? viewer->Window().As<Tavro::UIWindow>() : nullptr);
}

/// Over the map, presents each pooled screen as the map's scene would, and each screen that the UI keeps standing;
/// then, in an AR moment, Aldric's intro, a vivur's fight and the model viewer, each of the scene's own screens as
/// that scene would, through its window.
void Play(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheMapsScreen(journey);
    // The screen before a vivur's fight shows one that stands on the map.
    VivurFight::PlaceTheVivur(journey);
    journey.WaitFor("the vivur on the map", [] {
        const auto vivurs = Scenes::FindComponent<Tavro::MapVivurManager>();
        return vivurs && vivurs->TryGetPatrol(VivurFight::VIVUR);
    });
    // A screen that fails is noted with what it left, and the next one is tried.
    journey.Log().AllowError("");
    // The map's own screens settle first.
    journey.RunSeconds(3);

    const Ref<Container> map = FirstLaunch::TheMapsContext();
    const auto window = Contexts::Root()->Resolve<Tavro::UIWindow>();
    journey.Expect(map && window, "the map's context and the window");
    const std::vector<Ref<UIViewController>> screens = PooledScreens();
    journey.Expect(screens.size() > 100, "the pool's screens");

    std::vector<std::string> faults;
    Pass pass(journey, faults);
    for (const Ref<UIViewController>& original : screens) {
        if (!IsOfAnotherScene(TypeOf(*original).Name()))
            pass.Present(original, *map, *window);
    }
    // The screens that the UI's installer keeps standing, from their templates, as the root binds them.
    const auto standing = Scenes::FindComponent<Tavro::UISystemInstaller>();
    journey.Expect(standing != nullptr, "the UI's installer");
    size_t standingScreens = 0;
    for (const auto* templates : {&standing->GlobalViewControllers(), &standing->TopViewControllers()}) {
        for (const Ref<Tavro::UIViewController>& original : *templates) {
            if (original) {
                pass.Present(original, *Contexts::Root(), *window);
                ++standingScreens;
            }
        }
    }
    journey.Expect(standingScreens > 0, "the screens that the UI keeps standing");
    const size_t mapFaults = faults.size();

    InAnARMoment(journey, pass, screens);
    InAldricsIntro(journey, pass, screens);
    const size_t arFaults = faults.size() - mapFaults;

    // The fight's screens, from the set-up on, where it asks whether this phone hosts.
    VivurFight::OpenThePreFightScreen(journey);
    VivurFight::EnterTheFight(journey, false);
    journey.RunSeconds(2);
    journey.Screenshot("fight");
    PresentTheScenesOwn(journey, pass, screens, THE_FIGHTS, ContextWith<Tavro::CombinerGameStateManager>(),
                        VivurFight::FromTheFight<Tavro::UIWindow>());
    const size_t fightsFaults = faults.size() - mapFaults - arFaults;

    InTheModelViewer(journey, pass, screens);

    for (const std::string& fault : faults)
        journey.Log().Add("Screens: " + fault);
    journey.Expect(
        faults.empty(),
        fmt::format("every pooled screen clean over the map ({} faults), in the AR moment and Aldric's "
                    "intro ({} faults), in the vivur's fight ({} faults) and in the model viewer ({} faults)",
                    mapFaults, arFaults, fightsFaults, faults.size() - mapFaults - arFaults - fightsFaults));
}

const Script SCRIPT("Over the map, and then in an AR moment, Aldric's intro, a vivur's fight and the model viewer for "
                    "each scene's own, opens each screen of the game's "
                    "pool and each that the UI keeps standing as content gives it, runs it a second and closes it, "
                    "leaving the UI, the scenes and the log as they were",
                    &Play);

} // namespace

} // namespace Sandbox
