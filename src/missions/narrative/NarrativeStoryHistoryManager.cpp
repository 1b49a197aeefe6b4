/*
 * Keeps the chat threads' messages, story states, confirmed choices and unrun commands in one
 * record that is stored as JSON. The data store reads that record when it wakes and falls back to
 * fresh data when the file gives none. The manager's methods then work directly on the live record
 * through Data(), keyed by thread ID. Changes end in Write(), which saves at once, or only notes
 * the change while a deferred batch is open.
 */
#include "missions/narrative/NarrativeStoryHistoryManager.h"

#include "core/api/storage/StoredFile.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace Tavro {

void NarrativeStoryMessage::Describe(TypeBuilder<NarrativeStoryMessage>& type)
{
    using Self = NarrativeStoryMessage;
    type.Field<&Self::m_content>()
        .Field<&Self::m_isFromPlayer>()
        .Field<&Self::m_messageType>()
        .Field<&Self::m_command>()
        .Field<&Self::m_shouldBlockStory>();
}

void NarrativeStoryCommand::Describe(TypeBuilder<NarrativeStoryCommand>& type)
{
    using Self = NarrativeStoryCommand;
    type.Field<&Self::m_commandType>().Field<&Self::m_argument>().Field<&Self::m_argumentString>();
}

void NarrativeStoryHistoryData::Describe(TypeBuilder<NarrativeStoryHistoryData>& type)
{
    using Self = NarrativeStoryHistoryData;
    type.Field<&Self::ThreadMessages>()
        .Field<&Self::StoryStates>()
        .Field<&Self::ThreadChoices>()
        .Field<&Self::UnrunCommands>();
}

void NarrativeStoryHistoryDataStore::Describe(TypeBuilder<NarrativeStoryHistoryDataStore>& type)
{
    type.NoMembers();
}

// The record itself may come back null, which OnAwake treats like a missing file. A null entry in
// a message list counts as damage instead, so a single one rejects the whole text and names its
// thread.
std::shared_ptr<NarrativeStoryHistoryData> NarrativeStoryHistoryDataStore::Parse(std::string_view text)
{
    auto data = FromJson<std::shared_ptr<NarrativeStoryHistoryData>>(text);
    if (data)
        for (const auto& [thread, messages] : data->ThreadMessages)
            if (std::ranges::find(messages, nullptr) != messages.end())
                throw FormatError("ThreadMessages.{}: a message is null", thread);
    return data;
}

// A missing or empty file leaves the record null without a warning, and the store then starts from
// initial data.
void NarrativeStoryHistoryDataStore::OnAwake()
{
    const StoredFile file(Filename());
    std::shared_ptr<NarrativeStoryHistoryData> data;
    try {
        if (Files::Exists(file.Path()))
            if (const std::string text = Files::ReadText(file.Path()); !text.empty())
                data = Parse(text);
    } catch (const FormatError& damage) {
        // The chats can be rebuilt from the choices the server keeps, so a damaged history costs nothing lasting.
        LogWarning("The story history '{}' is damaged and is set aside; the chats are rebuilt from the server: {}",
                   file.Path().string(), damage.what());
        // An exception thrown in this handler would not be caught by the IoError handler below it,
        // so the move is wrapped on its own.
        Guarded([&] { Files::Move(file.Path(), file.DamagedPath()); });
    } catch (const IoError&) {
        // A file that fails to read is left where it is, since its content may be intact.
        LogError("Exception 'IoError' while reading file '{}'", file.Path().string());
    }
    if (data)
        SetData(std::move(data));
    else
        DataStore().InitializeData();
}

void NarrativeStoryHistoryManager::Describe(TypeBuilder<NarrativeStoryHistoryManager>& type)
{
    type.Inject(&NarrativeStoryHistoryManager::m_dataStore);
}

void NarrativeStoryHistoryManager::Initialize()
{
    if (!m_dataStore->Data())
        m_dataStore->SetData(std::make_shared<NarrativeStoryHistoryData>());
    m_dataStore->DataUpdatedEvent() += {this, &NarrativeStoryHistoryManager::OnDataUpdated};
}

void NarrativeStoryHistoryManager::Dispose()
{
    if (m_dataStore)
        m_dataStore->DataUpdatedEvent() -= {this, &NarrativeStoryHistoryManager::OnDataUpdated};
}

// Creates the record on first need, so even a const lookup can install an empty one. The TryGet
// methods return pointers into this record, which last only until their entry is changed or
// erased.
NarrativeStoryHistoryData& NarrativeStoryHistoryManager::Data() const
{
    if (!m_dataStore->Data())
        m_dataStore->SetData(std::make_shared<NarrativeStoryHistoryData>());
    return *m_dataStore->Data();
}

