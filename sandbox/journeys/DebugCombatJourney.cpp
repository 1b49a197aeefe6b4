#include "account/settings/SettingsViewController.h"
#include "combat/api/combatants/ICombatant.h"
#include "combat/combatants/CombatantsManager.h"
#include "combat/playback/CombatActionManager.h"
#include "debug/combat/DebugCharacterSelectView.h"
#include "debug/combat/DebugCombatAnimationViewController.h"
#include "di/Context.h"
#include "engine/content/Content.h"
#include "engine/scene/Scene.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/driver/Sight.h"
#include "ui/screens/UIWindow.h"

namespace Sandbox {

namespace {

constexpr const char* DEBUG_SETTINGS = "account/settings/DebugSettings";
constexpr const char* SETTINGS_CLOSE = "SettingsViewController (Clone)/View/SafeArea/Close";

Ref<Tavro::DebugCombatAnimationViewController> Tool()
{
    return Scenes::FindComponent<Tavro::DebugCombatAnimationViewController>();
}

/// Both robots stand in the arena with their models.
bool BothRobotsStand()
{
    const auto combatants = Scenes::FindComponent<Tavro::CombatantsManager>();
    if (!combatants || combatants->Combatants().size() != 2)
        return false;
    return std::ranges::all_of(combatants->Combatants(),
                               [](const auto& each) { return each && each->IsInitialized() && each->Model(); });
}

bool NoRobots()
{
    const auto combatants = Scenes::FindComponent<Tavro::CombatantsManager>();
    return combatants && combatants->Combatants().empty();
}

bool IsPlaying()
{
    const auto tool = Tool();
    const auto playback = tool ? Contexts::Of(tool->GetSceneObject())->Resolve<Tavro::CombatActionManager>() : nullptr;
    return playback && playback->IsRunningAction();
}

/// Plays the chosen card and watches it: the move buttons go while it plays and come back after.
void PlayTheChosenCard(Journey& journey, std::string_view screenshot)
{
    journey.Tap("Play card");
    journey.WaitFor("the card playing", &IsPlaying);
    journey.RunSeconds(0.6);
    journey.Expect(!Sight::ShowsText("Play card"), "the move buttons are hidden while the card plays");
    journey.Screenshot(screenshot);
    journey.WaitFor("the card played", [] { return !IsPlaying(); });
    journey.WaitForText("Play card");
}

/// Drags the card list, as far as it looks to be, until the card with this caption stands on the mark, and taps it.
void ChooseCard(Journey& journey, std::string_view caption)
{
    constexpr float PIXELS_PER_CARD = 48;
    const auto& cards = Tool()->CardViewModels();
    const auto target = std::ranges::find_if(
        cards, [&](const auto& card) { return Tavro::DebugCombatCardCell::Caption(card) == caption; });
    journey.Expect(target != cards.end(), fmt::format("the list has \"{}\"", caption));
    const int wanted = static_cast<int>(target - cards.begin());
    for (int drags = 0; drags < 60 && Tool()->CurrentCardIndex() != wanted; ++drags) {
        const float distance = std::clamp(float(wanted - Tool()->CurrentCardIndex()), -8.0f, 8.0f);
        journey.Drag("Cards", {0, distance * PIXELS_PER_CARD}, 1.0);
        journey.RunSeconds(1); // Until the list has snapped.
    }
    journey.Tap(caption);
    journey.RunSeconds(0.6);
    journey.Expect(Tool()->CurrentCardIndex() == wanted, fmt::format("\"{}\" is chosen", caption));
}

void Play(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheMapsScreen(journey);

    // The developers' settings lead to the tool, which opens on its chooser.
    Contexts::Root()->Resolve<Tavro::UIWindow>()->Present(Content::Load<Tavro::SettingsViewController>(DEBUG_SETTINGS));
    for (int drags = 0; drags < 4 && !Sight::TapPoint("Combat animation debug"); ++drags)
        journey.Drag("Rows/Teleport", {0, 500}, 1.0); // The last rows lie below the screen's edge.
    journey.Tap("Combat animation debug");
    journey.WaitFor("the combat animation tool", [] { return bool(Tool()); });
    // The settings stay open over the new scene until they are closed.
    journey.Tap(SETTINGS_CLOSE);
    journey.WaitForText("Choose the robots");
    journey.RunSeconds(0.5);
    journey.Screenshot("chooser");

    // An opponent with a fight's model here, tapped in its list; then both robots are spawned, and the card list opens
    // on the basic attack.
    journey.Tap("CHARACTER_NOCTURI_SOLDIER");
    journey.RunSeconds(0.6);
    const auto chooser = Scenes::FindComponent<Tavro::DebugCharacterSelectView>();
    journey.Expect(chooser->SelectedPlayer() == Protos::Common::Character::CHARACTER_BRENNIC,
                   "the player's list starts on Brennic");
    journey.Expect(chooser->SelectedNPC() == Protos::Common::Character::CHARACTER_NOCTURI_SOLDIER,
                   "the tapped opponent is chosen");
    journey.Screenshot("opponent-chosen");
    journey.Tap("Spawn");
    journey.WaitFor("both robots in the arena", &BothRobotsStand);
    journey.WaitForText("Play card");
    journey.RunSeconds(1);
    const auto& tool = *Tool();
    journey.Expect(tool.CardViewModels()[size_t(tool.CurrentCardIndex())].Card
                       == Protos::CombatV2::CombatCardV2::COMBAT_CARD_ATTACK,
                   "the list opens on the basic attack");
    // The five test animations come first, under the largest card ids, then every card from the unset one.
    const auto& cards = tool.CardViewModels();
    journey.Expect(cards.size() > 6 && int32_t(cards[0].Card) == 2147483647 && int32_t(cards[4].Card) == 2147483643
                       && cards[5].Card == Protos::CombatV2::CombatCardV2::COMBAT_CARD_UNSET,
                   "the test animations are listed first, under ids of their own");
    journey.Screenshot("spawned");

    // The basic attack has no template here, so playing it does nothing.
    journey.Tap("Play card");
    journey.RunSeconds(1);
    journey.Expect(!IsPlaying() && Sight::ShowsText("Play card"), "a card without a template plays nothing");

    // A card of the templates, listed by its name, played by the player.
    ChooseCard(journey, "Claw");
    PlayTheChosenCard(journey, "claw");

    // A test animation, listed before the cards, played by the opponent.
    ChooseCard(journey, "Test: victory");
    journey.Tap("PlayerSide");
    journey.Screenshot("test-entry-chosen");
    PlayTheChosenCard(journey, "victory");

    // Clear takes both away and returns to the chooser; exit goes back to the map.
    journey.Tap("Clear robots");
    journey.WaitFor("the arena empty", &NoRobots);
    journey.WaitForText("Choose the robots");
    journey.Screenshot("cleared");
    journey.Tap("Exit");
    journey.WaitFor("the map again", [] { return FirstLaunch::IsOnTheMap(); });
    FirstLaunch::WaitForTheMapsScreen(journey);
    journey.Screenshot("back-on-the-map");
}

const Script SCRIPT("Spawns two robots in the combat animation tool, plays a card and a test animation with either "
                    "side, clears them and goes back to the map",
                    &Play);

} // namespace

} // namespace Sandbox
