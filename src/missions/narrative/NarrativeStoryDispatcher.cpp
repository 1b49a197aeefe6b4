/*
 * Plays a contact thread's story into the chat. Initialize adopts a story; from then on each Tick
 * pulls the lines that the story can give, stores them in the history and queues them, then
 * releases from the front of the queue, offers choices once it is empty and ends the story when
 * nothing is left. A typed message is handed out by a coroutine spread over frames, and
 * m_isDequeuing keeps the queue still meanwhile. The generation counter tells such a coroutine
 * that its story has been replaced or disposed of.
 */
#include "missions/narrative/NarrativeStoryDispatcher.h"

#include "core/audio/AudioAssetManager.h"
#include "core/audio/SonvelAudioClip.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"
#include "engine/runtime/Runtime.h"
#include "foundation/tarrow/Timer.h"
#include "missions/api/narrative/ContactThread.h"
#include "missions/api/narrative/INarrativeManager.h"
#include "missions/api/narrative/INarrativeStoryCommandManager.h"
#include "missions/api/narrative/INarrativeStoryHistoryManager.h"
#include "missions/narrative/NarrativeSettings.h"
#include "signals/SignalBus.h"

#include <cmath>

namespace Tavro {

namespace {

using MissionState = Protos::Mission::MissionProto::Types::MissionState;

bool IsMissionCommand(const NarrativeStoryMessage& message)
{
    return message.Command() && message.Command()->CommandType() == NarrativeStoryCommandType::Mission;
}

/// A command that the chat runs as it reaches it; a mission command only holds the story instead.
bool IsRunCommand(const NarrativeStoryMessage& message)
{
    return message.Command() && !IsMissionCommand(message);
}

} // namespace

void NarrativeStoryDispatcher::Describe(TypeBuilder<NarrativeStoryDispatcher>& type)
{
    using Self = NarrativeStoryDispatcher;
    type.Inject(&Self::m_signalBus)
        .Inject(&Self::m_settings)
        .Inject(&Self::m_narrativeManager)
        .Inject(&Self::m_historyManager)
        .Inject(&Self::m_composer)
        .Inject(&Self::m_commandHandler)
        .Inject(&Self::m_audio, Optional);
}

Duration NarrativeStoryDispatcher::GetMessageDelay(std::string_view text, Duration timePerCharacter, float minMs,
                                                   float maxMs)
{
    const auto units = static_cast<float>(Text::Length(text));
    const auto perCharacter = static_cast<float>(timePerCharacter.TotalMilliseconds());
    const float product = std::nearbyint(units * perCharacter); // Halves to the even neighbour.
    // Twelve characters at 35 ms make 420; with a range of 500 to 3000 the pause is 500, while 100
    // characters make 3500 and give 3000. The clamp requires the minimum not to exceed the
    // maximum.
    return Duration::FromMilliseconds(std::round(std::clamp(product, minMs, maxMs)));
}

void NarrativeStoryDispatcher::Initialize(std::shared_ptr<NarrativeStory> story)
{
    // Makes a HandOut still waiting for the previous story give up instead of touching this one's
    // queue.
    ++m_generation;
    m_story = std::move(story);
    m_currentChoices.reset();
    m_forceUnblockStory = false;
    m_completed = false;
    m_isDequeuing = false;
    m_skipTypingBreather = false;
    // Rebuilt from the story's current text, so a reopened story that stands on a blocking message
    // is still held by it.
    m_lastMessage = m_composer->Compose(m_story->RawStory().CurrentText(), m_story.get());
    // Has to come before the end test: EndStory does nothing while the queue holds entries, so an
    // ended story first runs its leftover commands and a later Tick closes it.
    RequeueUnrunCommands();
    if (m_story->HasEnded()) {
        EndStory();
        return;
    }
    // A thread with history has shown its opening already, so no line is taken here; it is marked
    // as interrupted and Tick carries on from the saved state.
    if (m_historyManager->HasMessageHistory(m_story->ThreadID())) {
        m_narrativeManager->SetThreadInterrupted(true);
        return;
    }
    std::string line = ContinueLine();
    if (m_story->HasFailed())
        return;
    auto first =
        std::make_shared<NarrativeStoryMessage>(std::move(line), false, NarrativeStoryMessageType::Message, false);
    {
        // The block ends the deferral before the signal goes out, so the message and the state
        // after it are written before listeners react.
        const DeferredHistoryWrites once(*m_historyManager);
        m_historyManager->StoreMessage(m_story->ThreadID(), first);
        m_historyManager->SaveStoryState(m_story->ThreadID(), m_story->RawStory().SaveState());
    }
    // The chat has shown the history already, so the first line is handed to it too, untyped.
    m_signalBus->Fire(ChatDidSendMessageSignal{m_story->ThreadID(), std::move(first)});
}

void NarrativeStoryDispatcher::RequeueUnrunCommands()
{
    // The commands that a closed chat had queued but not reached yet go back into the queue in their order, so each
    // runs as its turn comes and a pause among them still waits for its action. They stay kept until they have run.
    const std::vector<NarrativeStoryCommand> kept = m_historyManager->TakeUnrunCommands(m_story->ThreadID());
    // Taking the commands removed them from the history, so the loop puts each one back. Deferring
    // the writes keeps a half-restored list out of the file.
    const DeferredHistoryWrites once(*m_historyManager);
    for (const NarrativeStoryCommand& command : kept) {
        m_historyManager->KeepUnrunCommand(m_story->ThreadID(), command);
        // Carries only the command, with no text and type None, so it runs without showing a
        // bubble. Only an await action is marked as blocking.
        m_messagesQueue.push_back(std::make_shared<NarrativeStoryMessage>(
            std::string(), false, NarrativeStoryMessageType::None,
            command.CommandType() == NarrativeStoryCommandType::AwaitAction, command));
    }
}

std::string NarrativeStoryDispatcher::ContinueLine()
{
    return m_story->Continue();
}

bool NarrativeStoryDispatcher::IsHeldBy(const NarrativeStoryMessagePtr& message) const
{
    if (!message || !message->ShouldBlockStory())
        return false;
    const ContactThreadDetailsPtr details = m_narrativeManager->GetCachedThreadDetails(m_story->ThreadID());
    // Without cached details the state of the mission is unknown, and the story goes on rather
    // than hanging.
    if (!details)
        return false;
    // A mission holds the story only until it is turned in, whether or not the chat was open then.
    if (IsMissionCommand(*message))
        return !details->Mission || details->Mission->Proto.State != MissionState::TURNED_IN;
    // A taken action no longer holds it.
    return m_story->IsAwaitingAction();
}

void NarrativeStoryDispatcher::Tick()
{
    // While an action is awaited the queue stands still too, so messages behind the pause stay
    // hidden until it is taken.
    if (!m_story || m_completed || m_story->IsAwaitingAction())
        return;
    bool held = false;
    // Lines are pulled ahead of their display: one Tick may queue several, while the queue
    // releases them one at a time. The wait is tested again on each pass because handling a line
    // may have started one.
    while (m_story->RawStory().CanContinue() && !m_story->IsAwaitingAction()) {
        // The empty branch is deliberate: a forced unblock lets a single line past the hold, and
        // reading the flag also clears it, so the next pass checks the hold again.
        if (std::exchange(m_forceUnblockStory, false)) {
        } else if (IsHeldBy(m_lastMessage)) {
            held = true;
            break;
        }
        // A failure yields an empty line, which must not be composed or stored, hence the test
        // right after it.
        std::string line = ContinueLine();
        if (m_story->HasFailed())
            break;
        m_lastMessage = m_composer->Compose(line, m_story.get());
        AddMessage(m_lastMessage);
    }
    DequeueMessages();
    // A held story may already have choices to offer; they wait until the hold is gone.
    if (!held)
        PresentChoices();
    if (m_story->HasEnded())
        EndStory();
}

void NarrativeStoryDispatcher::AddMessage(NarrativeStoryMessagePtr message)
{
    m_messagesQueue.push_back(message);
    // The line and the state after it reach the file together, so a run that ends between them repeats no line.
    const DeferredHistoryWrites once(*m_historyManager);
    // Kept until it runs, so closing the chat with the command still queued does not lose it:
    // RequeueUnrunCommands brings it back.
    if (IsRunCommand(*message))
        m_historyManager->KeepUnrunCommand(m_story->ThreadID(), *message->Command());
    m_historyManager->StoreMessage(m_story->ThreadID(), std::move(message));
    m_historyManager->SaveStoryState(m_story->ThreadID(), m_story->RawStory().SaveState());
}

void NarrativeStoryDispatcher::DequeueMessages()
{
    // The flag stays set while HandOut pauses, so later Ticks neither send the same message twice
    // nor overtake it.
    if (m_messagesQueue.empty() || m_isDequeuing)
        return;
    m_isDequeuing = true;
    const NarrativeStoryMessagePtr message = m_messagesQueue.front();
    if (IsRunCommand(*message)) {
        // Marked before it executes, so a run that ends during the command does not repeat it at
        // the next opening.
        m_historyManager->MarkCommandRun(m_story->ThreadID());
        m_commandHandler->Execute(*m_story, *message->Command());
        m_isDequeuing = false;
        // Executing may have changed the queue, for instance by clearing it, so the front is
        // removed only if it is still this message.
        if (!m_messagesQueue.empty() && m_messagesQueue.front() == message)
            m_messagesQueue.pop_front();
        return;
    }
    // Other types appear at once, without typing or a pause after them, so the next entry can
    // follow on the next Tick.
    if (message->MessageType() != NarrativeStoryMessageType::Message) {
        m_signalBus->Fire(ChatDidSendMessageSignal{m_story->ThreadID(), message});
        PlayChatSound();
        m_messagesQueue.pop_front();
        m_isDequeuing = false;
        return;
    }
    // Not awaited: the coroutine goes on over later frames and releases the queue itself. The
    // generation is passed by value so that it can be compared with the member after each pause.
    HandOut(message, m_generation);
}

Task<> NarrativeStoryDispatcher::HandOut(NarrativeStoryMessagePtr message, uint64_t generation)
{
    // The pause may outlive this story: a dispatcher handed back to the pool plays another thread's story next.
    const int64_t threadID = m_story->ThreadID();
    // The player's own messages and stories that skip typing go straight to the chat, without the
    // indicator or its sound.
    const bool types = !message->IsFromPlayer() && !m_story->ShouldSkipTyping();
    if (types) {
        // Cleared for each message, so a skip ends only the pause it was made in.
        m_typingCancelled = false;
        m_signalBus->Fire(ChatTypingStatusDidChangeSignal{threadID, true});
        ToggleTypingAudio(true);
        const Tarrow::Range& range = m_settings->MessageTypingDurationRangeMs();
        const auto pause =
            static_cast<float>(GetMessageDelay(message->Content(), m_settings->TypingTimeForEachCharacter(),
                                               range.MinValue(), range.MaxValue())
                                   .TotalSeconds());
        Tarrow::Timer stopwatch(Tarrow::TimeScale::Unscaled);
        stopwatch.Start();
        try {
            // Ends on a skip, on a change of story or when the time is up, whichever comes first.
            // Cancellation is passed on, while another error is logged and the message is still
            // shown.
            while (!m_typingCancelled && generation == m_generation && !stopwatch.HasElapsed(pause))
                co_await NextFrame();
        } catch (const CancelledError&) {
            throw;
        } catch (const std::exception& error) {
            LogError("{}", error.what());
        }
        // Sent even when the story has changed, with the ID saved at the start, so the old
        // thread's typing indicator does not stay on.
        m_signalBus->Fire(ChatTypingStatusDidChangeSignal{threadID, false});
        ToggleTypingAudio(false);
    }
    // A chat closed during the pause takes its message with it; it stays in the history for the next opening.
    if (generation != m_generation)
        co_return;
    m_signalBus->Fire(ChatDidSendMessageSignal{threadID, message});
    PlayChatSound();
    if (!m_story->ShouldSkipTyping() && !m_skipTypingBreather) {
        const Tarrow::Range& breather = m_settings->MessageTypingBreatherRangeMs();
        // Both ends are cut to whole milliseconds and one is added to the top so that the maximum
        // can be drawn: a range of 300 to 800 asks for 300 to 801. The division by 1000 below
        // turns the result into the seconds that the timer expects.
        const auto ms = static_cast<float>(
            SharedRandom().Range(static_cast<int>(breather.MinValue()), static_cast<int>(breather.MaxValue()) + 1));
        Tarrow::Timer stopwatch(Tarrow::TimeScale::Unscaled);
        stopwatch.Start();
        while (generation == m_generation && !stopwatch.HasElapsed(ms / 1000))
            co_await NextFrame();
        if (generation != m_generation)
            co_return;
    }
    // A skip asked for during typing or before the breather started is used up here and reported
    // once; the next message pauses as usual.
    if (std::exchange(m_skipTypingBreather, false))
        m_signalBus->Fire(NarrativeStoryDidSkipSignal{m_story->ThreadID()});
    // The queue may have been cleared during the pause, so the front is compared before it is
    // removed.
    if (!m_messagesQueue.empty() && m_messagesQueue.front() == message)
        m_messagesQueue.pop_front();
    m_isDequeuing = false;
}

void NarrativeStoryDispatcher::PresentChoices()
{
    auto choices = m_story->RawStory().CurrentChoices();
    // Choices follow the last queued message, never precede it. The stored set keeps the same
    // offer from being sent again on each Tick until CommitChoice or Reset clears it.
    if (choices.empty() || !m_messagesQueue.empty() || m_currentChoices)
        return;
    m_narrativeManager->OnChoicesPresented(m_story->ThreadID());
    std::vector<NarrativeStoryChoice> offered;
    for (Ink::StoryChoice& choice : choices)
        offered.push_back({std::move(choice)});
    // Copied here and moved into the signal on the next line; the reverse order would store an
    // empty list.
    m_currentChoices = offered;
    m_signalBus->Fire(ChatDidProvideChoicesSignal{m_story->ThreadID(), std::move(offered)});
}

void NarrativeStoryDispatcher::CommitChoice(int32_t index)
{
    if (!m_story)
        return;
    Ink::Story& story = m_story->RawStory();
    const auto choices = story.CurrentChoices();
    // Checked against the story's present choices and not the stored ones, so a late or repeated
    // tap with an index that no longer exists is ignored.
    if (index < 0 || index >= static_cast<int32_t>(choices.size()))
        return;
    const Ink::StoryChoice& chosen = choices[static_cast<size_t>(index)];
    story.ChooseChoiceIndex(index);
    // A skip meant for earlier messages must not swallow the pause that follows this choice.
    m_skipTypingBreather = false;
    // The line that repeats the option gives way to the player's bubble; after an option written `* [x]` the next
    // line is the contact's, which the next tick composes.
    if (chosen.repeatsText && story.CanContinue())
        m_story->Continue();
    // Queued and stored like a story line, together with the state after the choice, so a reopened
    // chat shows the answer and does not ask again.
    AddMessage(m_composer->ComposeChoiceMessage(chosen.text));
    // Lets PresentChoices offer the next set.
    m_currentChoices.reset();
    m_completed = false;
}

void NarrativeStoryDispatcher::OnSignalFired(const SkipNarrativeStorySignal& signal)
{
    if (!m_story || signal.ThreadID != m_story->ThreadID())
        return;
    // Sets both flags because the message may be in either pause: one cuts the typing short, the
    // other drops the breather before it starts.
    m_skipTypingBreather = true;
    m_typingCancelled = true;
}

void NarrativeStoryDispatcher::OnSignalFired(const NarrativeActionWasTakenSignal& signal)
{
    // Taking the action ends the wait, and the next Tick resumes by itself. Only a click to
    // continue is announced, since other actions need no answer from the chat.
    if (!m_story || !m_story->TryTakeAwaitAction(signal.NarrativeCommand))
        return;
    if (signal.NarrativeCommand == NarrativeStoryCommandArgument::ClickToContinue)
        m_signalBus->Fire(NarrativeStoryDidTakeActionSignal{signal.NarrativeCommand});
}

void NarrativeStoryDispatcher::EndStory()
{
    // Called on each Tick after the end; it waits for the last message to leave the queue and then
    // runs once, as m_completed blocks a repeat.
    if (!m_messagesQueue.empty() || m_completed)
        return;
    m_narrativeManager->CompleteThread(m_story->ThreadID(), {});
    m_historyManager->SaveStoryState(m_story->ThreadID(), m_story->RawStory().SaveState());
    m_signalBus->Fire(ContactThreadDidEndSignal{m_story->ThreadID()});
    m_completed = true;
    if (m_typingAudio)
        m_typingAudio->Stop(true);
}

// Stops playing without completing the thread or saving its state: the queue is dropped and
// m_completed keeps Tick idle. The generation is left unchanged, unlike in Dispose.
void NarrativeStoryDispatcher::ForceEndStory()
{
    m_completed = true;
    m_typingCancelled = true;
    m_messagesQueue.clear();
    if (m_typingAudio)
        m_typingAudio->Stop(true);
}

// Forgets the offered choices, so the next Tick presents them again to a chat that has just been
// opened.
void NarrativeStoryDispatcher::Reset()
{
    m_currentChoices.reset();
    m_completed = false;
}

void NarrativeStoryDispatcher::Dispose()
{
    // Raised before the rest, so a coroutine that wakes later leaves the queue and its flag alone;
    // they may belong to another thread's story by then.
    ++m_generation;
    m_typingCancelled = true;
    m_messagesQueue.clear();
    m_isDequeuing = false;
    if (m_typingAudio)
        m_typingAudio->Stop(true);
}

void NarrativeStoryDispatcher::ToggleTypingAudio(bool isTyping)
{
    // An existing clip is stopped in both cases, so a new typing pause starts the sound afresh
    // instead of layering it.
    if (m_typingAudio)
        m_typingAudio->Stop(!isTyping);
    if (!isTyping || !m_audio)
        return;
    // The clip is created on first use and kept for later messages. If that fails, typing is
    // silent and the next message tries again.
    if (!m_typingAudio && !m_audio->TryCreateSonvelAudioClip(TavroAudioEventName::BotTyping, m_typingAudio))
        return;
    m_typingAudio->Play();
}

void NarrativeStoryDispatcher::PlayChatSound()
{
    // Audio is an optional dependency, so the chat works without it.
    if (m_audio)
        m_audio->PlayOneTimeEvent(TavroAudioEventName::Chat);
}

} // namespace Tavro
