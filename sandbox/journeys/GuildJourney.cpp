/*
 * Plays a guild's life from founding to leaving, with the founder in this process and the invited
 * member in a second one, both on this process's server. PlayPrime runs the steps in order, and
 * each leans on what the earlier ones left: the guild, its portrait, the member's account and the
 * numbered chat posts. The second process is needed just until the member is in the roster; after
 * that the member's messages are written on the server. Steps act through the screens and then
 * check the screen, the client's guild manager or the server's state.
 */
#include "account/profile/ProfilePictureSelectViewController.h"
#include "core/api/config/gates/IGlobalGameFeatureGateSettings.h"
#include "di/Context.h"
#include "engine/ports/Clipboard.h"
#include "engine/ports/Ports.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/widgets/TextField.h"
#include "protocol/Protos.h"
#include "protocol/player/ClientPlayer.h"
#include "sandbox/device/accounts/SignInSdks.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/driver/Sight.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/inventory/Inventory.h"
#include "sandbox/server/features/platform/Chat.h"
#include "sandbox/server/features/social/Friends.h"
#include "social/api/guilds/IGuildsManager.h"
#include "social/chat/ChatController.h"
#include "social/chat/PlayerChatMessage.h"
#include "social/guilds/screens/GuildsViewController.h"
#include "social/guilds/screens/SearchGuildMemberViewController.h"
#include "ui/menu/MenuViewController.h"

#include <fmt/format.h>
#include <set>
#include <thread>

