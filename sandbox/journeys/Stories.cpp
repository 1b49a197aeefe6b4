/*
 * Plays the steps of one contact's story and checks them from three sides: the texts on screen,
 * the scene's components and the account's state on the server. AnswerAldric starts the mission,
 * CollectTheSupplyCrate completes it and TurnInTheMission ends the thread; the other two steps
 * open views between these. They keep nothing in variables between them: each relies on the screen
 * and server state that the one before left behind, so their order matters. The small helpers look
 * things up afresh at each call, which lets the waits poll them.
 */
#include "sandbox/journeys/Stories.h"

#include "di/Container.h"
#include "di/Context.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Scene.h"
#include "map/avatar/PlayerAvatarInfo.h"
#include "map/regions/geodes/MapRegionGeode.h"
#include "missions/api/narrative/INarrativeStoryHistoryManager.h"
#include "missions/chat/ChatViewController.h"
#include "missions/chat/ContactViews.h"
#include "missions/screens/MissionModalViewController.h"
#include "protocol/core/Rpc.h"
#include "sandbox/journeys/Geodes.h"
#include "sandbox/journeys/MapScreen.h"
#include "sandbox/journeys/driver/Sight.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/missions/Narrative.h"
#include "widgets/chat/ChatMessageBubbleCellView.h"

#include <array>

