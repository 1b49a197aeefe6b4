/*
 * Tests the guild chat as a player sees it, with the controller, its message service and the
 * list's rows built from the authored room and served by the sandbox's chat. Set-up signs in,
 * seeds three posts for one guild and none for another, and places the screen; a test then
 * configures a guild, which makes the room load that guild's messages and fill rows with them.
 * Loading and layout take frames, so the tests wait on the service's state or the rows before they
 * measure. They cover switching guilds, refused posts, row heights, history placed above, markup
 * and rebinding rows.
 */
#include "tests/support/RPCTest.h"

#include "engine/ui/draw/RoundedImage.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/widgets/RecyclingList.h"
#include "engine/ui/widgets/TextField.h"
#include "sandbox/server/features/platform/Chat.h"
#include "social/chat/ChatController.h"
#include "social/chat/ChatManager.h"
#include "social/chat/GuildChatViewController.h"
#include "social/chat/PlayerChatMessage.h"
#include "tests/support/MockPlayerManager.h"
#include "tests/ui/StageTest.h"

namespace Tavro::VeltrixChat {
namespace {

using namespace ChatProtos;
using Sandbox::ChatRooms;
using testing::NiceMock;
using testing::ReturnRef;

constexpr const char* FIRST_GUILD = "guild-first";
constexpr const char* SECOND_GUILD = "guild-second";

/// The guild's chat tab on its authored room, against the sandbox's chat.
class ChatScreenTest : public WithStage<Sandbox::SandboxTest> {
protected:
    ChatScreenTest()
    {
        Container& container = GetContainer();
        InstallRPCManager(container);
        ON_CALL(m_player, Codename).WillByDefault(ReturnRef(m_codename));
        container.BindInstance<IPlayerManager>(m_player);
        container.BindInstance(Instantiate(Content::Parse<ChatManager>(R"({"ChatManager": {}})")));
        StartContainer();
        SignIn();
        {
            auto rooms = GetServer().State<ChatRooms>();
            auto& posts = Sandbox::EnsureChatGroup(*rooms, FIRST_GUILD).posts;
            for (int id = 1; id <= 3; ++id)
                posts.push_back({.id = id, .senderId = "bo", .senderName = "Bo", .content = fmt::format("m{}", id)});
            // The second guild's group exists but holds no posts, which is the empty room the
            // switching test opens.
            Sandbox::EnsureChatGroup(*rooms, SECOND_GUILD);
        }
        m_screen = Place<GuildChatViewController>(R"({"GuildChatViewController": {"m_chatController": "Room",
            "m_inputField": "Room/Compose/Input"}, "children": {"Room": {"from": "@builtin/social/chat/ChatRoom"}}})");
        m_room = m_screen->GetComponentInChildren<ChatController>();
    }

    /// The contents of the message rows that the list shows.
    std::vector<std::string> ShownRows() const
    {
        // A row without data or without a message counts as an empty string, so the size is the
        // number of rows even while some are unfilled.
        std::vector<std::string> shown;
        for (const Ref<PlayerChatMessage>& row : m_screen->GetComponentsInChildren<PlayerChatMessage>()) {
            const auto& data = row->MessageData();
            const auto* message = data ? data->ChatMessageProto.ChatMessage.Get() : nullptr;
            shown.push_back(message ? message->Content : std::string());
        }
        return shown;
    }

    // Waits for the exact number of rows, not just for the loaded flag: when guilds are switched,
    // rows of the earlier one would otherwise go unnoticed. The service is tested for null first
    // because the room may not have one yet. Two more frames let the layout settle.
    void Open(const std::string& guild, size_t rows)
    {
        m_screen->ConfigureGuildChat(guild);
        EXPECT_TRUE(RunUntil([&] {
            const ChatMessageService* service = m_room->MessageService();
            return service && service->InitialLoadChatHistoryCompleted && ShownRows().size() == rows;
        })) << guild
            << "\n"
            << LogText();
        RunFrames(2);
    }

    Label& InputText() const { return Find(*m_room, "Input")->GetComponent<TextField>()->GetLabel(); }

    std::string m_codename = "ada";
    NiceMock<MockPlayerManager> m_player;
    Ref<GuildChatViewController> m_screen;
    Ref<ChatController> m_room;
};

