#include "engine/base/Files.h"
#include "engine/scene/Scene.h"
#include "missions/chat/ChatViewController.h"
#include "missions/chat/ContactViews.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/Stories.h"
#include "sandbox/journeys/driver/Sight.h"

namespace Sandbox {

namespace {

using Stories::ChatBubbles;
using Stories::StoredMessages;

constexpr const char* FIRST_MESSAGE = "Signal found. Is anyone out there?";

template <class Preview>
size_t PortraitsOnTheMap()
{
    return Scenes::FindComponents<Preview>().size();
}

void Play(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);

    // The inventory brings Aldric's thread, and a banner tells of it; his is the only portrait beside the chats.
    journey.WaitFor("Aldric's portrait beside the chats button", [] {
        return PortraitsOnTheMap<Tavro::ChatPreviewUIView>() == 1
               && PortraitsOnTheMap<Tavro::MissionPreviewUIView>() == 0;
    });
    Stories::AnswerAldric(journey);
    Stories::ReadTheMissionsDetails(journey);
    const std::vector<std::string> chatted = StoredMessages();

    // After a restart the phone's history is kept: the chat, opened from the menu, shows the same bubbles.
    journey.Restart();
    FirstLaunch::WaitForTheMapsScreen(journey);
    journey.WaitFor("Aldric's portrait among the map's missions, no longer among its chats", [] {
        return PortraitsOnTheMap<Tavro::MissionPreviewUIView>() == 1
               && PortraitsOnTheMap<Tavro::ChatPreviewUIView>() == 0;
    });
    journey.Screenshot("map-mission");
    journey.Tap("Menu");
    journey.Tap("Missions");
    journey.Tap("Chats");
    journey.Tap("First contact");
    journey.WaitForText("There is a supply crate near you.");
    journey.Expect(StoredMessages() == chatted, "the same messages after the restart");
    journey.WaitFor("the chat to show the kept bubbles from the first on", [] {
        const std::vector<std::string> shown = ChatBubbles();
        return !shown.empty() && shown.front() == FIRST_MESSAGE && shown == StoredMessages(true);
    });
    journey.WaitFor("the chat to have faded in", [] {
        const auto chats = Scenes::FindComponents<Tavro::ChatViewController>();
        return !chats.empty() && !chats.front()->IsFading();
    });
    journey.Screenshot("restarted");
    journey.Quit();

    // Without the phone's history the chat is rebuilt from the choices the server keeps, once the crate near the
    // phone has completed the mission.
    Files::Remove(journey.DataFolder() / "files" / "NarrativeHistory.json");
    journey.Launch();
    FirstLaunch::WaitForTheMap(journey);
    FirstLaunch::WaitForTheMapsScreen(journey);
    Stories::CollectTheSupplyCrate(journey);
    Stories::OpenTheChatOfTheDoneMission(journey);
    journey.Expect(StoredMessages() == chatted, "the same messages, rebuilt from the server's choices");
    journey.WaitFor("the chat to show the rebuilt bubbles from the first on", [] {
        const std::vector<std::string> shown = ChatBubbles();
        return !shown.empty() && shown.front() == FIRST_MESSAGE && shown == StoredMessages(true);
    });
    journey.Screenshot("rebuilt");

    // Turned in from the chat, the mission's loot comes, and behind it the story goes on to its end.
    Stories::TurnInTheMission(journey);
}

const Script SCRIPT("Chats with a contact, answers, gets a mission, finds its supply crate near the phone, and finds "
                    "the chat rebuilt after losing its history",
                    &Play);

} // namespace

} // namespace Sandbox
