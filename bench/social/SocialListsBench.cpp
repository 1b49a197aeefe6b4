#include "bench/game/JourneyFrames.h"
#include "bench/support/Bounds.h"
#include "engine/content/Content.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/ui/widgets/RecyclingList.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "protocol/player/ClientPlayer.h"
#include "sandbox/content/Authored.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/social/Friends.h"
#include "social/chat/ChatData.h"
#include "social/chat/PlayerChatMessage.h"
#include "social/friends/FriendsListViewController.h"
#include "tests/support/TempFolder.h"

namespace Tavro {

namespace {

using VeltrixChat::ChatDataPtr;
using VeltrixChat::PlayerChatMessage;
using VeltrixChat::PlayerChatMessageData;

/// A chat room's messages in the room's own rows, handed out as the chat controller hands them: a reused row is
/// given the entry, and measures itself the first time.
class BenchChatSource final : public Component, public IRecyclingSource {
public:
    static void Describe(TypeBuilder<BenchChatSource>& type) { type.Field<&BenchChatSource::m_row>("row"); }

    void Fill(int count)
    {
        for (int i = 0; i < count; ++i) {
            auto entry = std::make_shared<PlayerChatMessageData>();
            VeltrixChat::ChatProtos::Metadata metadata;
            metadata.Property[PlayerChatMessageData::PLAYER_NAME_KEY].SetStringValue(i % 3 == 0 ? "Ada" : "Bo");
            entry->ChatMessageProto = {
                .ChatMessage =
                    VeltrixChat::ChatProtos::ChatMessage{
                        .SenderInfo = VeltrixChat::ChatProtos::MessageSenderInfo{.UserId = i % 3 == 0 ? "ada" : "bo",
                                                                                 .Metadata = metadata},
                        .Content = "Message " + std::to_string(i)
                                   + (i % 4 == 0 ? ", which runs over two lines of the "
                                                   "bubble at the width of the room"
                                                 : "")},
                .MessageId = i + 1};
            entry->ShowProfileImage = i % 3 == 0;
            entries.push_back(std::move(entry));
        }
    }

    int GetNumberOfCells(RecyclingList&) override { return static_cast<int>(entries.size()); }
    float GetCellViewSize(RecyclingList&, int dataIndex) override
    {
        return entries[static_cast<size_t>(dataIndex)]->CellHeight;
    }
    Ref<RecycledCell> GetCellView(RecyclingList& list, int dataIndex, int) override
    {
        const Ref<PlayerChatMessage> row = list.ObtainCell(m_row).As<PlayerChatMessage>();
        const ChatDataPtr& entry = entries[static_cast<size_t>(dataIndex)];
        row->SetData(entry, entry->CellHeight == 0);
        ++rowsFilled;
        return row;
    }

    std::vector<ChatDataPtr> entries;
    int64_t rowsFilled = 0;

private:
    Ref<PlayerChatMessage> m_row;
};

/// The room's list, its rows measured once, as after the history is shown.
struct ChatRoom {
    explicit ChatRoom(int messages)
    {
        Sandbox::Authored::Mount();
        list = Instantiate(Content::Parse<RecyclingList>(R"({"Canvas": {}, "RecyclingList": {},
            "BenchChatSource": {"row": "@builtin/social/chat/ChatRow"}})"));
        source = list->GetComponent<BenchChatSource>();
        source->Fill(messages);
        list->SetSource(source);
        list->ReloadData();
        runtime.RunFrame();
        runtime.RunFrame();
    }

