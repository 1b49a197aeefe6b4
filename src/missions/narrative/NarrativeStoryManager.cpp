/*
 * Brings each thread's ink story to the point the server has confirmed and hands it to a pooled
 * dispatcher that plays it on. Loading restores the saved state, and if the saved choices differ
 * from the server's, the chat is replayed from the start with the server's list. Starting a story
 * waits for that load, then lets the chat read the history before a dispatcher is spawned. Thread
 * updates that arrive by signal are queued until the base asset bundles are downloaded, then
 * loaded from the front of the queue.
 */
#include "missions/narrative/NarrativeStoryManager.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "missions/api/narrative/INarrativeInkLoader.h"
#include "missions/api/narrative/INarrativeManager.h"
#include "missions/api/narrative/INarrativeStoryCommandManager.h"
#include "missions/api/narrative/INarrativeStoryHistoryManager.h"
#include "missions/ink/InkValue.h"
#include "missions/ink/Story.h"

namespace Tavro {

namespace {

using MissionState = Protos::Mission::MissionProto::Types::MissionState;

} // namespace

void NarrativeStoryManager::Describe(TypeBuilder<NarrativeStoryManager>& type)
{
    using Self = NarrativeStoryManager;
    type.Inject(&Self::m_inkLoader)
        .Inject(&Self::m_historyManager)
        .Inject(&Self::m_narrativeManager)
        .Inject(&Self::m_composer)
        .Inject(&Self::m_dispatcherPool);
}

std::shared_ptr<NarrativeStory> NarrativeStoryManager::TryGetStory(int64_t threadID) const
{
    const auto* story = m_stories.TryGet(threadID);
    return story ? *story : nullptr;
}

Ref<NarrativeStoryDispatcher> NarrativeStoryManager::TryGetDispatcher(int64_t threadID) const
{
    const auto* dispatcher = m_storyDispatchers.TryGet(threadID);
    return dispatcher ? *dispatcher : nullptr;
}

// Calls onComplete on each return path, even when no story could be loaded, because
// StartStoryAsync waits for it and the update queue uses it to move on. The details must not be
// null.
Task<> NarrativeStoryManager::TryLoadStoryForThreadAsync(ContactThreadDetailsPtr details, Callback<> onComplete)
{
    const int64_t threadID = details->ThreadID;
    std::shared_ptr<NarrativeStory> story = TryGetStory(threadID);
    if (!story) {
        if (std::shared_ptr<Ink::Story> raw =
                co_await m_inkLoader->LoadStoryAsync(details->ConversationAssetTemplateID)) {
            story = std::make_shared<NarrativeStory>(threadID, std::move(raw));
            // Only a loaded story is remembered, so a failed load is tried again on the next call.
            m_stories.insert_or_assign(threadID, story);
        }
    }
    if (!story) {
        if (onComplete)
            onComplete();
        co_return;
    }
    bool stateLoaded = true;
    if (const std::string* state = m_historyManager->TryGetStoryState(threadID); state && !state->empty()) {
        try {
            story->RawStory().LoadState(*state);
        } catch (const Ink::StoryFormatError& error) {
            // A saved state that this script cannot read is rebuilt from the server's choices instead.
            LogWarning("The saved story of thread {} cannot be read and is rebuilt: {}", threadID, error.what());
            // Its messages go with it, so that a thread without choices plays as fresh rather than twice over.
            story->RawStory().ResetState();
            m_historyManager->ClearMessageHistory(threadID);
            stateLoaded = false;
        }
    }
    // Looked up after the clearing above, which erases this entry and would leave an earlier
    // pointer dangling.
    const std::vector<int32_t>* saved = m_historyManager->TryGetThreadChoices(threadID);
    // Saved [0, 2] against the server's [0, 2] keeps the local chat and sets the choice index to
    // 2; saved [0] leads to a rebuild. Without a server history the call below returns at once and
    // the loaded state stands.
    if (stateLoaded && saved && details->ConversationHistory && details->ConversationHistory->Choices == *saved) {
        m_narrativeManager->SetCurrentChoiceIndex(static_cast<int32_t>(saved->size()));
        if (onComplete)
            onComplete();
        co_return;
    }
    RecacheStoryHistory(*story, *details);
    if (onComplete)
        onComplete();
}

void NarrativeStoryManager::RecacheStoryHistory(NarrativeStory& story, const ContactThreadDetails& details)
{
    RecacheStoryHistory(story, details, *m_historyManager, *m_composer);
}

// Replays the script from its start, feeding it the server's choices in order and storing the
// messages a live chat would have shown.
void NarrativeStoryManager::RecacheStoryHistory(NarrativeStory& story, const ContactThreadDetails& details,
                                                INarrativeStoryHistoryManager& history,
                                                INarrativeStoryMessageComposer& composer)
{
    // Returns before anything is reset, so a thread without server choices keeps its local
    // messages and state.
    if (!details.ConversationHistory || details.ConversationHistory->Choices.empty())
        return;
    const int64_t threadID = story.ThreadID();
    Ink::Story& raw = story.RawStory();
    // The whole rebuild is written once, at its end, so that its cost grows with the chat and not its square.
    const DeferredHistoryWrites batch(history);
    raw.ResetState();
    history.ClearMessageHistory(threadID);
    std::deque<int32_t> choices(details.ConversationHistory->Choices.begin(),
                                details.ConversationHistory->Choices.end());
    const bool missionTurnedIn = details.Mission && details.Mission->Proto.State == MissionState::TURNED_IN;
    NarrativeStoryMessagePtr lastContactMessage;
    // Reads the latest contact message at each call. A thread without a mission counts as not
    // turned in, so a blocking message holds it.
    const auto isHeld = [&] {
        return lastContactMessage && lastContactMessage->ShouldBlockStory() && !missionTurnedIn;
    };
    // With choices [1, 0] the first pass plays up to the options and takes option 1, and the
    // second plays on and takes option 0. The lines after the last choice are left for the
    // dispatcher unless the thread is archived. A pass that repeats for a further choice has used
    // one up, so the loop ends.
    while (true) {
        while (raw.CanContinue() && !isHeld()) {
            std::string line = story.Continue();
            // A failed line is neither composed nor stored. This break leaves only the inner loop,
            // and the same check after it ends the replay.
            if (story.HasFailed())
                break;
            lastContactMessage = composer.Compose(line, &story);
            history.StoreMessage(threadID, lastContactMessage);
        }
        if (story.HasFailed())
            break;
        if (!choices.empty()) {
            const int32_t choice = choices.front();
            choices.pop_front();
            const auto options = raw.CurrentChoices();
            // With three options only 0 to 2 are accepted. A choice that does not fit the script
            // ends the replay and keeps what was stored so far.
            if (choice < 0 || options.empty() || choice >= static_cast<int32_t>(options.size()))
                break;
            const Ink::StoryChoice& chosen = options[static_cast<size_t>(choice)];
            raw.ChooseChoiceIndex(choice);
            // The player's bubble says what the option said, as the live chat shows it. The line that repeats the
            // option is dropped; after an option written `* [x]` the next line is the contact's, and is kept.
            if (chosen.repeatsText && raw.CanContinue())
                story.Continue();
            history.StoreMessage(threadID, composer.ComposeChoiceMessage(chosen.text));
        }
        if (!choices.empty())
            continue;
        // An archived chat gets one more pass to play its closing lines. Both conditions are
        // needed, since a held or finished story could not advance and the loop would not end.
        if (details.ConversationState == ContactConversationState::Archived && raw.CanContinue() && !isHeld())
            continue;
        break;
    }
    // The server's full list is saved even after an early stop, so the next load finds the lists
    // equal and resumes from the state saved here.
    history.SaveThreadChoices(threadID, details.ConversationHistory->Choices, false);
    history.SaveStoryState(threadID, raw.SaveState());
}

void NarrativeStoryManager::StartStory(const ContactThreadDetailsPtr& details, Callback<> onPrepared)
{
    if (!details)
        return;
    // Reset before the load starts, because the load may set the index to the number of confirmed
    // choices.
    m_narrativeManager->SetCurrentChoiceIndex(0);
    StartStoryAsync(details, std::move(onPrepared));
}

Task<> NarrativeStoryManager::StartStoryAsync(ContactThreadDetailsPtr details, Callback<> onPrepared)
{
    TaskSource<> prepared;
    TryLoadStoryForThreadAsync(details, prepared.Setter());
    co_await prepared;
    // A script loaded from its bundle, or a history rebuilt from the server, is ready only now: the chat reads the
    // history here, before the dispatcher plays the lines that follow it.
    if (onPrepared)
        onPrepared();
    const std::shared_ptr<NarrativeStory> story = TryGetStory(details->ThreadID);
    // The chat has been told to read its history even if no script was loaded; there is just
    // nothing to play.
    if (!story)
        co_return;
    // The earlier dispatcher goes back to the pool first, so that two never play the same thread;
    // its map entry is replaced below.
    if (const auto earlier = TryGetDispatcher(details->ThreadID))
        m_dispatcherPool->Despawn(earlier);
    m_storyDispatchers.insert_or_assign(details->ThreadID, m_dispatcherPool->Spawn(story));
}

// Sends the whole list and not just the new choice: confirmed [0, 2] and a choice of 1 go out as
// [0, 2, 1]. The local history and the dispatcher change only once the server reports success,
// while the callback gets the result either way.
void NarrativeStoryManager::CommitChoice(const ContactThreadDetailsPtr& details, int32_t choiceIndex,
                                         Callback<void(const UpdateContactThreadResult&)> callback)
{
    if (!details)
        return;
    std::vector<int32_t> choices;
    if (details->ConversationHistory)
        choices = details->ConversationHistory->Choices;
    choices.push_back(choiceIndex);
    const int64_t threadID = details->ThreadID;
    m_narrativeManager->UpdateThread(
        threadID, choices, choiceIndex,
        {this, [this, threadID, choiceIndex, choices, callback](const UpdateContactThreadResult& result) {
             if (result.Status == UpdateContactThreadResultStatus::Success) {
                 // A reply without a history confirms the list that was sent.
                 const auto& recorded = result.ContactThreadDetails && result.ContactThreadDetails->ConversationHistory
                                            ? result.ContactThreadDetails->ConversationHistory->Choices
                                            : choices;
                 m_historyManager->SaveThreadChoices(threadID, recorded, false);
                 // Looked up when the reply arrives, since the story may have been paused or
                 // restarted meanwhile. Without a dispatcher the choice is only recorded.
                 if (const auto dispatcher = TryGetDispatcher(threadID))
                     dispatcher->CommitChoice(choiceIndex);
             }
             if (callback)
                 callback(result);
         }});
}

// The loaded story stays cached, so starting the thread again does not load the script anew.
void NarrativeStoryManager::PauseStory(int64_t threadID)
{
    if (const auto dispatcher = TryGetDispatcher(threadID)) {
        m_dispatcherPool->Despawn(dispatcher);
        m_storyDispatchers.erase(threadID);
    }
}

// Unlike a pause, this leaves the dispatcher in place and ticking.
void NarrativeStoryManager::ForceEndStory(int64_t threadID)
{
    if (const auto dispatcher = TryGetDispatcher(threadID))
        dispatcher->ForceEndStory();
}

void NarrativeStoryManager::Tick()
{
    // A copy, since a tick may add or end stories; its room is kept, so that a frame allocates nothing.
    std::vector<Ref<NarrativeStoryDispatcher>> dispatchers = std::move(m_ticking);
    dispatchers.clear();
    for (const auto& [id, dispatcher] : m_storyDispatchers)
        dispatchers.push_back(dispatcher);
    for (const auto& dispatcher : dispatchers)
        if (dispatcher)
            dispatcher->Tick();
    // Emptied before it is kept, so that no reference holds a dispatcher between frames.
    dispatchers.clear();
    m_ticking = std::move(dispatchers);
}

void NarrativeStoryManager::OnSignalFired(const ContactThreadDidUpdateSignal& signal)
{
    if (!signal.ThreadDetails)
        return;
    m_queuedThreadUpdates.push_back(signal.ThreadDetails);
    FlushQueuedStoryThreads();
}

void NarrativeStoryManager::FlushQueuedStoryThreads()
{
    if (!m_environmentIsReady || m_queuedThreadUpdates.empty())
        return;
    ContactThreadDetailsPtr details = m_queuedThreadUpdates.front();
    // Removed before the load starts, because a load that finishes at once calls back into this
    // method and would otherwise take the same update again.
    m_queuedThreadUpdates.pop_front();
    TryLoadStoryForThreadAsync(std::move(details), {this, &NarrativeStoryManager::FlushQueuedStoryThreads});
}

void NarrativeStoryManager::OnSignalFired(const BaseAssetBundlesDidDownloadSignal&)
{
    m_environmentIsReady = true;
    FlushQueuedStoryThreads();
}

// Lets a chat held behind its mission go on. A thread ID of 0 means the mission has no thread.
// With no dispatcher running nothing is done here, and a rebuild reads the mission's state for
// itself.
void NarrativeStoryManager::OnSignalFired(const MissionDidFinishCollectingRewardsSignal& signal)
{
    const int64_t threadID = m_narrativeManager->GetThreadIDForMission(signal.MissionID);
    if (threadID == 0)
        return;
    if (const auto dispatcher = TryGetDispatcher(threadID))
        dispatcher->ForceUnblockStory();
}

} // namespace Tavro
