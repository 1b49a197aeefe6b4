/*
 * Places a local story near the player's home position, taps its character on the map and follows
 * the tap to the story's chat. The result is checked at three points: the signal on the map's bus,
 * the chat's text on the screen, and the request counted by the server. The listener has to be on
 * the bus before the tap, and the character needs its model before it can be aimed at.
 */
#include "engine/scene/Scene.h"
#include "map/regions/localstories/LocalStoryNPCManager.h"
#include "protocol/core/Rpc.h"
#include "sandbox/device/DeviceLocation.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/Geodes.h"
#include "sandbox/journeys/MapScreen.h"
#include "sandbox/server/features/map/Spawns.h"
#include "signals/SignalBus.h"

namespace Sandbox {

namespace {

constexpr int64_t STORY = 77;
// The negative east value puts the character 25 metres to the west; with 30 metres north it stands
// about 39 metres away.
constexpr Spawns::Offset BESIDE_THE_PHONE{.northMetres = 30, .eastMetres = -25};

/// Notes the stories that the map's taps select.
struct Selections final : Tavro::ISignalListener<Tavro::LocalStoryNpcDidSelectSignal> {
    // Keeps a copy of each signal, so that its fields can be read after the call has returned.
    void OnSignalFired(const Tavro::LocalStoryNpcDidSelectSignal& signal) override { selected.push_back(signal); }
    std::vector<Tavro::LocalStoryNpcDidSelectSignal> selected;
};

// Searches the scenes anew at each call and may come back empty, so the waiting lambdas test the
// result before they use it.
Ref<Tavro::LocalStoryNPC> TheStoryCharacter()
{
    return Scenes::FindComponent<Tavro::LocalStoryNPC>();
}

void Play(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheTown(journey);
    Spawns::PlaceALocalStory(journey.GetServer(), DeviceLocation::Home().Latitude, DeviceLocation::Home().Longitude,
                             STORY, 0, BESIDE_THE_PHONE);
    journey.WaitFor("the story's character on the map", [] {
        const auto npc = TheStoryCharacter();
        return npc && npc->Model() && npc->RegionID() == Spawns::LocalStoryRegionId(STORY);
    });
    journey.RunSeconds(1);
    journey.Screenshot("story-character");

    Selections selections;
    // The bus is given a local object, so the listener is removed again below, while that object
    // still exists.
    Geodes::TheMapsBus()->AddListener<Tavro::LocalStoryNpcDidSelectSignal>(selections);
    // The buddy, walking about the avatar, or a post on the same ray would take the tap.
    MapScreen::TapWhereItStandsClear(
        journey, "the story's character",
        [] {
            // Null while the character or its model is missing, which tells the helper that there
            // is nothing to tap yet.
            const auto npc = TheStoryCharacter();
            return npc && npc->Model() ? &npc->GetSceneObject() : nullptr;
        },
        [&] { return !selections.selected.empty(); });
    Geodes::TheMapsBus()->RemoveListener<Tavro::LocalStoryNpcDidSelectSignal>(selections);
    // Reading the first entry relies on the tap helper having returned with its condition met,
    // that is, with a selection noted.
    const Tavro::LocalStoryNpcDidSelectSignal& selected = selections.selected.front();
    journey.Expect(selected.RegionID == Spawns::LocalStoryRegionId(STORY), "the story's region to be selected");
    journey.Expect(selected.LocalStoryID == TheStoryCharacter()->LocalStoryNPCID(),
                   "the story's character to be named");
    journey.Expect(selections.selected.size() == 1, "one selection");

    // The server starts the story, and its character's chat opens with the story's first lines.
    journey.WaitForText("Not many look this closely");
    journey.RunSeconds(1);
    journey.Screenshot("story-chat");
    journey.Expect(journey.GetServer().Count(Protos::Method::START_LOCAL_STORY) == 1, "the story started once");
}

const Script SCRIPT("A local story's character stands beside its region's centre near the player, and a tap on it "
                    "starts the story in its character's chat",
                    &Play);

} // namespace

} // namespace Sandbox