TEST_F(ChatScreenTest, AnotherGuildsEmptyRoomDropsTheOldRowsAndShowsItsFirstPush)
{
    Open(FIRST_GUILD, 3);
    EXPECT_EQ(ShownRows(), (std::vector<std::string>{"m1", "m2", "m3"}));

    Open(SECOND_GUILD, 0);
    EXPECT_TRUE(ShownRows().empty()) << "no row of the first guild stays";

    Sandbox::PostToChat(GetServer(), SECOND_GUILD, {.senderId = "bo", .senderName = "Bo", .content = "hello"});
    EXPECT_TRUE(RunUntil([&] { return ShownRows() == std::vector<std::string>{"hello"}; })) << LogText();
}

TEST_F(ChatScreenTest, ARefusedPostsRedGoesWithItsNetworkWarningAtTheNextPost)
{
    Open(FIRST_GUILD, 3);
    const Color own = InputText().GetColor();
    // A lost request, and the chat refusing a banned player's post: both are failures of the call.
    const std::pair<const char*, std::function<void(bool)>> refusals[] = {
        {"lost",
         [&](bool on) {
             // Good for one request, so switching it off needs no step; the ban below lasts until
             // it is cleared.
             if (on)
                 GetServer().Inject(Sandbox::ActionId(ChatAction::PROXY_CHAT_ACTION), Sandbox::Fault::Refuse(),
                                    {.times = 1});
         }},
        {"banned",
         [&](bool on) {
             auto rooms = GetServer().State<ChatRooms>();
             if (on)
                 rooms->bannedAccounts.insert(GetServer().AccountIds().at(0));
             else
                 rooms->bannedAccounts.clear();
         }},
    };
    // Carried across both rounds: a refused post adds no row, so the count goes from 3 to 4 and
    // then to 5.
    size_t rows = 3;
    for (const auto& [name, refuse] : refusals) {
        SCOPED_TRACE(name);
        refuse(true);
        m_room->OnSendMessage(name);
        ASSERT_TRUE(RunUntil([&] { return InputText().GetColor() == Color::Red(); })) << LogText();
        EXPECT_TRUE(Find(*m_room, "Network")) << "the network warning shows";
        // Even the banned case shows the network warning and not a suspension, as the refusal
        // arrives as a failed call.
        EXPECT_FALSE(Find(*m_room, "Suspended"));
        refuse(false);

        m_room->OnSendMessage("sent");
        EXPECT_TRUE(RunUntil([&] { return ShownRows().size() == rows + 1; })) << LogText();
        ++rows;
        EXPECT_EQ(InputText().GetColor(), own);
        EXPECT_FALSE(Find(*m_room, "Network"));
    }
}

TEST_F(ChatScreenTest, EveryRowTheListShowsIsANewOneThatShowsOneMessage)
{
    {
        auto rooms = GetServer().State<ChatRooms>();
        auto& posts = Sandbox::EnsureChatGroup(*rooms, FIRST_GUILD).posts;
        for (int id = 4; id <= 40; ++id)
            posts.push_back({.id = id, .senderId = "bo", .senderName = "Bo", .content = fmt::format("m{}", id)});
    }
    // Open is not used, as the number of rows in view depends on the list's size and not on the 40
    // posts.
    m_screen->ConfigureGuildChat(FIRST_GUILD);
    ASSERT_TRUE(RunUntil([&] {
        const ChatMessageService* service = m_room->MessageService();
        return service && service->InitialLoadChatHistoryCompleted;
    })) << LogText();
    // A page of history above, so that the list is longer than its view.
    ChatMessageService& service = *m_room->MessageService();
    const size_t firstPage = service.DisplayedChatData().size();
    service.LoadingMessages = true;
    // 31 is the oldest of the newest ten ids, 31 to 40, so the page asked for lies directly above.
    service.LoadChatHistory(service.CurrentChannelId(), 31);
    ASSERT_TRUE(RunUntil([&] { return service.DisplayedChatData().size() > firstPage; })) << LogText();
    RunFrames(2);
    RecyclingList& list = *Find(*m_room, "Messages")->GetComponent<RecyclingList>();
    // Each row, as long as it lives, keeps the name of the message it was made for.
    std::vector<std::pair<Ref<PlayerChatMessage>, std::string>> seen;
    // Checks the rows met so far before it adds new ones. A destroyed row's Ref tests false and is
    // passed over, but its entry stays, so seen counts rows over the whole scroll; a row reused
    // for another message would no longer match its recorded name.
    const auto look = [&] {
        for (const auto& [row, name] : seen)
            if (row)
                EXPECT_EQ(row->GetSceneObject().Name(), name);
        for (const Ref<PlayerChatMessage>& row : m_screen->GetComponentsInChildren<PlayerChatMessage>()) {
            if (std::ranges::none_of(seen, [&](const auto& entry) { return entry.first == row; }))
                seen.emplace_back(row, row->GetSceneObject().Name());
        }
    };
    // Going back to 0 and 2000 brings messages into view again after their rows had left it.
    for (const float position : {0.f, 2000.f, 0.f, 1000.f, 2000.f}) {
        list.SetScrollPosition(position);
        RunFrames(2);
        look();
    }
    EXPECT_GT(seen.size(), static_cast<size_t>(list.CellCount())) << "rows that came back into view are new ones";
}

