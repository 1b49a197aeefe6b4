#include "di/Container.h"
#include "di/Context.h"
#include "engine/base/Files.h"
#include "engine/scene/Scene.h"
#include "missions/chat/ChatBubbleCells.h"
#include "missions/chat/ChatViewController.h"
#include "missions/chat/ContactViews.h"
#include "missions/narrative/INarrativeStoryHistoryManager.h"
#include "missions/screens/MissionModalViewController.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/Geodes.h"
#include "sandbox/journeys/driver/Sight.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/Narrative.h"

namespace Sandbox {

namespace {

constexpr const char* INCOMING = "Aldric Vane is calling";
constexpr const char* MISSION_DONE = "Aldric Vane: mission complete";

/// The chat's messages as the phone keeps them; only its text bubbles when `bubbles`.
std::vector<std::string> StoredMessages(bool bubbles = false)
{
    std::vector<std::string> texts;
    const auto history = Contexts::Root()->Resolve<Tavro::INarrativeStoryHistoryManager>();
    if (const auto* messages = history->TryGetMessages(FIRST_CONTACT_THREAD_ID))
        for (const auto& message : *messages)
            if (!bubbles || message->MessageType() == Tavro::NarrativeStoryMessageType::Message)
                texts.push_back(message->Content());
    return texts;
}

/// The texts of the open chat's bubbles, top to bottom.
std::vector<std::string> ChatBubbles()
{
    std::vector<std::string> texts;
    const auto chats = Scenes::FindComponents<Tavro::ChatViewController>();
    if (chats.empty())
        return texts;
    for (const auto& cell : chats.front()->Cells())
        if (const auto bubble =
                cell ? cell->GetSceneObject().GetComponent<Tavro::ChatMessageBubbleCellView>() : nullptr)
            texts.push_back(bubble->MessageText());
    return texts;
}

/// Whether the map's chats button shows the flag: a new chat, or a completed mission.
bool TheChatButtonShows(const char* flag)
{
    const auto buttons = Scenes::FindComponents<Tavro::ChatButtonView>();
    if (buttons.empty())
        return false;
    const auto animator = buttons.front()->GetSceneObject().GetComponent<Engine::Animator>();
    return animator && animator->GetBool(flag);
}

template <class Preview>
size_t PortraitsOnTheMap()
{
    return Scenes::FindComponents<Preview>().size();
}

template <class Look>
auto OnTheServer(Server& server, Look look)
{
    auto account = server.GetAccount(server.AccountIds().at(0));
    return look(*account);
}

void Play(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    Server& server = journey.GetServer();

    // The inventory brings Aldric's thread, and a banner tells of it.
    journey.WaitForText(INCOMING);
    journey.WaitFor("the chats button to mark a new chat, with Aldric's portrait beside it", [] {
        return TheChatButtonShows("HasNewChat") && PortraitsOnTheMap<Tavro::ChatPreviewUIView>() == 1
               && PortraitsOnTheMap<Tavro::MissionPreviewUIView>() == 0;
    });
    journey.Expect(!TheChatButtonShows("HasCompletedMission"), "no completed mission yet");
    journey.Screenshot("banner");
    journey.Tap(INCOMING);
    journey.WaitForText("Signal found. Is anyone out there?");
    journey.WaitForText("Good. My name is Aldric.");
    journey.Screenshot("chat");

    // Two answers to swipe; the right one is the trusting one.
    journey.WaitForText("I'm here to help.");
    journey.Screenshot("choice");
    journey.Drag("I'm here to help.", {260, 0});
    journey.WaitForText("That's what I hoped you'd say.");
    journey.WaitForText("The supply crate");
    journey.Screenshot("mission");
    journey.Expect(
        OnTheServer(server,
                    [](Account& account) {
                        const NarrativeState& state = account.Get<NarrativeState>();
                        return state.threads.TryGet(FIRST_CONTACT_THREAD_ID)->thread.ConversationHistory->Choices
                                   == std::vector<int32_t>{1}
                               && state.missions.TryGet(FIRST_CONTACT_MISSION_ID)->State
                                      == Protos::Mission::MissionProto::Types::MissionState::ACTIVE;
                    }),
        "the server to record the choice and start the mission");
    journey.Expect(!Sight::ShowsText("Mission started"), "the story to wait behind its mission");

    // The mission's card opens its details: the goal, how far the player is and what it gives.
    journey.Tap("The supply crate");
    journey.WaitForText("Bring back what is inside the crate near you.");
    journey.WaitForText("0/1");
    journey.WaitForText("Small Repair Kit");
    journey.WaitFor("the mission's details to have faded in", [] {
        const auto modals = Scenes::FindComponents<Tavro::MissionModalViewController>();
        return !modals.empty() && !modals.front()->IsFading();
    });
    journey.Screenshot("mission-details");
    journey.Back();
    journey.WaitFor("the details to close",
                    [] { return Scenes::FindComponents<Tavro::MissionModalViewController>().empty(); });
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
        return !shown.empty() && shown.front() == "Signal found. Is anyone out there?" && shown == StoredMessages(true);
    });
    journey.WaitFor("the chat to have faded in", [] {
        const auto chats = Scenes::FindComponents<Tavro::ChatViewController>();
        return !chats.empty() && !chats.front()->IsFading();
    });
    journey.Screenshot("restarted");
    journey.Quit();

    // Without the phone's history the chat is rebuilt from the choices the server keeps. The mission is done meanwhile.
    Files::Remove(journey.DataFolder() / "files" / "NarrativeHistory.json");
    OnTheServer(server, [&](Account& account) { SucceedStoryMission(server, account, FIRST_CONTACT_MISSION_ID); });
    journey.Launch();
    FirstLaunch::WaitForTheMap(journey);
    journey.WaitForText(MISSION_DONE);
    FirstLaunch::WaitForTheMapsScreen(journey);
    journey.WaitFor("the chats button to glow for the completed mission",
                    [] { return TheChatButtonShows("HasCompletedMission"); });
    journey.Screenshot("mission-done");
    journey.Tap(MISSION_DONE);
    journey.WaitForText("There is a supply crate near you.");
    journey.Expect(StoredMessages() == chatted, "the same messages, rebuilt from the server's choices");
    journey.WaitFor("the chat to show the rebuilt bubbles from the first on", [] {
        const std::vector<std::string> shown = ChatBubbles();
        return !shown.empty() && shown.front() == "Signal found. Is anyone out there?" && shown == StoredMessages(true);
    });
    journey.WaitForText("Turn in");
    journey.Screenshot("rebuilt");

    // Turned in from the chat, the mission's loot comes, and behind it the story goes on to its end.
    journey.Tap("Turn in");
    Geodes::CollectTheLoot(journey, "loot");
    journey.WaitForText("I knew I could count on you.");
    journey.WaitForText("Offline");
    journey.Screenshot("ended");
    journey.Expect(
        OnTheServer(server,
                    [](Account& account) {
                        return account.Get<NarrativeState>().threads.TryGet(FIRST_CONTACT_THREAD_ID)->thread.State
                               == Protos::Contact::ContactThreadProto::Types::ContactThreadState::COMPLETED;
                    }),
        "the thread completed on the server once the story ended");
}

const Script
    SCRIPT("Chats with a contact, answers, gets a mission, and finds the chat rebuilt after losing its history", &Play);

} // namespace

} // namespace Sandbox
