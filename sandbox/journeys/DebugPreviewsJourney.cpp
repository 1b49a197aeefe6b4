#include "account/settings/SettingsViewController.h"
#include "debug/entry/DebugMatchmaking.h"
#include "debug/preview/HalvornPreview.h"
#include "di/Context.h"
#include "engine/content/Content.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "raid/api/matchmaking/IMatchmakingManager.h"
#include "raid/results/RaidResultsViewController.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/driver/Sight.h"
#include "ui/kit/halvorn/Halvorn.h"
#include "ui/screens/UIWindow.h"

namespace Sandbox {

namespace {

using Tavro::HalvornPreviewViewController;
using Tavro::HalvornPreviewViewModel;
using Tavro::PreviewType;

constexpr const char* DEBUG_SETTINGS = "account/settings/DebugSettings";

Ref<HalvornPreviewViewController> ThePreview()
{
    return Scenes::FindComponent<HalvornPreviewViewController>();
}

Ref<Tavro::UIViewController> TheOpenedScreen()
{
    const auto preview = ThePreview();
    const Ref<Tavro::UIViewController> screen = preview ? preview->CurrentViewController() : nullptr;
    return screen && screen->GetSceneObject().IsActiveInHierarchy() ? screen : nullptr;
}

/// The screen that the preview opened last shows a robot on a 3-D stage of its own.
bool ShowsARobot()
{
    const auto screen = TheOpenedScreen();
    if (!screen)
        return false;
    for (const auto& view : screen->GetComponentsInChildren<Nerin::Halvorn>())
        if (const Ref<Transform>& robot = view->GetTargetInstance();
            robot && robot->GetSceneObject().IsActiveInHierarchy())
            return true;
    return false;
}

/// The robots of the screen that the preview opened last stand in their views' own light, as the loadout's does.
bool LightsItsRobots()
{
    const auto screen = TheOpenedScreen();
    if (!screen)
        return false;
    for (const auto& view : screen->GetComponentsInChildren<Nerin::Halvorn>())
        if (const Ref<Transform>& robot = view->GetTargetInstance();
            robot && robot->GetSceneObject().IsActiveInHierarchy() && !view->EnableCameraLight())
            return false;
    return true;
}

/// A lost raid has no member whose robot the results show, and the pre-raid screen shows its enemies as portraits.
bool HasARobot(PreviewType type)
{
    return type != PreviewType::RaidResultsLoss && type != PreviewType::PreRaid;
}

/// Picks an entry of a list as a player does: drags the list toward the entry until it shows, and taps it.
/// `distance` tells how many entries the chosen one lies before the wanted one.
void Pick(Journey& journey, std::string_view list, const std::string& caption, const std::function<int()>& distance)
{
    for (int tries = 0; tries < 40 && distance() != 0; ++tries) {
        if (Sight::TapPoint(caption))
            journey.Tap(caption);
        else
            journey.Drag(list, {0, distance() > 0 ? 120.0f : -120.0f}, 0.6);
        journey.RunSeconds(0.5);
    }
    journey.Expect(distance() == 0, caption + " chosen");
}

void Choose(Journey& journey, const HalvornPreviewViewModel& entry)
{
    const auto& all = HalvornPreviewViewModel::All();
    const auto index = [&all](PreviewType type) {
        return static_cast<int>(std::ranges::find(all, type, &HalvornPreviewViewModel::Type) - all.begin());
    };
    Pick(journey, "Lists/Screens", entry.DisplayName,
         [&] { return index(entry.Type) - index(ThePreview()->SelectedType()); });
}

void ChooseRobot(Journey& journey, Protos::Common::Character character)
{
    const auto& robots = ThePreview()->Characters();
    const auto index = [&robots](Protos::Common::Character robot) {
        return static_cast<int>(std::ranges::find(robots, robot, &Tavro::DebugCombatCharacterViewModel::Character)
                                - robots.begin());
    };
    journey.Expect(index(character) < std::ssize(robots), "the robot in the list");
    Pick(journey, "Lists/Robots", Tavro::DebugCombatCharacterCell::Caption(robots[size_t(index(character))]),
         [&] { return index(character) - index(ThePreview()->SelectedCharacter()); });
}

std::string FileName(std::string_view caption)
{
    std::string name;
    for (const char c : caption) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        else if (!name.empty() && name.back() != '-')
            name += '-';
    }
    while (!name.empty() && name.back() == '-')
        name.pop_back();
    return name;
}

void OpenThePreview(Journey& journey)
{
    journey.WaitForText("3-D UI preview");
    journey.Tap("3-D UI preview");
    journey.WaitForText("Raid Lobby Loadout");
    journey.RunSeconds(1);
}

void Play(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheMapsScreen(journey);

    Contexts::Root()->Resolve<Tavro::UIWindow>()->Present(Content::Load<Tavro::SettingsViewController>(DEBUG_SETTINGS));
    journey.Tap("Developer tools");
    OpenThePreview(journey);
    journey.Screenshot("preview");
    const auto preview = ThePreview();
    journey.Expect(preview && preview->SelectedType() == PreviewType::RaidLoadout, "the raid loadout chosen first");
    journey.Expect(preview->SelectedCharacter() == Protos::Common::Character::CHARACTER_BRENNIC,
                   "Brennic chosen first");

    // Each screen for the chosen robot, closed again with the back key.
    for (const HalvornPreviewViewModel& entry : HalvornPreviewViewModel::All()) {
        Choose(journey, entry);
        // A raid's enemy is a Nocturi, whose picture the pre-raid screen shows; the other screens show Brennic.
        ChooseRobot(journey, entry.Type == PreviewType::PreRaid ? Protos::Common::Character::CHARACTER_NOCTURI_SOLDIER
                                                                : Protos::Common::Character::CHARACTER_BRENNIC);
        journey.Tap("Preview");
        if (entry.Type == PreviewType::RaidResultsWin || entry.Type == PreviewType::RaidResultsLoss) {
            // Either result is pictured once its XP bars have counted the gain in.
            journey.WaitFor("the results", [] { return bool(TheOpenedScreen()); });
            journey.WaitFor("the results ready", [] {
                const auto results = TheOpenedScreen().As<Tavro::RaidResultsViewController>();
                return results && results->AreRewardsReady();
            });
        }
        // The member's robot shows once the member's card is tapped.
        if (entry.Type == PreviewType::RaidResultsWin)
            journey.Tap(HalvornPreviewViewController::DEBUG_PLAYER_NAME);
        if (HasARobot(entry.Type))
            journey.WaitFor(entry.DisplayName + " with its robot", &ShowsARobot);
        else
            journey.WaitFor(entry.DisplayName, [] { return bool(TheOpenedScreen()); });
        journey.RunSeconds(1.5);
        journey.Screenshot(FileName(entry.DisplayName));
        if (entry.Type == PreviewType::RaidResultsWin) {
            const auto lobby =
                Contexts::Of(ThePreview()->GetSceneObject())->Resolve<Tavro::IMatchmakingManager>()->CurrentLobby();
            journey.Expect(lobby && lobby->Players().size() == 1 && lobby->Players().front().IsReady,
                           "the won raid's lobby with its one ready member");
            journey.Expect(LightsItsRobots(), "the member's robot lit");
        }
        journey.Back();
        journey.WaitFor("the screen closed", [] { return !ThePreview() || !ThePreview()->CurrentViewController(); });
        journey.RunSeconds(0.5);
        // Closing a raid's results goes back to the map, which comes again with new services: the preview closed with
        // the old ones and opens again from the tools.
        if (!ThePreview()) {
            FirstLaunch::WaitForTheMapsScreen(journey);
            OpenThePreview(journey);
        }
    }
    journey.Expect(!Sight::ShowsText("No progression track exists"), "no robot without its track");
}

const Script SCRIPT("Opens the developers' preview of the screens with a 3-D robot from the developer tools, and each "
                    "of its nine screens for Brennic",
                    &Play);

} // namespace

} // namespace Sandbox
