/*
 * Walks through the map's menu, the news, the profile, the settings and the licences, and ends
 * with a level-up that is refused. Each step starts on the screen where the one before it ended,
 * so the calls in Play cannot be reordered freely: the portrait step leaves the profile open for
 * the codename, and the settings step leaves the menu open for the level-up step to close. Screens
 * are recognised by their view controllers in the scene, and results are checked against the
 * player manager or the server's account.
 */
#include "account/api/player/IPlayerManager.h"
#include "account/news/NewsFeedViewController.h"
#include "account/profile/PlayerCodenameRequestViewController.h"
#include "account/profile/ProfileButton.h"
#include "account/profile/ProfilePictureSelectViewController.h"
#include "account/profile/ProfileViewController.h"
#include "account/settings/LicensesViewController.h"
#include "account/settings/SettingsViewController.h"
#include "characters/roster/BotsViewController.h"
#include "di/Context.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/TextField.h"
#include "inventory/api/IInventory.h"
#include "inventory/api/InventorySignals.h"
#include "inventory/screens/ResourceDrawerViewController.h"
#include "map/screen/MapViewController.h"
#include "protocol/core/Rpc.h"
#include "protocol/player/Avatar.h"
#include "protocol/player/ClientPlayer.h"
#include "protocol/playerpreferences/PlayerPreferences.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/Returning.h"
#include "sandbox/server/Server.h"
#include "ui/api/screens/IUIManager.h"
#include "ui/menu/MenuViewController.h"

