/*
 * Plays a visit to the public chat against the sandbox's ChatRooms, checking both the ids in the
 * room's message list and the texts on the screen. The message ids run on through the whole
 * journey: 1 to 25 are seeded, 26 is the player's own post, 27 to 29 are pushed while the room is
 * open, and 30 comes after it is reopened. Each step expects the newest id that the step before
 * left, so the steps cannot be reordered or given another post without changing the numbers. The
 * limits come last, since the suspension is not lifted.
 */
#include "account/settings/SettingsViewController.h"
#include "engine/graphics/SpriteAtlas.h"
#include "engine/scene/Scene.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/widgets/TextField.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/server/features/platform/Chat.h"
#include "social/chat/ChatController.h"
#include "social/chat/PlayerChatMessage.h"
#include "social/chat/PlayerChatViewController.h"
#include "ui/menu/MenuViewController.h"

#include <set>

namespace Sandbox {

namespace {

using Tavro::VeltrixChat::ChatController;
using Tavro::VeltrixChat::PlayerChatMessageData;

// The seeded history and the later pushes must both go to this group, the one whose messages the
// room shows.
constexpr const char* GROUP = "corvane-public";
constexpr const char* ROOM = "PlayerChatViewController (Clone)/View/SafeArea/Body/Room";

template <class T>
bool IsOpen()
{
    return bool(Scenes::FindComponent<T>());
}

/// The ids that the open room shows, oldest first.
std::vector<int64_t> ShownIds()
{
    std::vector<int64_t> ids;
    const auto room = Scenes::FindComponent<ChatController>();
    // Before the room or its service exists the list is empty, which the waiting checks take as
    // not there yet.
    if (!room || !room->MessageService())
        return ids;
    for (const auto& entry : room->MessageService()->DisplayedChatData()) {
        // Entries of other kinds in the list are passed over, so the page sizes below count
        // players' messages alone.
        if (const auto* message = dynamic_cast<const PlayerChatMessageData*>(entry.get()))
            ids.push_back(message->ChatMessageProto.MessageId);
    }
    return ids;
}

// The list must be in ascending order, without repeats, and end at the newest id. It may start
// anywhere: 16 to 25 passes for 25, while 24, 25, 25 fails because its set holds two ids against
// three in the list.
bool ShowsEachIdOnceUpTo(int64_t newest)
{
    const std::vector<int64_t> ids = ShownIds();
    return !ids.empty() && ids.back() == newest && std::set(ids.begin(), ids.end()).size() == ids.size()
           && std::ranges::is_sorted(ids);
}

/// A row whose text begins so draws the named emoji from the emoji sheet in its text.
bool DrawsEmoji(const std::string& textStart, const std::string& emoji)
{
    for (const auto& row : Scenes::FindComponents<Tavro::VeltrixChat::PlayerChatMessage>()) {
        for (const Ref<Label>& label : row->GetComponentsInChildren<Label>()) {
            // The first label that matches decides. The tag alone is not enough: the label must
            // also have a sheet that holds the sprite.
            if (label->PlainText().starts_with(textStart))
                return label->GetText().find("<sprite name=\"" + emoji + "\">") != std::string::npos && label->Sprites()
                       && label->Sprites()->GetSprite(emoji);
        }
    }
    return false;
}

/// A message of one of the room's two regulars, each with a portrait of their own, in history and in pushes alike.
ChatPost From(const std::string& sender, std::string content)
{
    return {.senderId = sender,
            .senderName = sender,
            .senderPortrait = sender == "Cy" ? 3 : 2,
            .content = std::move(content)};
}

void SeedTheGroup(Journey& journey)
{
    // Held through the loop, because the group is a reference reached through it.
    auto rooms = journey.GetServer().State<ChatRooms>();
    ChatGroup& group = EnsureChatGroup(*rooms, GROUP);
    for (int id = 1; id <= 25; ++id) {
        // Ids 3, 6 and so on up to 24 are Cy's, the rest Bo's, so both senders appear on each
        // page.
        const std::string sender = id % 3 == 0 ? "Cy" : "Bo";
        ChatPost post = From(sender, "Message " + std::to_string(id));
        post.id = id;
        // One minute apart, so the times rise with the ids: message 25 comes 1,500,000 ms after
        // the base.
        post.timestampMs = 1'767'000'000'000 + id * 60'000;
        group.posts.push_back(std::move(post));
    }
}

// Each tap needs a button of the screen before it, so each screen is awaited before the next tap.
void OpenTheRoom(Journey& journey)
{
    journey.Tap("Menu");
    journey.WaitFor("the menu", IsOpen<Tavro::MenuViewController>);
    journey.Tap("Settings");
    journey.WaitFor("the settings", IsOpen<Tavro::SettingsViewController>);
    journey.Tap("Open chat");
    journey.WaitFor("the chat room", IsOpen<Tavro::VeltrixChat::PlayerChatViewController>);
}

// Returns without waiting for an answer: the callers wait for whichever result they expect, a sent
// post or a refusal.
void Post(Journey& journey, const std::string& text)
{
    journey.Tap(std::string(ROOM) + "/Compose/Input");
    journey.Type(text);
    journey.Press(Key::Enter);
    journey.Tap(std::string(ROOM) + "/Compose/Send");
}

std::string InputText()
{
    const auto room = Scenes::FindComponent<Tavro::VeltrixChat::PlayerChatViewController>();
    // A closed room reads as empty too, so an empty result means a cleared field only while the
    // room is open.
    return room ? room->GetComponentInChildren<TextField>()->GetText() : std::string();
}

void PageTheHistoryIn(Journey& journey)
{
    journey.WaitForText("Message 25");
    // The first page holds 10 of the 25 seeded messages, ids 16 to 25.
    journey.Expect(ShownIds().size() == 10, "a page of the newest messages");
    journey.RunSeconds(1);
    journey.Screenshot("room");
    // Each pull past the oldest row brings the page below it; a longer list takes a swipe or two to its top first.
    for (const size_t shown : {20, 25}) {
        // Stops pulling as soon as the page is in, after four pulls at most. The totals go from 10
        // to 20 and then to 25, the last page having only five messages left.
        for (int pull = 0; pull < 4 && ShownIds().size() < shown; ++pull) {
            journey.Drag(std::string(ROOM) + "/Messages", {0, -400}, 0.4);
            journey.RunSeconds(1.5);
        }
        journey.WaitFor("a page of history above", [&] { return ShownIds().size() == shown; });
    }
    // With 25 different ids shown and 25 the newest, these can only be the seeded 1 to 25.
    journey.Expect(ShowsEachIdOnceUpTo(25), "every message from the first on, once");
    journey.Screenshot("history");
    // Back down to the newest, where the room follows what comes in.
    for (int swipe = 0; swipe < 4; ++swipe) {
        journey.Drag(std::string(ROOM) + "/Messages", {0, 700}, 0.3);
        journey.RunSeconds(1.5);
    }
}

void TalkInTheRoom(Journey& journey)
{
    Post(journey, "Hello <b>room</b> :wave:");
    journey.WaitFor("the field emptied", [] { return InputText().empty(); });
    journey.WaitFor("the post in the room", [] { return ShowsEachIdOnceUpTo(26); });
    // The tags must show as the characters the player typed, not turn the word bold.
    journey.WaitForText("Hello <b>room</b>");
    journey.Expect(DrawsEmoji("Hello", "wave"), "the shortcode drawn as the emoji sheet's wave");
    PostToChat(journey.GetServer(), GROUP, From("Bo", "Welcome!"));
    journey.WaitForText("Welcome!");
    // The server keeps the next message from the push, so the one after it shows a gap.
    journey.GetServer().State<ChatRooms>()->pushesToSkip = 1;
    // This one is stored as 28 but not pushed. The next arrives as 29 after 27, and from that gap
    // the room has to fetch what it missed.
    PostToChat(journey.GetServer(), GROUP, From("Cy", "Was I heard?"));
    PostToChat(journey.GetServer(), GROUP, From("Bo", "After the gap"));
    journey.WaitForText("After the gap");
    journey.WaitFor("the skipped message filled in", [] { return ShowsEachIdOnceUpTo(29); });
    // The text proves that 28 itself was filled in, beyond the order and the newest id.
    journey.WaitForText("Was I heard?");
    journey.RunSeconds(1);
    journey.Screenshot("talk");
}

void ComeBack(Journey& journey)
{
    journey.Tap("PlayerChatViewController (Clone)/View/SafeArea/Close");
    journey.WaitFor("the room closed", [] { return !IsOpen<Tavro::VeltrixChat::PlayerChatViewController>(); });
    journey.RunSeconds(1);
    // The settings closed behind the room, down to the menu.
    journey.Tap("Settings");
    journey.WaitFor("the settings again", IsOpen<Tavro::SettingsViewController>);
    journey.Tap("Open chat");
    journey.WaitFor("the chat room again", IsOpen<Tavro::VeltrixChat::PlayerChatViewController>);
    // The history must be back before the next post, so that the new message reaches the open room
    // as a push and not as part of the loaded page.
    journey.WaitForText("After the gap");
    PostToChat(journey.GetServer(), GROUP, From("Cy", "Heard once"));
    journey.WaitForText("Heard once");
    // Leaves time for a late second copy to arrive, which the check for repeats would then catch.
    journey.RunSeconds(1);
    journey.Expect(ShowsEachIdOnceUpTo(30), "the push once, after a reopening");
}

void HitTheLimits(Journey& journey)
{
    // No posts are allowed at all, so the very next one meets the limit without a burst of
    // messages.
    journey.GetServer().State<ChatRooms>()->rateLimitPosts = 0;
    Post(journey, "Too fast");
    journey.WaitForText("Slow down");
    journey.Expect(InputText() == "Too fast", "the text kept after the rate limit");
    journey.Screenshot("rate-limited");
    {
        auto rooms = journey.GetServer().State<ChatRooms>();
        // The limit is raised again so that the next refusal can come only from the suspension.
        rooms->rateLimitPosts = 5;
        rooms->bannedAccounts.insert(journey.GetServer().AccountIds().at(0));
    }
    // The chat refuses a suspended player's post as a failed call: the room says the message could not be sent.
    journey.Tap(std::string(ROOM) + "/Compose/Send");
    journey.WaitForText("Check your connection");
    // The same text has now outlived two refusals: the second send was a tap on the button alone,
    // with nothing typed again.
    journey.Expect(InputText() == "Too fast", "the text kept for a suspended player");
    journey.RunSeconds(1);
    journey.Screenshot("suspended");
}

void Play(Journey& journey)
{
    // The history is written before the game starts, so it is complete when the room first asks
    // for it.
    SeedTheGroup(journey);
    FirstLaunch::PlayToTheMap(journey);
    OpenTheRoom(journey);
    PageTheHistoryIn(journey);
    TalkInTheRoom(journey);
    ComeBack(journey);
    HitTheLimits(journey);
}

const Script
    SCRIPT("Opens the public chat: pages its history in, posts, hears a push and a skipped message, comes back "
           "without repeats, and meets the rate limit and a suspension",
           &Play);

} // namespace

} // namespace Sandbox
