#include "bench/support/Bounds.h"
#include "di/Container.h"
#include "di/Context.h"
#include "engine/base/Files.h"
#include "engine/ports/Folders.h"
#include "engine/runtime/Runtime.h"
#include "missions/api/narrative/ContactThread.h"
#include "missions/ink/Story.h"
#include "missions/narrative/NarrativeStoryCommandManager.h"
#include "missions/narrative/NarrativeStoryHistoryManager.h"
#include "missions/narrative/NarrativeStoryManager.h"
#include "missions/narrative/NarrativeStoryMessageComposer.h"
#include "signals/SignalBusInstaller.h"
#include "tests/support/TempFolder.h"

namespace Tavro {
namespace {

/// A compiled story of so many lines and no choice.
std::string StoryOfLines(int64_t lines)
{
    std::string json = R"({"inkVersion":21,"root":[[)";
    for (int64_t line = 0; line < lines; ++line)
        json += fmt::format(R"("^Line {} of the conversation, as a contact would write it.","\n",)", line);
    return json + R"("end",null],"done",null],"listDefs":{}})";
}

/// An archived conversation with one recorded choice is rebuilt to the end of its script, a message a line,
/// into the history file.
void RebuildHistory(benchmark::State& state)
{
    // A folder of this run's own, so that runs at once do not share a history file; it outlives the runtime.
    const TempFolder folder;
    Runtime runtime;
    Ports::Provide<HostFolders>(std::make_shared<HostFolders>(folder.Path()));
    Container& container = Contexts::CreateRoot();
    container.Install<SignalBusInstaller>();
    const Ref<NarrativeStoryHistoryDataStore> store =
        SceneObject::Create("History")->AddComponent<NarrativeStoryHistoryDataStore>();
    container.BindInstance(store).AsOwnClass();
    container.Bind<NarrativeStoryHistoryManager>().WithInterfaces();
    const Ref<NarrativeStoryCommandManager> commands =
        SceneObject::Create("Commands")->AddComponent<NarrativeStoryCommandManager>();
    container.BindInstance(commands).As<INarrativeStoryCommandManager>();
    container.Bind<NarrativeCommandHandler>().WithInterfaces().Transient();
    container.Bind<NarrativeStoryMessageComposer>().WithInterfaces();
    container.Start();
    auto& history = *container.Resolve<INarrativeStoryHistoryManager>();
    auto& composer = *container.Resolve<INarrativeStoryMessageComposer>();

    Protos::Contact::ContactThreadDetailsProto proto{.ThreadId = 1};
    proto.ConversationDisplay = Protos::Contact::ConversationDisplayProto{
        .ConversationHistory = Protos::Contact::ConversationHistoryProto{.Choices = {0}},
        .State = Protos::Contact::ConversationDisplayProto::Types::ConversationState::ARCHIVED};
    const ContactThreadDetails details(proto);
    NarrativeStory story(1, std::make_shared<Ink::Story>(StoryOfLines(state.range())));
    for (auto _ : state)
        NarrativeStoryManager::RecacheStoryHistory(story, details, history, composer);
    state.counters["messages"] = static_cast<double>(history.TryGetMessages(1)->size());
}
BENCHMARK(RebuildHistory)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

const Bench::Bounds BOUNDS{Bench::RatioAtMost("RebuildHistory/500", "RebuildHistory/50", 12)};

} // namespace
} // namespace Tavro
