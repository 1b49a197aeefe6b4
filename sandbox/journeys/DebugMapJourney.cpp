#include "account/settings/SettingsViewController.h"
#include "core/options/GameOptions.h"
#include "debug/combat/DebugCharacterSelectView.h"
#include "di/Context.h"
#include "engine/content/Content.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Scene.h"
#include "map/api/settings/IMapAutoPingSettings.h"
#include "map/pings/MapPingManager.h"
#include "map/regions/characters/MapCharacter.h"
#include "map/regions/characters/MapRegionCharacterManager.h"
#include "robots/models/CharacterModel.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/driver/Sight.h"
#include "ui/screens/UIWindow.h"

namespace Sandbox {

namespace {

constexpr const char* DEBUG_SETTINGS = "account/settings/DebugSettings";
constexpr const char* DEBUG_REGION = "DebugRegion";

/// In the map's window, as the map's menu opens its screens: the settings then reach the map's own services.
void OpenTheDevelopersSettings()
{
    Contexts::Of(Scenes::Active())
        ->Resolve<Tavro::UIWindow>()
        ->Present(Content::Load<Tavro::SettingsViewController>(DEBUG_SETTINGS));
}

/// The test enemies that stand on the map now.
size_t DebugCharactersOnTheMap()
{
    const Ref<Container> scene = Contexts::Of(Scenes::Active());
    const auto characters = scene ? scene->TryResolve<Tavro::MapRegionCharacterManager>() : nullptr;
    std::vector<std::shared_ptr<Tavro::IMapCharacterData>> infos;
    if (!characters || !characters->TryGetRegionCharacterData(DEBUG_REGION, infos))
        return 0;
    return size_t(
        std::ranges::count_if(infos, [&](const auto& info) { return bool(characters->TryGetCharacter(*info)); }));
}

/// The enemies' objects still in the scene whose model shows, going or not.
size_t CharacterModelsShown()
{
    return size_t(std::ranges::count_if(Scenes::FindComponents<Tavro::MapCharacter>(), [](const auto& character) {
        const auto& model = character->Model();
        return model && std::ranges::any_of(model->Renderers(), [](const auto& r) { return r && r->IsEnabled(); });
    }));
}

/// Whether the map's own ping, which reveals the hidden enemies about the player, is out now.
bool AutoPingOut()
{
    const Ref<Container> scene = Contexts::Of(Scenes::Active());
    const auto pings = scene ? scene->TryResolve<Tavro::MapPingManager>() : nullptr;
    return pings && std::ranges::any_of(pings->Pings(), [](const Tavro::PingInfo& ping) {
               return ping.ActivationType == Tavro::PingActivationType::Auto;
           });
}

/// Scrolls the settings' rows until the row can be tapped, and taps it: the last rows lie below the screen's edge.
void TapRow(Journey& journey, std::string_view caption)
{
    // The list itself, as any row may have gone off the screen after the first drag.
    for (int drags = 0; drags < 4 && !Sight::TapPoint(caption); ++drags)
        journey.Drag("Body/List", {0, 500}, 1.0);
    journey.Tap(caption);
}

void Play(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheMapsScreen(journey);

    // The auto-ping's rows show the map's interval, and each step changes it by a second.
    OpenTheDevelopersSettings();
    const auto pings = Contexts::Of(Scenes::Active())->Resolve<Tavro::IMapAutoPingSettings>();
    const float interval = pings->AutoPingInterval();
    const auto captions = [](float seconds) {
        return std::pair(fmt::format("AutoPing +1s {:g}s now", seconds),
                         fmt::format("AutoPing -1s {:g}s now", seconds));
    };
    TapRow(journey, captions(interval).first);
    journey.RunSeconds(0.3);
    journey.Expect(pings->AutoPingInterval() == interval + 1, "a second more between the map's pings");
    journey.Expect(Sight::ShowsText(captions(interval + 1).first) && Sight::ShowsText(captions(interval + 1).second),
                   "both rows show the longer interval");
    TapRow(journey, captions(interval + 1).second);
    journey.RunSeconds(0.3);
    journey.Expect(pings->AutoPingInterval() == interval, "the map's interval back as it was");

    // The settings' picker offers the opponents only; the chosen one comes to stand at the player.
    TapRow(journey, "Spawn map character");
    journey.WaitForText("Choose the robots");
    journey.RunSeconds(0.5);
    journey.Expect(!Sight::ShowsText("Player"), "only the opponents' list is shown");
    journey.Tap("CHARACTER_NOCTURI_SOLDIER");
    journey.RunSeconds(0.6);
    journey.Expect(Scenes::FindComponent<Tavro::DebugCharacterSelectView>()->SelectedNPC()
                       == Protos::Common::Character::CHARACTER_NOCTURI_SOLDIER,
                   "the tapped opponent is chosen");
    journey.Screenshot("picker");
    // Spawned just after the map's auto-ping, the enemy is still unrevealed when it is cleared: an unrevealed enemy
    // must go without its model ever standing bare, while a revealed one plays its way out.
    journey.WaitFor("the map's auto-ping", [] { return AutoPingOut(); });
    journey.WaitFor("the auto-ping over", [] { return !AutoPingOut(); });
    journey.Tap("Spawn");
    journey.WaitForNoText("Debug settings");
    journey.WaitFor("the test enemy on the map", [] { return DebugCharactersOnTheMap() == 1; });
    FirstLaunch::WaitForTheMapsScreen(journey);
    journey.RunSeconds(1.5);
    journey.Screenshot("spawned");

    // Clearing takes it away.
    OpenTheDevelopersSettings();
    TapRow(journey, "Clear map characters");
    journey.Expect(std::ranges::all_of(Scenes::FindComponents<Tavro::MapCharacter>(),
                                       [](const auto& character) { return character->IsHidden(); }),
                   "the enemy cleared before any ping revealed it");
    journey.WaitFor("the test enemy gone", [] { return DebugCharactersOnTheMap() == 0; });
    journey.Tap("SettingsViewController (Clone)/View/SafeArea/Close");
    FirstLaunch::WaitForTheMapsScreen(journey);
    journey.RunSeconds(1);
    journey.Expect(CharacterModelsShown() == 0, "no enemy's model left standing on the map");
    journey.Screenshot("cleared");
    journey.WaitFor("every enemy's object gone", [] { return Scenes::FindComponents<Tavro::MapCharacter>().empty(); });

    // The camera's field of view follows its slider at once, and the reset brings the default back.
    const auto options = Contexts::Root()->Resolve<Tavro::GameOptions>();
    const float defaultFOV = options->DefaultOptions().FollowCameraFOV;
    OpenTheDevelopersSettings();
    TapRow(journey, "Map camera options");
    journey.WaitForText("Follow field of view");
    journey.RunSeconds(0.5);
    journey.Drag("FollowFOV/Track/Handle", {80, 0}, 0.5);
    journey.RunSeconds(0.5);
    const float dragged = options->CurrentOptions().FollowCameraFOV;
    journey.Expect(dragged > defaultFOV + 1, fmt::format("the slider set the field of view to {:.1f}", dragged));
    journey.Expect(Sight::ShowsText(fmt::format("{:.1f}", dragged)), "the slider shows its value");
    journey.Screenshot("camera-options");
    journey.Tap("FollowFOV/Reset");
    journey.RunSeconds(0.3);
    journey.Expect(options->CurrentOptions().FollowCameraFOV == defaultFOV, "the reset brings the default back");
}

const Script SCRIPT("Spawns a test enemy at the player from the developers' settings, sees it on the map, and clears "
                    "it",
                    &Play);

} // namespace

} // namespace Sandbox