namespace Sandbox::Stories {

namespace {

using MissionState = Protos::Mission::MissionProto::Types::MissionState;
using ThreadState = Protos::Contact::ContactThreadProto::Types::ContactThreadState;

// These texts are matched against the screen, and INCOMING and MISSION_DONE are also tapped to
// open the chat, so they must follow the wording the game shows.
constexpr const char* INCOMING = "Aldric Vane is calling";
constexpr const char* MISSION_DONE = "Aldric Vane: mission complete";
constexpr const char* MISSION_CARD = "The supply crate";
// StoryChatJourney.cpp has its own copy of this text, so the two change together.
constexpr const char* FIRST_MESSAGE = "Signal found. Is anyone out there?";
/// A walking pace, in metres a second.
constexpr double WALKING = 1.4;
/// About fifteen metres of latitude.
constexpr double SHORT_OF_THE_CRATE_DEGREES = 15.0 / 111'195;

// Returns the result of `look` by value, as plain `auto` drops a reference, so nothing handed back
// points into the account. The account must already exist, which means after the sign-up.
template <class Look>
auto OnTheServer(Server& server, Look look)
{
    auto account = server.GetAccount(server.AccountIds().at(0));
    return look(*account);
}

// A mission the account does not have yet reads as the zero state instead of a null dereference.
MissionState MissionOnTheServer(Server& server)
{
    return OnTheServer(server, [](Account& account) {
        const auto* mission = account.Get<NarrativeState>().missions.TryGet(FIRST_CONTACT_MISSION_ID);
        return mission ? mission->State : MissionState{};
    });
}

// Matches by how the region's id starts, whatever follows. A despawned geode can still be found in
// the scene, so its state is tested too.
bool IsTheCrate(const Tavro::MapRegionGeode& geode)
{
    return geode.GeodeData().RegionID.starts_with(SupplyCrateRegionId(""))
           && geode.State() != Tavro::RegionObjectState::Despawned;
}

// Gives the first match, or null while there is none. Callers in a wait test for null before they
// use it.
Ref<Tavro::MapRegionGeode> TheCrate()
{
    for (const Ref<Tavro::MapRegionGeode>& geode : Scenes::FindComponents<Tavro::MapRegionGeode>())
        if (geode && IsTheCrate(*geode))
            return geode;
    return nullptr;
}

// Accepts null. The visuals are asked only once the geode is revealed, so the order of the tests
// matters.
bool IsSelectable(const Ref<Tavro::MapRegionGeode>& geode)
{
    return geode && geode->State() == Tavro::RegionObjectState::Revealed
           && geode->Visuals()->Selectable()->IsSelectable();
}

bool TheChatHasFadedIn()
{
    const auto chats = Scenes::FindComponents<Tavro::ChatViewController>();
    return !chats.empty() && !chats.front()->IsFading();
}

} // namespace

// Reads the history manager rather than the chat's view, so it works with the chat closed. A
// thread without history gives an empty list.
std::vector<std::string> StoredMessages(bool bubbles)
{
    std::vector<std::string> texts;
    const auto history = Contexts::Root()->Resolve<Tavro::INarrativeStoryHistoryManager>();
    if (const auto* messages = history->TryGetMessages(FIRST_CONTACT_THREAD_ID))
        for (const auto& message : *messages)
            if (!bubbles || message->MessageType() == Tavro::NarrativeStoryMessageType::Message)
                texts.push_back(message->Content());
    return texts;
}

// Empty when no chat is open, so a caller that compares this with StoredMessages(true) should also
// check that it isn't empty: two empty lists are equal.
std::vector<std::string> ChatBubbles()
{
    std::vector<std::string> texts;
    const auto chats = Scenes::FindComponents<Tavro::ChatViewController>();
    if (chats.empty())
        return texts;
    // A cell may be null or hold something other than a text bubble; both are skipped.
    for (const auto& cell : chats.front()->Cells())
        if (const auto bubble =
                cell ? cell->GetSceneObject().GetComponent<Tavro::ChatMessageBubbleCellView>() : nullptr)
            texts.push_back(bubble->MessageText());
    return texts;
}

// The flag is a bool parameter of the button's animator. False also comes back when the button or
// its animator is missing, so a negative check means something only once the button is known to be
// there.
bool TheChatButtonShows(const char* flag)
{
    const auto buttons = Scenes::FindComponents<Tavro::ChatButtonView>();
    if (buttons.empty())
        return false;
    const auto animator = buttons.front()->GetSceneObject().GetComponent<Engine::Animator>();
    return animator && animator->GetBool(flag);
}

void AnswerAldric(Journey& journey)
{
    Server& server = journey.GetServer();
    journey.WaitForText(INCOMING);
    journey.WaitFor("the chats button to mark a new chat, with a contact's portrait beside it", [] {
        return TheChatButtonShows("HasNewChat") && !Scenes::FindComponents<Tavro::ChatPreviewUIView>().empty();
    });
    // The wait above has just found the button, so false here really means that the flag is off.
    journey.Expect(!TheChatButtonShows("HasCompletedMission"), "no completed mission yet");
    journey.Screenshot("banner");
    journey.Tap(INCOMING);
    journey.WaitForText(FIRST_MESSAGE);
    journey.WaitForText("There you are. My name is Aldric.");
    journey.Screenshot("chat");

    // Two answers to swipe; the right one is the trusting one.
    journey.WaitForText("I'm here to help.");
    journey.Screenshot("choice");
    journey.Drag("I'm here to help.", {260, 0});
    journey.WaitForText("That's what I hoped you'd say.");
    journey.WaitForText(MISSION_CARD);
    journey.Screenshot("mission");
    // The history must hold exactly one choice, number 1: {0}, or {1, 1} from an answer recorded
    // twice, would fail.
    journey.Expect(OnTheServer(server,
                               [](Account& account) {
                                   return account.Get<NarrativeState>()
                                              .threads.TryGet(FIRST_CONTACT_THREAD_ID)
                                              ->thread.ConversationHistory->Choices
                                          == std::vector<int32_t>{1};
                               })
                       && MissionOnTheServer(server) == MissionState::ACTIVE,
                   "the server to record the choice and start the mission");
    journey.Expect(!Sight::ShowsText("Supplies delivered"), "the story to wait behind its mission");
}

void ReadTheMissionsDetails(Journey& journey)
{
    // The card's pill offers the details.
    journey.Tap("Details");
    journey.WaitForText("Bring back what is inside the crate near you.");
    journey.WaitForText("0/1");
    journey.WaitForText("Small Repair Kit");
    // The wait for the fade keeps a half-transparent modal out of the screenshot.
    journey.WaitFor("the mission's details to have faded in", [] {
        const auto modals = Scenes::FindComponents<Tavro::MissionModalViewController>();
        return !modals.empty() && !modals.front()->IsFading();
    });
    journey.Screenshot("mission-details");
    journey.Back();
    // Until the modal has left the scene, the next step could act on it instead of the chat.
    journey.WaitFor("the details to close",
                    [] { return Scenes::FindComponents<Tavro::MissionModalViewController>().empty(); });
}

void CollectTheSupplyCrate(Journey& journey)
{
    Server& server = journey.GetServer();
    journey.WaitFor("the supply crate on the map", [] { return TheCrate() && TheCrate()->IsInitialized(); });
    // The player stops a few steps south of the crate, in reach, rather than inside it.
    const auto place = TheCrate()->GeodeData().SpawnLocation;
    // 15 metres over 111,195 metres a degree is about 0.000135 degrees; taking that from the
    // latitude goes south, and the longitude stays.
    journey.Walk(std::array{std::pair{place.Latitude - SHORT_OF_THE_CRATE_DEGREES, place.Longitude}}, WALKING);
    // The region's id can be null or empty at first, so both are ruled out before the ping.
    journey.WaitFor("the avatar's region", [] {
        const auto region = MapScreen::Resolve<Tavro::IPlayerAvatarInfo>()->CurrentRegionID();
        return region && !region->empty();
    });
    journey.Tap(MapScreen::PING);
    journey.WaitFor("the ping to reveal the crate", [] { return IsSelectable(TheCrate()); });
    journey.RunSeconds(0.5);
    journey.Screenshot("supply-crate");
    // Counted just before the tap, so that the later check sees this tap's requests alone: from 0
    // it must come to exactly 1, and a second request would fail it.
    const int collected = server.Count(Protos::Method::COLLECT_RELIC);
    // The tap needs screen coordinates, so the crate's position is projected only now, after the
    // walk has moved the avatar.
    const Vector3 onScreen = Camera::Main()->WorldToScreenPoint(TheCrate()->GetTransform().Position());
    journey.TapAt({onScreen.x, onScreen.y});
    Geodes::CollectTheLoot(journey, "supply-crate-loot");
    journey.Expect(server.Count(Protos::Method::COLLECT_RELIC) == collected + 1, "the crate collected once");
    // SUCCESS is not the end: the mission becomes TURNED_IN only in TurnInTheMission.
    journey.Expect(MissionOnTheServer(server) == MissionState::SUCCESS, "the crate to complete the mission");
    journey.WaitForText(MISSION_DONE);
    journey.WaitFor("the chats button to glow for the completed mission",
                    [] { return TheChatButtonShows("HasCompletedMission"); });
    journey.Screenshot("mission-done");
}

// Either way in must lead to the same thread, which the texts waited for at the end confirm.
void OpenTheChatOfTheDoneMission(Journey& journey)
{
    // The banner shows for a few seconds; after it, the chat opens from the menu.
    if (Sight::ShowsText(MISSION_DONE)) {
        journey.Tap(MISSION_DONE);
    } else {
        journey.Tap("Menu");
        journey.Tap("Missions");
        journey.Tap("Chats");
        journey.Tap("First contact");
    }
    journey.WaitForText("There is a supply crate near you.");
    journey.WaitForText("Turn in");
    journey.WaitFor("the chat to have faded in", TheChatHasFadedIn);
}

void TurnInTheMission(Journey& journey)
{
    Server& server = journey.GetServer();
    journey.Tap("Turn in");
    Geodes::CollectTheLoot(journey, "loot");
    journey.WaitForText("I knew I could count on you.");
    journey.WaitForText("Offline");
    // Checked after the story's closing texts, since a card seen earlier might not yet show the
    // mission as turned in.
    journey.Expect(!Sight::ShowsText("Details"), "no details offered on the card of the mission turned in");
    journey.Screenshot("ended");
    journey.Expect(MissionOnTheServer(server) == MissionState::TURNED_IN, "the mission turned in on the server");
    // Looked at once and not waited for, so the waits for the closing texts must stay before it.
    journey.Expect(
        OnTheServer(server,
                    [](Account& account) {
                        return account.Get<NarrativeState>().threads.TryGet(FIRST_CONTACT_THREAD_ID)->thread.State
                               == ThreadState::COMPLETED;
                    }),
        "the thread completed on the server once the story ended");
}

} // namespace Sandbox::Stories
