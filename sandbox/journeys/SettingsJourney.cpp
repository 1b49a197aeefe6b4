/*
 * Changes sound, music, vibration and language in the settings, restarts the game and checks that
 * the options and the vibration switch come back as they were left, then returns to English. Play
 * compares a copy of the options taken before the restart with one read after it. Each check of
 * the vibration looks at both the stored option and the switch on the screen. While the
 * pseudo-locale is on, texts show as ids, so the shared steps reach their controls by object path.
 */
#include "account/safety/SafetyReminderViewController.h"
#include "account/settings/SettingsViewController.h"
#include "core/options/GameOptions.h"
#include "di/Context.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/widgets/Toggle.h"
#include "protocol/common/Language.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/driver/Sight.h"
#include "ui/menu/MenuViewController.h"

namespace Sandbox {

namespace {

using Language = Protos::Common::Language;

/// In the pseudo-locale every text shows its id, so the way to the settings goes by the controls' places.
constexpr const char* MENU = "Hud/MapView/Menu";
constexpr const char* SETTINGS_ENTRY = "Body/Entries/Settings";
// The same title in English and in the pseudo-locale; which of the two shows tells which language
// the screen is using.
constexpr const char* SETTINGS_TITLE = "Settings";
constexpr const char* SETTINGS_TITLE_ID = "ID_SETTINGS_TITLE";

// A screen that exists but is inactive does not count as open, and with no such screen at all the
// answer is false.
template <class Screen>
bool IsOpen()
{
    return std::ranges::any_of(Scenes::FindComponents<Screen>(),
                               [](const auto& screen) { return screen->GetSceneObject().IsActiveInHierarchy(); });
}

// Gives the current options by reference, so Play copies them where it needs a value to compare
// with later. Resolving at each call means that no reference is carried over the restart.
Tavro::GameOptions::Options& Options()
{
    return Contexts::Root()->Resolve<Tavro::GameOptions>()->CurrentOptions();
}

/// Where the open settings' vibration switch stands, if they show one.
std::optional<bool> TheVibrationSwitch()
{
    for (const auto& screen : Scenes::FindComponents<Tavro::SettingsViewController>()) {
        const Ref<Transform> row = screen->GetTransform().Find("View/SafeArea/Body/List/Rows/Haptic");
        const Ref<Toggle> toggle = row ? row->GetSceneObject().GetComponent<Toggle>() : nullptr;
        // The switch of an inactive settings screen is passed over, as it is not the one the
        // player sees.
        if (screen->GetSceneObject().IsActiveInHierarchy() && toggle)
            return toggle->IsOn();
    }
    // An empty optional equals neither true nor false, so a missing switch fails the checks for on
    // and for off alike.
    return std::nullopt;
}

// Works from the map in either language, before and after the restart, since it taps by path and
// waits for screens, not texts.
void OpenTheSettings(Journey& journey)
{
    journey.Tap(MENU);
    journey.WaitFor("the menu", IsOpen<Tavro::MenuViewController>);
    journey.Tap(SETTINGS_ENTRY);
    journey.WaitFor("the settings", IsOpen<Tavro::SettingsViewController>);
    journey.RunSeconds(0.5);
}

void CloseTheSettings(Journey& journey)
{
    journey.Tap("SettingsViewController (Clone)/View/SafeArea/Close");
    journey.WaitFor("the settings closed", [] { return !IsOpen<Tavro::SettingsViewController>(); });
}

void Play(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheMapsScreen(journey);

    // Sound off, music down, vibration off (a new install has it on), and the developers' pseudo-locale.
    OpenTheSettings(journey);
    journey.WaitForText(SETTINGS_TITLE);
    // Checked before anything is touched; otherwise vibration found off later would not prove that
    // the tap did it.
    journey.Expect(Options().UseHaptic && TheVibrationSwitch() == true, "vibration on at first, and its switch on");
    // The long drag takes the handle to the left end, so the volume is later expected to be
    // exactly 0. The shorter one for the music stops partway, so any value between 0.2 and 0.9
    // will do.
    journey.Drag("Rows/Sound/Track/Handle", {-600, 0}, 0.5);
    journey.Drag("Rows/Music/Track/Handle", {-150, 0}, 0.5);
    journey.Tap("Vibration");
    // The developers' languages, which show the texts' ids, are chosen on their own screen over the player's.
    journey.Expect(!Sight::ShowsText("Pseudo-locale") && !Sight::ShowsText("No language"),
                   "the player offered only the players' languages");
    // Scrolls the list to reach the developers' entry; the opposite drag after that screen closes
    // brings the list back.
    journey.Drag("Rows/RelicUnlocked", {0, 500}, 1.0);
    journey.Tap("Developer settings");
    journey.WaitForText("Developer tools");
    // Their row ends the developers' list, below the screen's edge.
    for (int drags = 0; drags < 4 && !Sight::TapPoint("Pseudo-locale"); ++drags)
        journey.Drag("Body/List", {0, 500}, 1.0);
    journey.Tap("Pseudo-locale");
    journey.Tap("Close");
    journey.WaitForNoText("Developer tools");
    journey.Drag("Rows/RelicUnlocked", {0, -500}, 1.0);
    // The title turning into its id shows that the language took effect at once on the open
    // screen, without a restart.
    journey.WaitForText(SETTINGS_TITLE_ID);
    // A copy, not a reference: it has to keep these values through the restart for the comparison
    // at the end.
    const Tavro::GameOptions::Options chosen = Options();
    journey.Expect(chosen.SFXVolume == 0, "the sound off");
    journey.Expect(chosen.MusicVolume > 0.2f && chosen.MusicVolume < 0.9f,
                   fmt::format("the music turned down, to {:.2f}", chosen.MusicVolume));
    journey.Expect(!chosen.UseHaptic && TheVibrationSwitch() == false, "vibration off, and its switch off");
    journey.Expect(chosen.ChosenLanguage == int32_t(Language::LANGUAGE_DEBUG), "the pseudo-locale chosen");
    journey.RunSeconds(0.5);
    journey.Screenshot("changed");
    CloseTheSettings(journey);

    // After a restart the map speaks the pseudo-locale: the safety reminder shows its texts' ids.
    journey.Restart();
    FirstLaunch::WaitForTheMap(journey);
    FirstLaunch::WaitForTheTown(journey);
    journey.WaitFor("the map's intro to end", &FirstLaunch::IsTheMapActive);
    // The reminder comes over the map and has to be acknowledged before the menu can be used
    // again.
    journey.WaitFor("the safety reminder", IsOpen<Tavro::SafetyReminderViewController>);
    journey.WaitForText("ID_SAFETY_ACKNOWLEDGE");
    journey.RunSeconds(0.5);
    journey.Screenshot("reminder-in-the-pseudo-locale");
    journey.Tap("SafetyReminderViewController (Clone)/View/SafeArea/Body/Acknowledge");
    journey.WaitFor("the safety reminder to close", [] { return !IsOpen<Tavro::SafetyReminderViewController>(); });

    OpenTheSettings(journey);
    journey.WaitForText(SETTINGS_TITLE_ID);
    const Tavro::GameOptions::Options kept = Options();
    // The volumes are compared exactly, so a music volume that came back even slightly rounded
    // would fail.
    journey.Expect(kept.SFXVolume == chosen.SFXVolume && kept.MusicVolume == chosen.MusicVolume, "the volumes kept");
    journey.Expect(!kept.UseHaptic && TheVibrationSwitch() == false, "vibration kept off, and its switch off");
    journey.Expect(kept.ChosenLanguage == chosen.ChosenLanguage, "the language kept");
    journey.RunSeconds(0.5);
    journey.Screenshot("kept");

    // The language's entry is found by its plain name even while the title shows its id.
    journey.Tap("English");
    // The title must turn from its id back to English text before the stored language is checked.
    journey.WaitForText(SETTINGS_TITLE);
    journey.Expect(Options().ChosenLanguage == int32_t(Language::LANGUAGE_EN), "English again");
    journey.RunSeconds(0.5);
    journey.Screenshot("english-again");
    CloseTheSettings(journey);
}

// Constructed at program start, which hands Play to Script; no other code here uses it.
const Script SCRIPT("Turns the sound off, the music down and vibration off, picks the pseudo-locale, and finds them "
                    "all again after a restart",
                    &Play);

} // namespace

} // namespace Sandbox