TEST_F(ChatScreenTest, ARowStandsAtLeastAtItsEntrysHeightAndATallerOneGetsTheSpacer)
{
    // Must equal m_cellSpacerHeight in the content below.
    constexpr float SPACER = 8;
    // A floor below every case, as the room's rows have: the entry's height sets the row's.
    const Ref<PlayerChatMessage> row = Place<PlayerChatMessage>(R"({"RectTransform": {"anchor": "Bottom"},
        "LayoutElement": {"min": [-1, 44]}, "ListLayout": {}, "SizeFitter": {"width": false},
        "PlayerChatMessage": {"m_cellLayout": ".", "m_cellSpacerHeight": 8},
        "children": {"Content": {"LayoutElement": {"preferred": [-1, 120]}}}})");
    LayoutElement& content = *Find(*row, "Content")->GetComponent<LayoutElement>();
    struct Case {
        float contentHeight;
        float entryHeight;
        float measured;
    };
    // One row goes through the cases in turn while the entry is new each time. Content of 180
    // outgrows the default and measures 180 + 8 = 188; given 188 to start with, it stays 188 and
    // not 196. From 0, content of 120 measures 128.
    const Case cases[] = {
        {120, ChatData::DEFAULT_CELL_HEIGHT, ChatData::DEFAULT_CELL_HEIGHT},
        {180, ChatData::DEFAULT_CELL_HEIGHT, 180 + SPACER},
        {180, 180 + SPACER, 180 + SPACER}, // filled again: the spacer is not added twice
        {120, 0, 120 + SPACER},            // an entry whose height was reset is measured anew
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("{} in {}", each.contentHeight, each.entryHeight));
        content.SetPreferredSize(Axis::Vertical, each.contentHeight);
        const auto entry = std::make_shared<PlayerChatMessageData>();
        entry->CellHeight = each.entryHeight;
        row->SetData(entry, each.entryHeight == 0);
        EXPECT_FLOAT_EQ(entry->CellHeight, each.measured);
    }
}

TEST_F(ChatScreenTest, ATallRowThatComesIntoViewTakesTheHeightItMeasured)
{
    {
        auto rooms = GetServer().State<ChatRooms>();
        auto& posts = Sandbox::EnsureChatGroup(*rooms, FIRST_GUILD).posts;
        // Ids 6, 9, 12, 15 and 18 get nine lines and the others one; the senders alternate, so no
        // two neighbours share one.
        for (int id = 4; id <= 20; ++id) {
            // Every third post runs taller than the height a new entry is given.
            posts.push_back(
                {.id = id,
                 .senderId = id % 2 ? "bo" : "cy",
                 .senderName = id % 2 ? "Bo" : "Cy",
                 .content = id % 3 ? fmt::format("m{}", id) : fmt::format("m{}\n2\n3\n4\n5\n6\n7\n8\n9", id)});
        }
    }
    m_screen->ConfigureGuildChat(FIRST_GUILD);
    ASSERT_TRUE(RunUntil([&] {
        const ChatMessageService* service = m_room->MessageService();
        return service && service->InitialLoadChatHistoryCompleted;
    })) << LogText();
    RunFrames(3);

    // Rows made while scrolling measure themselves after the list placed them.
    RecyclingList& list = *Find(*m_room, "Messages")->GetComponent<RecyclingList>();
    const auto& entries = m_room->MessageService()->DisplayedChatData();
    int tall = 0;
    for (const float position : {0.f, 400.f, 900.f, 1400.f}) {
        list.SetScrollPosition(position);
        RunFrames(2);
        // Stops one short of the end because a row's extent is read from where the next one
        // starts; both cells must exist for that, so pairs without them are skipped.
        for (int row = 0; row + 1 < static_cast<int>(entries.size()); ++row) {
            if (!list.CellAt(row) || !list.CellAt(row + 1))
                continue;
            // The distance between two starts is the row's height plus one spacing; if a row
            // measured itself but the list kept the old height, the difference would show here.
            const float height = entries[size_t(row)]->CellHeight;
            EXPECT_NEAR(list.CellStart(row + 1) - list.CellStart(row) - list.Spacing(), height, 0.5f)
                << "row " << row << " at " << position;
            EXPECT_GE(height, ChatData::DEFAULT_CELL_HEIGHT) << row;
            tall += height > ChatData::DEFAULT_CELL_HEIGHT;
        }
    }
    // Without a tall row in the sample the comparison above would prove little.
    EXPECT_GT(tall, 0);
}