void NarrativeStoryHistoryManager::Write()
{
    if (m_deferredWrites > 0) {
        m_hasDeferredChanges = true;
        return;
    }
    m_dataStore->Save();
}

// Batches nest: after two begins the first end lowers the count from 2 to 1 and writes nothing,
// and the second reaches 0 and saves. The flag is read and cleared only at 0, so a batch without
// changes costs no write. An end without a begin leaves the count at 0.
void NarrativeStoryHistoryManager::EndDeferredWrites()
{
    if (m_deferredWrites > 0 && --m_deferredWrites == 0 && std::exchange(m_hasDeferredChanges, false))
        m_dataStore->Save();
}

// Lists the threads that have a saved story state; one with messages alone is not included.
std::vector<int64_t> NarrativeStoryHistoryManager::CachedThreadIDs() const
{
    std::vector<int64_t> ids;
    for (const auto& [id, state] : Data().StoryStates)
        ids.push_back(id);
    return ids;
}

const std::vector<NarrativeStoryMessagePtr>* NarrativeStoryHistoryManager::TryGetMessages(int64_t threadID) const
{
    return Data().ThreadMessages.TryGet(threadID);
}

bool NarrativeStoryHistoryManager::HasMessageHistory(int64_t threadID) const
{
    return Data().ThreadMessages.contains(threadID);
}

void NarrativeStoryHistoryManager::StoreMessage(int64_t threadID, NarrativeStoryMessagePtr message)
{
    Data().ThreadMessages[threadID].push_back(std::move(message));
    Write();
}

// Drops the confirmed choices and the unrun commands too, so a caller that rebuilds the thread has
// to save its choices and state again.
void NarrativeStoryHistoryManager::ClearMessageHistory(int64_t threadID)
{
    NarrativeStoryHistoryData& data = Data();
    data.ThreadMessages.erase(threadID);
    data.StoryStates.erase(threadID);
    data.ThreadChoices.erase(threadID);
    data.UnrunCommands.erase(threadID);
    Write();
}

const std::string* NarrativeStoryHistoryManager::TryGetStoryState(int64_t threadID) const
{
    return Data().StoryStates.TryGet(threadID);
}

void NarrativeStoryHistoryManager::SaveStoryState(int64_t threadID, std::string stateJson)
{
    Data().StoryStates.insert_or_assign(threadID, std::move(stateJson));
    Write();
}

const std::vector<int32_t>* NarrativeStoryHistoryManager::TryGetThreadChoices(int64_t threadID) const
{
    return Data().ThreadChoices.TryGet(threadID);
}

// With [0, 2] stored, adding [1] gives [0, 2, 1], while a plain save leaves [1]. An additive save
// for a thread without an entry stores the list as it is.
void NarrativeStoryHistoryManager::SaveThreadChoices(int64_t threadID, const std::vector<int32_t>& choices,
                                                     bool additive)
{
    auto& stored = Data().ThreadChoices;
    if (std::vector<int32_t>* existing = stored.TryGet(threadID); existing && additive)
        existing->insert(existing->end(), choices.begin(), choices.end());
    else
        stored.insert_or_assign(threadID, choices);
    Write();
}

void NarrativeStoryHistoryManager::KeepUnrunCommand(int64_t threadID, const NarrativeStoryCommand& command)
{
    Data().UnrunCommands[threadID].push_back(command);
    Write();
}

// Removes the oldest kept command, so commands must run in the order they were kept.
void NarrativeStoryHistoryManager::MarkCommandRun(int64_t threadID)
{
    std::vector<NarrativeStoryCommand>* kept = Data().UnrunCommands.TryGet(threadID);
    if (!kept || kept->empty())
        return;
    kept->erase(kept->begin());
    // Erasing the entry ends the life of the list that kept points to, so it is not used after
    // this.
    if (kept->empty())
        Data().UnrunCommands.erase(threadID);
    Write();
}

// Hands the commands over to the caller: they leave the record, and a second call returns an empty
// list. A write happens only if the thread had an entry.
std::vector<NarrativeStoryCommand> NarrativeStoryHistoryManager::TakeUnrunCommands(int64_t threadID)
{
    std::vector<NarrativeStoryCommand> kept;
    if (std::vector<NarrativeStoryCommand>* stored = Data().UnrunCommands.TryGet(threadID))
        kept = std::move(*stored);
    if (Data().UnrunCommands.erase(threadID))
        Write();
    return kept;
}

} // namespace Tavro