namespace Sandbox {

namespace {

using Protos::Player::AvatarPortrait;

// Tells whether such a component exists in the scenes, not whether its screen is on top: the
// settings still count as open under the developers' switches. Without parameters, it can be
// handed to WaitFor as it is.
template <class T>
bool IsOpen()
{
    return bool(Scenes::FindComponent<T>());
}

void OpenTheMenu(Journey& journey)
{
    // Two taps that reach the button in one frame, before the menu is up, open one menu. The menu covers the button in
    // the frame of the first tap, so only a click sent twice shows it.
    journey.WaitForText("Menu");
    // The button is fetched as an object because its click is sent directly below; a tap on the
    // screen would meet the menu the second time.
    const Ref<Transform> menuButton = Scenes::FindComponent<Tavro::MapViewController>()->GetTransform().Find("Menu");
    journey.Expect(bool(menuButton), "the map's menu button");
    const Ref<Engine::Button> button = menuButton->GetSceneObject().GetComponent<Engine::Button>();
    button->Clicked();
    button->Clicked();
    journey.WaitFor("the menu", IsOpen<Tavro::MenuViewController>);
    journey.RunSeconds(1);
    // Counted after a second's run, so that a second menu opened by the extra click would have had
    // time to appear.
    journey.Expect(Scenes::FindComponents<Tavro::MenuViewController>().size() == 1, "one menu");
    journey.WaitForText("Patrols are here");
    journey.RunSeconds(1);
    journey.Screenshot("menu");

    journey.Tap("Patrols are here");
    journey.WaitFor("the news from the menu", IsOpen<Tavro::NewsFeedViewController>);
    // The full path picks the news' own close button; the menu beneath has one of the same name.
    journey.Tap("NewsFeedViewController (Clone)/View/SafeArea/Close");
    journey.WaitFor("the menu again", [] { return !IsOpen<Tavro::NewsFeedViewController>(); });

    journey.Tap("Robots");
    journey.WaitFor("the roster from the menu", IsOpen<Tavro::BotsViewController>);
    journey.Back();
    journey.WaitFor("the roster closed", [] { return !IsOpen<Tavro::BotsViewController>(); });
    journey.Tap("Menu/View/SafeArea/Close");
    journey.WaitFor("the menu closed", [] { return !IsOpen<Tavro::MenuViewController>(); });
}

void ChangeThePortrait(Journey& journey)
{
    journey.Tap("Hud/MapView/Profile");
    journey.WaitFor("the profile", IsOpen<Tavro::ProfileViewController>);
    const auto player = Contexts::Root()->Resolve<Tavro::IPlayerManager>();
    journey.WaitForText(player->Codename());
    // The profile's tip comes up a moment after it: read first, it leaves the profile uncovered for the picture.
    FirstLaunch::ReadTheTipIfItComes(journey, "Your profile");
    journey.RunSeconds(1);
    journey.Screenshot("profile");

    journey.Tap("Pages/Me/View/SafeArea/Body/Header/Portrait/Change");
    journey.WaitFor("the portraits", IsOpen<Tavro::ProfilePictureSelectViewController>);
    // The grid must be complete before the loop below runs, as the loop goes through the cells
    // once and taps nothing if the wanted portrait is not among them.
    journey.WaitFor("four unlocked portraits",
                    [] { return Scenes::FindComponents<Tavro::ProfilePictureGridCell>().size() == 4; });
    journey.RunSeconds(1);
    journey.Screenshot("portraits");
    for (const Ref<Tavro::ProfilePictureGridCell>& cell : Scenes::FindComponents<Tavro::ProfilePictureGridCell>()) {
        if (cell->PictureID() == int32_t(AvatarPortrait::AVATAR_PORTRAIT_3))
            journey.TapAt(RectTransform::Of(*cell).ScreenRect().Center());
    }
    journey.Tap("Use this portrait");
    journey.WaitForText("Your portrait has changed.");
    // The message on the screen is not enough: the player manager must hold the new portrait too.
    journey.WaitFor("the new portrait kept",
                    [&] { return player->AvatarPortrait() == AvatarPortrait::AVATAR_PORTRAIT_3; });
    journey.WaitFor("the portraits closed", [] { return !IsOpen<Tavro::ProfilePictureSelectViewController>(); });
    journey.RunSeconds(1);
    journey.Screenshot("new-portrait");
}

// Expects the profile to be open and returns to it, so that the new codename can be looked for
// there at the end.
void ChangeTheCodename(Journey& journey)
{
    journey.Tap("Change codename");
    journey.WaitFor("the codename screen", IsOpen<Tavro::PlayerCodenameRequestViewController>);
    // The same field serves both attempts, since the screen stays open after the refusal.
    const auto input =
        Scenes::FindComponent<Tavro::PlayerCodenameRequestViewController>()->GetComponentInChildren<TextField>();
    input->SetText("Night Owl!");
    // Looks for the button by object name under the codename screen alone, so a "Confirm"
    // elsewhere is not hit. If there is none, nothing is tapped, and the wait for the answer is
    // what fails.
    const auto confirm = [&] {
        const auto screen = Scenes::FindComponent<Tavro::PlayerCodenameRequestViewController>();
        for (const Ref<Transform>& child : screen->GetComponentsInChildren<Transform>()) {
            if (child->GetSceneObject().Name() == "Confirm")
                journey.TapAt(RectTransform::Of(*child).ScreenRect().Center());
        }
    };
    journey.RunSeconds(1);
    // Announced before the tap, since the refusal logs this error as soon as it is handled.
    journey.Log().ExpectError("Failed setting player codename to 'Night Owl!'");
    confirm();
    journey.WaitForText("That codename cannot be used.");
    journey.Screenshot("codename-refused");
    input->SetText("NightOwl7");
    journey.RunSeconds(1);
    confirm();
    journey.WaitForText("Your codename has changed.");
    const auto player = Contexts::Root()->Resolve<Tavro::IPlayerManager>();
    journey.WaitFor("the new codename kept", [&] { return player->Codename() == "NightOwl7"; });
    journey.Back();
    journey.WaitFor("the codename screen closed", [] { return !IsOpen<Tavro::PlayerCodenameRequestViewController>(); });
    journey.WaitForText("NightOwl7");
    journey.Screenshot("new-codename");
}

/// The raid invitations flag as the server keeps it.
bool ServerSendsRaidInvites(Journey& journey)
{
    // Takes the first account, and at() throws if the server has none. Preferences that were never
    // set read as false, the same as an invitation flag switched off.
    const auto account = journey.GetServer().GetAccount(journey.GetServer().AccountIds().at(0));
    const auto& preferences = account->Get<Protos::Player::ClientPlayerProto>().PlayerPreferences;
    return preferences && preferences->GameNotificationPreferences
           && preferences->GameNotificationPreferences->EnableRaidInviteNotification;
}

/// From the menu's settings a notice is switched on the server, and the licences are read a page on.
void ChangeASetting(Journey& journey)
{
    // The codename step ended on the profile, which has to close before the map's menu button can
    // be tapped.
    journey.Back();
    journey.WaitFor("the profile closed", [] { return !IsOpen<Tavro::ProfileViewController>(); });
    journey.Tap("Menu");
    journey.WaitFor("the menu", IsOpen<Tavro::MenuViewController>);
    journey.Tap("Settings");
    journey.WaitFor("the settings", IsOpen<Tavro::SettingsViewController>);
    journey.WaitForText("Raid invitations");
    // Read before the tap, because the tap changes it. With invitations on, the wanted value is
    // false, and the wait below lasts until the server's flag is false as well.
    const bool wanted =
        !Contexts::Root()->Resolve<Tavro::IPlayerManager>()->PlayerPreferences().RaidInviteNotificationsIsEnabled;
    journey.Tap("Raid invitations");
    journey.WaitFor("the server to keep the raid invitations flag",
                    [&] { return ServerSendsRaidInvites(journey) == wanted; });
    journey.RunSeconds(1);
    journey.Screenshot("settings");

    // The developers' switches open from the foot of the player's settings, over them.
    journey.Drag("Rows/RelicUnlocked", {0, 500}, 1.0);
    journey.Tap("Developer settings");
    journey.WaitForText("Developer tools");
    journey.Tap("Close");
    journey.WaitForNoText("Developer tools");
    // The settings must have stayed open underneath, as the licences are opened from them next.
    journey.Expect(IsOpen<Tavro::SettingsViewController>(), "the player's settings under the developers' switches");

    journey.Tap("Licences");
    journey.WaitFor("the licences", IsOpen<Tavro::LicensesViewController>);
    journey.WaitForText("1/3");
    journey.Tap("Next");
    journey.WaitForText("2/3");
    journey.WaitForText("OpenSSL");
    journey.RunSeconds(1);
    journey.Screenshot("licences");
    journey.Tap("LicensesViewController (Clone)/View/SafeArea/Close");
    journey.WaitFor("the licences closed", [] { return !IsOpen<Tavro::LicensesViewController>(); });
    // With the settings gone too, closing the licences leads back to the menu, which the next step
    // closes first.
    journey.Expect(!IsOpen<Tavro::SettingsViewController>(), "the settings to have closed behind the licences");
}

/// A level-up that the server refuses opens nothing, and leaves the map's other buttons working.
void TapARefusedLevelUp(Journey& journey)
{
    journey.Tap("Menu/View/SafeArea/Close");
    journey.WaitFor("the menu closed", [] { return !IsOpen<Tavro::MenuViewController>(); });
    const auto ui = Contexts::Root()->Resolve<Tavro::IUIManager>();
    // Either screen is accepted on top, the map's own or the resource drawer.
    journey.WaitFor("the map's screen on top", [&] {
        const auto top = ui->CurrentViewController();
        return top.As<Tavro::MapViewController>() || top.As<Tavro::ResourceDrawerViewController>();
    });
    // The button hears of XP past the next level, which the server has not granted: it answers with a refusal.
    const auto inventory = Contexts::Root()->Resolve<Tavro::IInventory>();
    const Ref<Tavro::ProfileButton> button = Scenes::FindComponent<Tavro::ProfileButton>();
    // The signal goes straight to this button and not over a bus, so the inventory keeps its real
    // XP. With 500 XP held, the button hears 501 of 501 needed, which just reaches the next level.
    button->OnSignalFired(Tavro::PlayerProgressionDidUpdateSignal{.CurrentXP = inventory->CurrentXP() + 1,
                                                                  .CurrentLevel = inventory->CurrentLevel(),
                                                                  .XPRequiredForCurrentLevel = 0,
                                                                  .XPRequiredForNextLevel = inventory->CurrentXP() + 1,
                                                                  .LevelUpIsReady = true});
    journey.Expect(button->LevelUpIsReady(), "the profile button offering a level-up");
    journey.RunSeconds(0.5);
    // Two taps in one frame, while the request is under way, send it once.
    const int levelUps = journey.GetServer().Count(Protos::Method::LEVEL_UP);
    const Ref<Engine::Button> profile = button->GetSceneObject().GetComponent<Engine::Button>();
    profile->Clicked();
    profile->Clicked();
    // The refusal is waited for before the requests are counted; by then the first request has
    // been answered, and the half second after it leaves room for a second one to show.
    journey.WaitForLog("Level up was refused");
    journey.RunSeconds(0.5);
    // Compared with the count taken before the clicks, so earlier requests do not matter: from 0
    // it must be 1, and 2 would mean that both clicks were sent.
    journey.Expect(journey.GetServer().Count(Protos::Method::LEVEL_UP) == levelUps + 1, "one level-up request");
    journey.Expect(!IsOpen<Tavro::ProfileViewController>(), "no profile for a level-up tap");
    // Opening and closing the menu once more shows that the refusal has not left the map's buttons
    // blocked.
    journey.Tap("Menu");
    journey.WaitFor("the menu after the refused level-up", IsOpen<Tavro::MenuViewController>);
    journey.Tap("Menu/View/SafeArea/Close");
    journey.WaitFor("the menu closed", [] { return !IsOpen<Tavro::MenuViewController>(); });
}

void Play(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheTown(journey);
    // Checked before coming back, so that the news seen afterwards is known to come from the
    // return and not from the first launch.
    journey.Expect(!IsOpen<Tavro::NewsFeedViewController>(), "no news before the bounty board");
    Returning::ComeBackToTheNews(journey);
    OpenTheMenu(journey);
    ChangeThePortrait(journey);
    ChangeTheCodename(journey);
    ChangeASetting(journey);
    TapARefusedLevelUp(journey);
}

const Script
    SCRIPT("Comes back to the news, opens the menu with the latest article, the news again and a section from it, "
           "and the profile, where the player picks another portrait and a codename, refused once, then changes a "
           "setting and reads the licences; a level-up that the server refuses leaves the map's buttons working",
           &Play);

} // namespace

} // namespace Sandbox