TEST_F(ChatScreenTest, HistoryComesInAboveTheTopRowWhateverTheListsSpacingAndPadding)
{
    {
        auto rooms = GetServer().State<ChatRooms>();
        auto& posts = Sandbox::EnsureChatGroup(*rooms, FIRST_GUILD).posts;
        for (int id = 4; id <= 25; ++id)
            posts.push_back({.id = id,
                             .senderId = "bo",
                             .senderName = "Bo",
                             .content = fmt::format("m{}\nsecond line\nthird line\nfourth line\nfifth line", id)});
    }
    // Must match the spacing in the overrides; the padding of 30 differs from it, so that the two
    // can't be mistaken for each other.
    constexpr float SPACING = 12;
    // The screen from the set-up is replaced to change the list's spacing and padding; m_room
    // pointed into the old one, so it is fetched again.
    Destroy(m_screen->GetSceneObject());
    m_screen = Place<GuildChatViewController>(R"({"GuildChatViewController": {"m_chatController": "Room",
        "m_inputField": "Room/Compose/Input"}, "children": {"Room": {"from": "@builtin/social/chat/ChatRoom",
        "overrides": {"Messages": {"RecyclingList": {"spacing": 12, "padding": 30}}}}}})");
    m_room = m_screen->GetComponentInChildren<ChatController>();
    m_screen->ConfigureGuildChat(FIRST_GUILD);
    ASSERT_TRUE(RunUntil([&] {
        const ChatMessageService* service = m_room->MessageService();
        return service && service->InitialLoadChatHistoryCompleted;
    })) << LogText();
    RunFrames(2);

    RecyclingList& list = *Find(*m_room, "Messages")->GetComponent<RecyclingList>();
    list.SetScrollPosition(0);
    ChatMessageService& service = *m_room->MessageService();
    const size_t before = service.DisplayedChatData().size();
    // Where the old top row stands once the room has placed the history above it.
    std::optional<float> belowTheTop;
    int oldTop = 0;
    // Called with the number of entries put in front, so the old top row now has that index: after
    // ten older messages it is row 10. The handler is added after the room is set up, so that it
    // sees the list as the room left it.
    service.DisplayQueriedMessagesOnScroller += Unowned([&](int count) {
        oldTop = count;
        belowTheTop = list.CellStart(count) - list.ScrollPosition();
    });
    service.LoadingMessages = true;
    service.LoadChatHistory(service.CurrentChannelId(), 16);
    ASSERT_TRUE(RunUntil([&] { return service.DisplayedChatData().size() > before; })) << LogText();

    ASSERT_TRUE(belowTheTop);
    EXPECT_NEAR(*belowTheTop, SPACING, 0.5f) << "the old top row starts one spacing below the view's top";
    RunFrames(3);
    EXPECT_NEAR(list.CellStart(oldTop) - list.ScrollPosition(), SPACING, 0.5f) << "and stays there";

    // One sender throughout: the topmost row in view alone shows the name, wherever the padding and the spacing
    // put it.
    const int top = static_cast<int>(service.DisplayedChatData().size()) - 6;
    // Five past the row's start cuts its upper edge but keeps it topmost. With 20 entries, top is
    // 14, rows 14 to 16 are checked and three more lie below.
    list.SetScrollPosition(list.CellStart(top) + 5);
    RunFrames(2);
    for (int row = top; row < top + 3; ++row) {
        const Ref<RecycledCell> shown = list.CellAt(row);
        ASSERT_TRUE(shown) << row;
        // Sender is found on the top row and must be missing on the two below it, as they continue
        // the same sender's run.
        EXPECT_EQ(Find(*shown, "Sender") != nullptr, row == top) << row;
    }
}