namespace Sandbox {

namespace {

constexpr const char* PRIME = "prime@example.test";
constexpr const char* MEMBER = "member@example.test";
constexpr const char* GUILD_NAME = "Ironclad";
/// Guilds open at this level.
constexpr int32_t GUILD_LEVEL = 5;
// Two different portraits, so that WaitForPhoto can tell the founder's kept choice from the one
// that RenameRefused picks and cancels.
constexpr Protos::Guild::GuildPortrait PICKED = Protos::Guild::GuildPortrait::GUILD_PORTRAIT_3;
constexpr Protos::Guild::GuildPortrait OTHER = Protos::Guild::GuildPortrait::GUILD_PORTRAIT_7;

template <class T>
bool IsOpen()
{
    return bool(Scenes::FindComponent<T>());
}

/// The other process plays in real time; a wait gives it the time to answer.
Journey::Condition Patiently(Journey::Condition condition)
{
    // Each check of the wrapped condition first sleeps 3 ms of real time, so a thousand checks
    // leave the other process at least three seconds. Without the sleep a wait could use up its
    // checks before the other side has moved.
    return [condition = std::move(condition)] {
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
        return condition();
    };
}

// Finds an account by the user name given at sign-in. Before that user has signed in there is no
// match and the result is empty, which lets PlayPrime poll with it.
std::optional<std::string> AccountOf(Server& server, std::string_view user)
{
    for (const std::string& id : server.AccountIds()) {
        if (server.GetAccount(id)->Who().subject == user)
            return id;
    }
    return std::nullopt;
}

std::string CodenameOf(Server& server, const std::string& account)
{
    return server.GetAccount(account)->Get<Protos::Player::ClientPlayerProto>().Codename;
}

Ref<Tavro::IGuildsManager> Guilds()
{
    return Contexts::Root()->Resolve<Tavro::IGuildsManager>();
}

// The tap puts the focus in the field before the typing. Nothing here clears the field, so text
// already in it is the caller's concern.
void TypeInto(Journey& journey, std::string_view field, std::string text)
{
    journey.Tap(field);
    journey.Type(std::move(text));
}

void SignUp(Journey& journey, const char* user)
{
    // The patience is raised before the first wait of the journey, and the user is set before
    // PlayToTheMap, which goes through the sign-in.
    journey.SetPatience(240);
    journey.GetDevice().Get<GoogleSignIn>().user = user;
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheMap(journey);
}

/// The invited player taps the invitation in the inbox's notice and joins.
void PlayMember(Journey& journey)
{
    SignUp(journey, MEMBER);
    journey.WaitForText(std::string("You are invited to join ") + GUILD_NAME);
    journey.Screenshot("invited");
    journey.Tap(std::string("You are invited to join ") + GUILD_NAME + ".");
    journey.WaitFor("the guild screen", IsOpen<Tavro::GuildsViewController>);
    journey.WaitForText("Join the guild");
    journey.RunSeconds(1);
    journey.Screenshot("invitation");
    journey.Tap("Join the guild");
    journey.WaitForText(std::string("Welcome to ") + GUILD_NAME);
    journey.WaitFor("in the guild", [] { return Guilds()->InAGuild(); });
    journey.RunSeconds(1);
    journey.Screenshot("joined");
    // A plain member may not edit the guild, and is offered no way to.
    journey.Expect(!Sight::TapPoint("Edit the guild"), "no edit for a plain member on the Guild tab");
    journey.Tap("Manage");
    // The check that follows looks for something absent, so it means something only when the
    // Manage tab is up; this text shows that it is.
    journey.WaitForText("Leave the guild");
    journey.Expect(!Sight::TapPoint("Edit the guild"), "no edit for a plain member on the Manage tab");
}

// PlayPrime passes this stage to StartInSecondProcess, so PlayMember runs with a scene, a screen
// and a client of its own.
const Script MEMBER_STAGE(Script::Stage{"member"}, &PlayMember);

void OpenTheGuilds(Journey& journey)
{
    // PlayPrime raises the level on the server, and the client's feature gate opens once it has
    // heard of it. Tapping the menu sooner could find guilds still locked.
    journey.WaitFor("guilds open at the player's level", [] {
        return Contexts::Root()->Resolve<Tavro::IGlobalGameFeatureGateSettings>()->IsFeatureAvailable(
            Tavro::FeatureGate::Guilds);
    });
    journey.Tap("Menu");
    journey.Tap("Guilds");
    journey.WaitFor("the guild screen", IsOpen<Tavro::GuildsViewController>);
}

void WaitForPhoto(Journey& journey, Protos::Guild::GuildPortrait portrait)
{
    // The picture counts as taken when the guild screen holds it and the picker has closed.
    // RenameRefused uses the same wait the other way, to see the earlier portrait return after a
    // cancel.
    journey.WaitFor("the portrait kept for the guild", [portrait] {
        const auto screen = Scenes::FindComponent<Tavro::GuildsViewController>();
        return screen && screen->TempGuildPhoto() == portrait && !IsOpen<Tavro::ProfilePictureSelectViewController>();
    });
}

void PickPortrait(Journey& journey, Protos::Guild::GuildPortrait portrait)
{
    // Ten cells mean that the whole grid is there; the second after it lets the cells settle, as
    // the tap goes to a position read from the screen.
    journey.WaitFor("the guild portraits",
                    [] { return Scenes::FindComponents<Tavro::ProfilePictureGridCell>().size() == 10; });
    journey.RunSeconds(1);
    journey.Expect(!Sight::ShowsText("Use this portrait"), "no confirming a guild's picture: a tap takes it");
    for (const Ref<Tavro::ProfilePictureGridCell>& cell : Scenes::FindComponents<Tavro::ProfilePictureGridCell>()) {
        if (cell->PictureID() == int32_t(portrait))
            journey.TapAt(RectTransform::Of(*cell).ScreenRect().Center());
    }
    WaitForPhoto(journey, portrait);
}

void FoundTheGuild(Journey& journey)
{
    journey.WaitForText("Found a guild");
    journey.RunSeconds(1);
    journey.Screenshot("no-guild");
    journey.Tap("Found a guild");
    journey.Tap("Change picture");
    journey.WaitFor("the guild portraits",
                    [] { return Scenes::FindComponents<Tavro::ProfilePictureGridCell>().size() == 10; });
    journey.RunSeconds(1);
    // A player with no guild has no guild portrait yet: the first one is marked, whatever the player's own is.
    std::vector<int32_t> marked;
    // Starts above any id, so the loop ends with the lowest one. The marked ids must then equal a
    // list of just that id: with ids from 1 up, {1} passes, while {}, {2} and {1, 2} fail.
    int32_t first = INT32_MAX;
    for (const Ref<Tavro::ProfilePictureGridCell>& cell : Scenes::FindComponents<Tavro::ProfilePictureGridCell>()) {
        first = std::min(first, cell->PictureID());
        const Ref<Transform> mark = cell->GetTransform().Find("Selected");
        if (mark && mark->GetSceneObject().IsActiveSelf())
            marked.push_back(cell->PictureID());
    }
    journey.Expect(marked == std::vector{first}, "the first portrait marked");
    journey.Screenshot("portraits");
    PickPortrait(journey, PICKED);
    TypeInto(journey, "Edit/Name", GUILD_NAME);
    TypeInto(journey, "Edit/Description", "Robots first");
    journey.Screenshot("founding");
    journey.Tap("Found it");
    journey.WaitFor("in the guild", [] { return Guilds()->InAGuild(); });
    journey.WaitForText("Robots first");
    // The label is looked up step by step, and a missing screen, object or label counts as not
    // yet. The 1 is the founder, the one member so far.
    journey.WaitFor("the founder counted online", [] {
        const auto screen = Scenes::FindComponent<Tavro::GuildsViewController>();
        const Ref<Transform> online =
            screen ? screen->GetTransform().Find("View/SafeArea/Body/Overview/About/Counts/Online") : nullptr;
        const Ref<Label> label = online ? online->GetComponent<Label>() : nullptr;
        return label && label->GetText() == "1/30";
    });
    journey.RunSeconds(1);
    journey.Screenshot("founded");
}

void InviteTheMember(Journey& journey, const std::string& codename)
{
    journey.Tap("Manage");
    journey.Tap("Invite a player");
    journey.WaitFor("the invitation screen", IsOpen<Tavro::SearchGuildMemberViewController>);
    TypeInto(journey, "Codename", codename);
    journey.Screenshot("inviting");
    // These captions share a layout, and one that wraps would give two lines here and stand out
    // from the others.
    for (const char* caption : {"Copy my friend code", "New code", "Scan a QR code", "Befriend by code"})
        journey.Expect(Sight::LinesOf(caption) == 1, fmt::format("\"{}\" on one line, as its neighbours", caption));
    journey.Tap("Send invitation");
    journey.WaitForText(codename + " is invited to your guild.");
    journey.Screenshot("invited");
}

/// The ids that the guild's chat shows, oldest first.
std::vector<int64_t> ShownIds()
{
    std::vector<int64_t> ids;
    // While the guild screen is closed or its chat has no service yet there are no ids, so a wait
    // built on this goes on instead of failing.
    const auto room = Scenes::FindComponent<Tavro::VeltrixChat::ChatController>();
    if (!room || !room->MessageService())
        return ids;
    for (const auto& entry : room->MessageService()->DisplayedChatData()) {
        // The chat can list entries other than players' messages; the cast gives null for those
        // and they are left out.
        if (const auto* message = dynamic_cast<const Tavro::VeltrixChat::PlayerChatMessageData*>(entry.get()))
            ids.push_back(message->ChatMessageProto.MessageId);
    }
    return ids;
}

/// The messages of one sender in a row stand at one gap from the next, the first of the run as the others, whether
/// a row shows the sender's name or not.
void ExpectEvenGapsInRuns(Journey& journey)
{
    struct Shown {
        Rect bubble;
        std::string sender;
    };
    std::vector<Shown> rows;
    for (const Ref<Tavro::VeltrixChat::PlayerChatMessage>& row :
         Scenes::FindComponents<Tavro::VeltrixChat::PlayerChatMessage>()) {
        const Ref<Transform> bubble = row->GetTransform().Find("Message/Bubble");
        if (bubble && row->MessageData())
            rows.push_back({RectTransform::Of(*bubble).ScreenRect(), row->MessageData()->SenderId()});
    }
    // Top of the screen first.
    std::ranges::sort(rows, std::greater<>(), [](const Shown& row) { return row.bubble.YMax(); });
    // A gap runs from the bottom of the upper bubble to the top of the lower one, with y growing
    // upwards: a bottom at 500 above a top at 488 gives 12. Neighbours from different senders are
    // passed over, as the space between runs may differ.
    std::vector<float> gaps;
    for (size_t i = 1; i < rows.size(); ++i) {
        if (rows[i].sender == rows[i - 1].sender)
            gaps.push_back(rows[i - 1].bubble.y - rows[i].bubble.YMax());
    }
    // One gap would always be even with itself, so two are needed, for example from three messages
    // in a row by one sender.
    journey.Expect(gaps.size() >= 2, "a run of messages by one sender in view");
    // The minimum of an empty range is undefined, so no gaps at all become 0 and 0; the check
    // above has already reported that case.
    const auto [least, most] =
        gaps.empty() ? std::pair(0.f, 0.f) : std::pair(std::ranges::min(gaps), std::ranges::max(gaps));
    // Less than one pixel of difference is allowed for rounding: 12.0 and 12.6 pass, 12 and 14 do
    // not.
    journey.Expect(most - least < 1,
                   fmt::format("even gaps within a sender's run of messages, not {:.1f} to {:.1f} px", least, most));
}

/// The guild's chat shows each id once, in order, up to `newest`.
bool ShowsEachIdOnceUpTo(int64_t newest)
{
    // A sorted list may still repeat an id, so the set is needed as well: 27, 28, 28 is sorted,
    // but its set has two entries against three. The test for empty comes first because back()
    // needs an element.
    const std::vector<int64_t> ids = ShownIds();
    return !ids.empty() && ids.back() == newest && std::set(ids.begin(), ids.end()).size() == ids.size()
           && std::ranges::is_sorted(ids);
}

/// The member's messages come in as they are pushed, one that the push missed is filled in, each shows once after
/// the guild screen is closed and opened again, and a post over the rate limit keeps its text in the field.
void HearTheGuild(Journey& journey, const std::string& member, const std::string& memberName)
{
    Server& server = journey.GetServer();
    const std::string groupId = Guilds()->CurrentGuild()->ChatGroupID;
    const auto from = [&](std::string content) {
        return ChatPost{
            .senderId = member, .senderName = memberName, .senderPortrait = 2, .content = std::move(content)};
    };
    const auto newest = [&] {
        // Ids count up from 1, so the number of posts is also the newest id. ChatInTheGuild leaves
        // 26 posts, and the three sent before the gap is checked make it 29. The group must exist
        // by now, as at() throws otherwise.
        return static_cast<int64_t>(server.State<ChatRooms>()->groups.at(groupId).posts.size());
    };
    PostToChat(server, groupId, from("Welcome, founder"));
    journey.WaitForText("Welcome, founder");
    // The server keeps the next message from the push, so the one after it shows a gap.
    server.State<ChatRooms>()->pushesToSkip = 1;
    PostToChat(server, groupId, from("Missed by the push"));
    PostToChat(server, groupId, from("After the gap"));
    journey.WaitForText("After the gap");
    journey.WaitFor("the skipped message filled in", [&] { return ShowsEachIdOnceUpTo(newest()); });
    // The ids above prove order and no repeats; this text proves that the skipped message itself
    // has arrived.
    journey.WaitForText("Missed by the push");
    journey.RunSeconds(1);
    ExpectEvenGapsInRuns(journey);
    journey.Screenshot("guild-chat-pushed");

    journey.Back();
    journey.WaitFor("the guild screen closed", [] { return !IsOpen<Tavro::GuildsViewController>(); });
    journey.RunSeconds(1);
    // Closing the guild screen may leave the menu open or lead back to the map. OpenTheGuilds
    // starts by tapping the menu button, so it is used only when the menu is not already showing.
    if (IsOpen<Tavro::MenuViewController>()) {
        journey.Tap("Guilds");
        journey.WaitFor("the guild screen", IsOpen<Tavro::GuildsViewController>);
    } else {
        OpenTheGuilds(journey);
    }
    journey.Tap("Chat");
    journey.WaitForText("After the gap");
    PostToChat(server, groupId, from("Heard once"));
    journey.WaitForText("Heard once");
    // The reopened chat has loaded its history and then got a push, two ways by which one message
    // could come in twice. The text above must be on screen first, as this check does not wait.
    journey.Expect(ShowsEachIdOnceUpTo(newest()), "the push once, after a reopening");

    // With a limit of zero the very next post is refused, so the journey need not send a burst of
    // messages. The limit is raised again at the end, so the refusal does not outlast this step.
    server.State<ChatRooms>()->rateLimitPosts = 0;
    TypeInto(journey, "Room/Compose/Input", "Too fast");
    journey.Tap("Room/Compose/Send");
    journey.WaitForText("Slow down");
    const auto input = Scenes::FindComponent<Tavro::VeltrixChat::ChatController>()->GetComponentInChildren<TextField>();
    journey.Expect(input && input->GetText() == "Too fast", "the text kept after the rate limit");
    journey.RunSeconds(1);
    journey.Screenshot("guild-chat-rate-limited");
    server.State<ChatRooms>()->rateLimitPosts = 5;
}

/// Twenty-five messages of the member wait in the guild's chat: its tab shows the newest ten, each pull past the
/// oldest brings the next page, and the founder's own message reaches the guild's group.
void ChatInTheGuild(Journey& journey, const std::string& member, const std::string& memberName)
{
    constexpr int MESSAGES = 25;
    Server& server = journey.GetServer();
    const std::string groupId = Guilds()->CurrentGuild()->ChatGroupID;
    // The posts go straight into the server's store before the Chat tab opens, without PostToChat,
    // so the tab has to fetch them as history. The group is made first if the guild has none yet.
    ChatGroup& group = EnsureChatGroup(*server.State<ChatRooms>(), groupId);
    const int64_t now = server.Now().ToUnixMilliseconds();
    // Each id is one more than the number of posts, so an empty group gets 1 to 25. The times lie
    // a minute apart and end now: message 1 is 24 minutes old, message 25 is new.
    for (int i = 1; i <= MESSAGES; ++i)
        group.posts.push_back({.id = static_cast<int64_t>(group.posts.size()) + 1,
                               .senderId = member,
                               .senderName = memberName,
                               .senderPortrait = 2,
                               .content = "Message " + std::to_string(i),
                               .timestampMs = now - (MESSAGES - i) * 60'000});
    journey.Tap("Chat");
    journey.WaitForText("Message 25");
    journey.Expect(ShownIds().size() == 10, "a page of the newest messages");
    journey.RunSeconds(1);
    journey.Screenshot("guild-chat");
    // Finds the chat anew at each call, so the drag starts from where it stands at that moment.
    const auto list = [] {
        return RectTransform::Of(*Scenes::FindComponent<Tavro::VeltrixChat::ChatController>()).ScreenRect().Center();
    };
    // Pages hold ten messages, so the list grows from 10 to 20 and then to 25, the last page
    // bringing five. A pull may only scroll without reaching the oldest message, so each page gets
    // up to four, and none once it has come.
    for (const size_t shown : {20, 25}) {
        for (int pull = 0; pull < 4 && ShownIds().size() < shown; ++pull) {
            journey.DragAt(list(), list() + Vector2{0, -400}, 0.4);
            journey.RunSeconds(1.5);
        }
        journey.WaitFor("a page of history above", [&] { return ShownIds().size() == shown; });
    }
    const std::vector<int64_t> ids = ShownIds();
    journey.Expect(ids.front() == 1 && ids.back() == MESSAGES && std::set(ids.begin(), ids.end()).size() == ids.size()
                       && std::ranges::is_sorted(ids),
                   "every message from the first on, once");
    ExpectEvenGapsInRuns(journey);
    journey.Screenshot("guild-chat-history");
    // Swipes the other way, back down to the newest messages, before the founder writes a new one.
    for (int swipe = 0; swipe < 4; ++swipe) {
        journey.DragAt(list(), list() + Vector2{0, 700}, 0.3);
        journey.RunSeconds(1.5);
    }
    TypeInto(journey, "Room/Compose/Input", "Hello, guild");
    journey.Tap("Room/Compose/Send");
    journey.WaitFor("the post in the guild's group", [&] {
        const auto& posts = server.State<ChatRooms>()->groups.at(groupId).posts;
        return !posts.empty() && posts.back().content == "Hello, guild";
    });
    journey.WaitForText("Hello, guild");
    journey.RunSeconds(1);
    journey.Screenshot("guild-chat-posted");
}

/// From the invitation screen, the player copies the own friend code and asks the member, by the member's code, to be
/// friends.
void BefriendByCode(Journey& journey, const std::string& prime, const std::string& member)
{
    Server& server = journey.GetServer();
    const std::string primeCode = server.GetAccount(prime)->Get<FriendshipState>().friendCode;
    const std::string memberCode = server.GetAccount(member)->Get<FriendshipState>().friendCode;
    // The length matters for the clipboard check below, which cuts the code into 4, 4 and the
    // rest: ABCDEFGHJKLM is expected as ABCD-EFGH-JKLM.
    journey.Expect(primeCode.size() == 12 && memberCode.size() == 12, "both players have friend codes");
    journey.Tap("Manage");
    journey.Tap("Invite a player");
    journey.WaitFor("the invitation screen", IsOpen<Tavro::SearchGuildMemberViewController>);
    journey.Tap("Copy my friend code");
    journey.WaitForText("Your friend code was copied.");
    journey.Expect(Engine::Ports::Find<Engine::IClipboard>()->Text()
                       == primeCode.substr(0, 4) + "-" + primeCode.substr(4, 4) + "-" + primeCode.substr(8),
                   "the own code on the clipboard, in groups of four");
    // The player reads that the code was copied before looking the member up.
    journey.WaitForNoText("Your friend code was copied.");
    // The friend code goes into the same field that took the codename in InviteTheMember; the
    // button tapped next decides how it is read.
    TypeInto(journey, "Codename", memberCode);
    journey.Tap("Befriend by code");
    journey.WaitForText("Player found");
    journey.Screenshot("member-found-by-code");
    journey.Tap("Send request");
    journey.WaitForText("Your friend request was sent.");
    journey.Expect(server.GetAccount(member)->Get<FriendshipState>().incoming == std::vector{prime},
                   "the member holds the request");
    journey.Tap("SearchGuildMemberViewController (Clone)/View/SafeArea/Body/Cancel");
    journey.WaitFor("the invitation screen closed", [] { return !IsOpen<Tavro::SearchGuildMemberViewController>(); });
    // The player reads the confirmation before going on, so that it is gone before the guild's next answer comes.
    journey.WaitForNoText("Your friend request was sent.");
}

void RenameRefused(Journey& journey)
{
    // The guild is edited from its officers' section of the Manage tab; the Guild tab shows no way to edit it.
    journey.Tap("Guild");
    journey.WaitForText(GUILD_NAME);
    journey.Expect(!Sight::TapPoint("Edit the guild"), "no edit on the Guild tab");
    journey.Tap("Manage");
    journey.Tap("Edit the guild");
    journey.Tap("Change picture");
    PickPortrait(journey, OTHER);
    // The form now holds two changes, a name and a portrait, so the cancel below has both to drop.
    TypeInto(journey, "Edit/Name", " Two");
    // The refusal is logged as an error, so it is announced before the tap that causes it.
    journey.Log().ExpectError("Failed to Set Guild Data: ERROR_INVALID_GUILD_NAME");
    journey.Tap("Save changes");
    journey.WaitForText("The guild could not be changed: ERROR_INVALID_GUILD_NAME");
    journey.Expect(Guilds()->InAGuild(), "a refused name leaves the player in the guild");
    journey.Screenshot("rename-refused");
    journey.Tap("Edit/Buttons/Cancel");
    journey.WaitForText(GUILD_NAME);
    WaitForPhoto(journey, PICKED); // The cancelled pick is not sent with a later edit.
}

void LeaveTheGuild(Journey& journey, const std::string& account)
{
    journey.Tap("Manage");
    journey.Tap("Leave the guild");
    journey.WaitForText("Leave the guild?");
    journey.Screenshot("leaving");
    journey.Tap("Confirm");
    // Both signs are needed: the manager no longer reports membership, and it has let go of the
    // guild's data.
    journey.WaitFor("out of the guild", [] { return !Guilds()->InAGuild() && !Guilds()->CurrentGuild(); });
    journey.Tap("Guild");
    journey.WaitForText("Found a guild");
    // The offer to found a guild shows that the tab has redrawn, so a leave button found now would
    // be a real leftover.
    journey.Expect(!Sight::TapPoint("Leave the guild"), "no way out of a guild the player has left");
    journey.Expect(!journey.GetServer().GetAccount(account)->Get<Protos::Player::ClientPlayerProto>().Codename.empty(),
                   "the player's account");
    journey.Screenshot("left");
}

void PlayPrime(Journey& journey)
{
    SignUp(journey, PRIME);
    Server& server = journey.GetServer();
    const std::string prime = AccountOf(server, PRIME).value();
    {
        // The level is set on the server instead of being earned in play. The account handle lives
        // just for this block and is gone before the screens are driven.
        const auto account = server.GetAccount(prime);
        PlayerInventory(server, *account)
            .SetProgression(Protos::Player::PlayerProgressionTrackType::PLAYER_PROGRESSION_TRACK_DEFAULT, GUILD_LEVEL,
                            0);
    }
    OpenTheGuilds(journey);
    FoundTheGuild(journey);

    journey.StartInSecondProcess(MEMBER_STAGE, "member");
    std::string member;
    // The account appears at sign-in, but the codename may still be empty then, and the invitation
    // needs it. The condition stores the name in `member` as it passes.
    journey.WaitFor("the other player on the map", Patiently([&] {
                        const auto id = AccountOf(server, MEMBER);
                        if (id && !CodenameOf(server, *id).empty())
                            member = CodenameOf(server, *id);
                        return !member.empty();
                    }));
    InviteTheMember(journey, member);
    journey.WaitFor("the other player in the roster", Patiently([] {
                        const auto& guild = Guilds()->CurrentGuild();
                        return guild && guild->GuildMemberData && guild->GuildMemberData->size() == 2;
                    }));
    journey.Tap("Guild");
    journey.WaitForText(member);
    journey.RunSeconds(1);
    journey.Screenshot("roster");
    // From here on the member is just an account on the server: the steps below post in its name
    // and read its state, with no second client to answer.
    journey.EndSecondProcess();

    // This must come before HearTheGuild, as it expects the chat to start at id 1 and end at 25,
    // and it creates the group whose posts HearTheGuild counts.
    ChatInTheGuild(journey, AccountOf(server, MEMBER).value(), member);
    HearTheGuild(journey, AccountOf(server, MEMBER).value(), member);
    journey.Tap("Guild");
    BefriendByCode(journey, prime, AccountOf(server, MEMBER).value());
    RenameRefused(journey);
    LeaveTheGuild(journey, prime);
}

const Script SCRIPT(
    "Founds a guild with a picture, invites a player by codename, who accepts from the inbox on the "
    "other phone; the guild's chat pages in the member's messages, takes the founder's, hears pushes and fills a "
    "skipped one, shows each once after a reopening and keeps a rate-limited text; from the invitation "
    "screen the founder copies the own friend code and asks the "
    "member by code to be friends; a rename is refused, and the founder leaves",
    &PlayPrime);

} // namespace

} // namespace Sandbox