    Runtime runtime;
    Ref<RecyclingList> list;
    Ref<BenchChatSource> source;
};

/// The list scrolls a row's height each frame, down through the first hundred messages and back.
void ChatScroll(benchmark::State& state)
{
    ChatRoom room(static_cast<int>(state.range()));
    constexpr float STEP = 40;
    constexpr int FRAMES_EACH_WAY = 100;
    int64_t frame = 0;
    const int64_t filledBefore = room.source->rowsFilled;
    for (auto _ : state) {
        const float sense = frame++ / FRAMES_EACH_WAY % 2 == 0 ? 1 : -1;
        room.list->SetScrollPosition(room.list->ScrollPosition() + sense * STEP);
        room.runtime.RunFrame();
    }
    const auto rows = room.list->GetComponentsInChildren<PlayerChatMessage>(true).size();
    state.counters["rows"] = static_cast<double>(rows);
    if (frame > 10 && room.source->rowsFilled == filledBefore)
        Bench::Skip(state, "The list never showed another message");
    if (rows * 4 > room.source->entries.size() && room.source->entries.size() >= 1000)
        Bench::Skip(state, "The rows are not reused: " + std::to_string(rows));
}
BENCHMARK(ChatScroll)->Arg(100)->Arg(1000);

/// A frame in which nothing moves.
void ChatStill(benchmark::State& state)
{
    ChatRoom room(1000);
    const Bench::AllocationCounter allocations(state);
    for (auto _ : state)
        room.runtime.RunFrame();
}
BENCHMARK(ChatStill);

// The friends screen of the whole client, with that many friends besides the server's scripted ones.

benchmark::State* s_friendsMeasured = nullptr;
int s_friendCount = 0;

Ref<FriendsListViewController> TheFriends()
{
    return Scenes::FindComponent<FriendsListViewController>();
}

/// Accounts of the server that the player is friends with, made before the player's own sign-up lists them.
void AddFriends(Sandbox::Server& server, const std::string& player)
{
    for (int i = 0; i < s_friendCount; ++i) {
        const std::string id = server.EnsureAccount("google", fmt::format("friend{:03}@example.test", i));
        server.GetAccount(id)->Get<Protos::Player::ClientPlayerProto>().Codename = fmt::format("Friend{:03}", i);
        server.GetAccount(id)->Get<Sandbox::FriendshipState>().friends.push_back(player);
        server.GetAccount(player)->Get<Sandbox::FriendshipState>().friends.push_back(id);
    }
}

/// Opens the hub's friends tab, and then scrolls its list a row's height each frame, down and back.
void ScrollTheFriends(Sandbox::Journey& journey)
{
    Sandbox::Server& server = journey.GetServer();
    journey.SetPatience(240);
    Sandbox::FirstLaunch::PlayToTheMap(journey);
    Sandbox::FirstLaunch::WaitForTheMap(journey);
    AddFriends(server, server.AccountIds().at(0));
    journey.Tap("Hud/MapView/Profile");
    journey.Tap("Friends");
    const auto rows = static_cast<size_t>(s_friendCount) + 4;
    journey.WaitFor("a row for each friend", [&] { return TheFriends() && TheFriends()->FriendRows().size() == rows; });
    journey.RunSeconds(2);
    const Ref<ScrollRect> list = TheFriends()->GetComponentInChildren<ScrollRect>();
    if (!list)
        throw Error("The friends screen has no list");
    constexpr int FRAMES_EACH_WAY = 30;
    benchmark::State& state = *s_friendsMeasured;
    int frame = 0;
    for (auto _ : state) {
        const float along = static_cast<float>(frame % FRAMES_EACH_WAY) / FRAMES_EACH_WAY;
        list->SetNormalizedPosition(Axis::Vertical, frame++ / FRAMES_EACH_WAY % 2 == 0 ? 1 - along : along);
        Sandbox::JourneyFrames::RunFrame(journey);
    }
    state.counters["rows"] = static_cast<double>(TheFriends()->FriendRows().size());
}

const Sandbox::Script FRIENDS_SCROLLED(Sandbox::Script::Stage{"friends"}, &ScrollTheFriends);

/// Frames of the friends screen while its list scrolls: every friend has a row of its own, which each frame lays
/// out and draws whether in view or not.
void FriendsListScroll(benchmark::State& state)
{
    const TempFolder folder;
    s_friendsMeasured = &state;
    s_friendCount = static_cast<int>(state.range());
    const auto failure =
        Sandbox::Journey::Play(FRIENDS_SCROLLED, {.dataFolder = folder / "data", .screenshotFolder = folder.Path()});
    if (failure)
        state.SkipWithError(failure->c_str());
}
BENCHMARK(FriendsListScroll)->Arg(20)->Arg(200)->Iterations(300)->Unit(benchmark::kMicrosecond);

const Bench::Bounds BOUNDS{
    Bench::RatioAtMost("ChatScroll/1000", "ChatScroll/100", 1.2),
    Bench::AllocatesNothing("ChatStill"),
    // The screen makes a row per friend and reuses none, so the frames grow with the friends.
    Bench::RatioShown("FriendsListScroll/200", "FriendsListScroll/20"),
};

} // namespace

} // namespace Tavro