TEST_F(ChatScreenTest, ASendersMarkupShowsAsTypedInTheNameAndTheMessage)
{
    Open(FIRST_GUILD, 3);
    const std::string name = "<b>Eve</b> & co";
    // As it comes from a poster whose client escaped it.
    const std::string content = "<i>hi</i> &amp; you";
    Sandbox::PostToChat(GetServer(), FIRST_GUILD, {.senderId = "eve", .senderName = name, .content = content});
    ASSERT_TRUE(RunUntil([&] { return ShownRows().size() == 4; })) << LogText();
    RunFrames(2);

    const auto rows = m_screen->GetComponentsInChildren<PlayerChatMessage>();
    // Looked up by sender id, which has no markup in it; a row without data is skipped before its
    // sender is read.
    const auto eves = std::ranges::find_if(rows, [](const Ref<PlayerChatMessage>& row) {
        return row->MessageData() && row->MessageData()->SenderId() == "eve";
    });
    ASSERT_NE(eves, rows.end());
    // The name comes out character for character. In the content the escaped ampersand turns into
    // a plain one, while the tags stay visible as text instead of styling it.
    EXPECT_EQ(Find(**eves, "Sender")->GetComponent<Label>()->PlainText(), name);
    EXPECT_EQ(Find(**eves, "Text")->GetComponent<Label>()->PlainText(), "<i>hi</i> & you");
}

TEST_F(ChatScreenTest, ARowBoundAgainForTheOtherSideDrawsItsCornersAsAFreshRow)
{
    Open(FIRST_GUILD, 3);
    // Sent under the fixture's own codename, so one row stands on the player's side next to three
    // of bo's.
    Sandbox::PostToChat(GetServer(), FIRST_GUILD, {.senderId = "ada", .senderName = m_codename, .content = "mine"});
    ASSERT_TRUE(RunUntil([&] { return ShownRows().size() == 4; })) << LogText();
    RunFrames(2);

    const auto rows = m_screen->GetComponentsInChildren<PlayerChatMessage>();
    const auto side = [&](bool own) {
        const auto found = std::ranges::find_if(rows, [&](const Ref<PlayerChatMessage>& row) {
            return row->MessageData() && row->IsPlayerMessage() == own;
        });
        return found == rows.end() ? Ref<PlayerChatMessage>() : *found;
    };
    const auto corners = [&](const PlayerChatMessage& row) {
        return Find(row, "Bubble")->GetComponent<RoundedImage>()->Radii();
    };
    const Ref<PlayerChatMessage> mine = side(true);
    const Ref<PlayerChatMessage> theirs = side(false);
    ASSERT_TRUE(mine && theirs);
    // Kept before any rebinding, since a row's MessageData changes with SetData.
    const std::shared_ptr<PlayerChatMessageData> mineData = mine->MessageData();
    const std::shared_ptr<PlayerChatMessageData> theirsData = theirs->MessageData();
    const Vector4 freshMine = corners(*mine);
    const Vector4 freshTheirs = corners(*theirs);
    // If both sides had equal corners, the comparisons below would pass whether or not a row
    // redraws them.
    ASSERT_NE(freshMine, freshTheirs) << "each side squares a corner of its own";

    // As the list does when a row that left the view shows another message.
    for (int round = 0; round < 2; ++round) {
        // The two rows swap messages and swap back, twice, so that a corner left over from the
        // earlier side shows up in either direction, also after a row has been on both sides.
        mine->SetData(theirsData, false);
        theirs->SetData(mineData, false);
        EXPECT_FALSE(mine->IsPlayerMessage());
        EXPECT_EQ(corners(*mine), freshTheirs) << "round " << round;
        EXPECT_EQ(corners(*theirs), freshMine) << "round " << round;
        mine->SetData(mineData, false);
        theirs->SetData(theirsData, false);
        EXPECT_EQ(corners(*mine), freshMine) << "round " << round;
        EXPECT_EQ(corners(*theirs), freshTheirs) << "round " << round;
    }
}

} // namespace
} // namespace Tavro::VeltrixChat
