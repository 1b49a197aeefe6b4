#pragma once

#include "di/Pool.h"
#include "engine/base/DateTime.h"
#include "engine/routine/Task.h"
#include "missions/api/NarrativeSignals.h"
#include "missions/api/narrative/NarrativeStoryMessage.h"
#include "missions/narrative/NarrativeStory.h"
#include "signals/ISignalListener.h"

#include <deque>

namespace Tavro {

class AudioAssetManager;
class INarrativeCommandHandler;
class INarrativeManager;
class INarrativeStoryHistoryManager;
class INarrativeStoryMessageComposer;
class NarrativeSettings;
class SignalBus;
class SonvelAudioClip;

/// Plays one thread's story into the chat: lines become messages, which are handed out one at a time with a typing
/// pause and a breather; it stops at choices, runs commands as their message comes up, waits for the actions the
/// story asks for and holds behind a mission until the mission is turned in.
class NarrativeStoryDispatcher final : public ISignalListener<SkipNarrativeStorySignal>,
                                       public ISignalListener<NarrativeActionWasTakenSignal> {
public:
    class Pool;

    static void Describe(TypeBuilder<NarrativeStoryDispatcher>& type);

    void Initialize(std::shared_ptr<NarrativeStory> story);
    void Tick();
    /// The server accepted the player's choice.
    void CommitChoice(int32_t index);
    /// Goes on once past a blocking message.
    void ForceUnblockStory() { m_forceUnblockStory = true; }
    void EndStory();
    void ForceEndStory();
    void Reset();
    /// Back to the pool: the queue empties and a message being typed is not handed out.
    void Dispose();

    void OnSignalFired(const SkipNarrativeStorySignal& signal) override;
    void OnSignalFired(const NarrativeActionWasTakenSignal& signal) override;

    /// The pause before a contact message of this text.
    static Duration GetMessageDelay(std::string_view text, Duration timePerCharacter, float minMs, float maxMs);

    const std::shared_ptr<NarrativeStory>& Story() const { return m_story; }
    size_t QueuedMessages() const { return m_messagesQueue.size(); }
    bool IsCompleted() const { return m_completed; }

private:
    bool IsHeldBy(const NarrativeStoryMessagePtr& message) const;
    std::string ContinueLine();
    void AddMessage(NarrativeStoryMessagePtr message);
    void DequeueMessages();
    Task<> HandOut(NarrativeStoryMessagePtr message, uint64_t generation);
    void PresentChoices();
    void ToggleTypingAudio(bool isTyping);
    void PlayChatSound();
    void RequeueUnrunCommands();

    Ref<SignalBus> m_signalBus;
    Ref<NarrativeSettings> m_settings;
    Ref<INarrativeManager> m_narrativeManager;
    Ref<INarrativeStoryHistoryManager> m_historyManager;
    Ref<INarrativeStoryMessageComposer> m_composer;
    Ref<INarrativeCommandHandler> m_commandHandler;
    Ref<AudioAssetManager> m_audio;

    std::shared_ptr<NarrativeStory> m_story;
    std::deque<NarrativeStoryMessagePtr> m_messagesQueue;
    bool m_isDequeuing = false;
    bool m_completed = false;
    bool m_skipTypingBreather = false;
    NarrativeStoryMessagePtr m_lastMessage;
    std::optional<std::vector<NarrativeStoryChoice>> m_currentChoices;
    bool m_forceUnblockStory = false;
    bool m_typingCancelled = false;
    /// Counts the dispatcher's lives, so that a hand-out under way from an earlier one stops quietly.
    uint64_t m_generation = 0;
    std::shared_ptr<SonvelAudioClip> m_typingAudio;
};

/// Dispatchers for reuse, one for each open thread.
class NarrativeStoryDispatcher::Pool final
    : public Di::Pool<NarrativeStoryDispatcher, std::shared_ptr<NarrativeStory>> {
protected:
    void Reinitialize(NarrativeStoryDispatcher& dispatcher, std::shared_ptr<NarrativeStory> story) override
    {
        dispatcher.Initialize(std::move(story));
    }
    void OnDespawned(NarrativeStoryDispatcher& dispatcher) override { dispatcher.Dispose(); }
};

} // namespace Tavro
