#include "bench/support/Bounds.h"
#include "engine/content/Content.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/widgets/RecyclingList.h"
#include "sandbox/content/Authored.h"
#include "social/chat/ChatData.h"
#include "social/chat/PlayerChatMessage.h"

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

const Bench::Bounds BOUNDS{
    Bench::RatioAtMost("ChatScroll/1000", "ChatScroll/100", 1.2),
    Bench::AllocatesNothing("ChatStill"),
};

} // namespace

} // namespace Tavro
