/*
 * Turns a script line into a message and carries out the commands that such a line may hold.
 * Compose tries three readings in order: a command, a status message, then plain text. A mission
 * command runs at once through the command handler, while the other commands are only attached to
 * the returned message and are not executed here. The handler turns a command into a signal, a
 * change on the story or a change of game state.
 */
#include "missions/narrative/NarrativeStoryMessageComposer.h"

#include "core/api/state/IGameStateManager.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "missions/api/NarrativeSignals.h"
#include "missions/narrative/NarrativeStory.h"
#include "missions/narrative/NarrativeStoryCommandManager.h"
#include "protocol/Protos.h"
#include "protocol/common/Character.h"
#include "signals/SignalBus.h"
#include "signals/TutorialSignals.h"

namespace Tavro {

using Type = NarrativeStoryCommandType;
using Argument = NarrativeStoryCommandArgument;

void NarrativeStoryMessageComposer::Describe(TypeBuilder<NarrativeStoryMessageComposer>& type)
{
    type.Inject(&NarrativeStoryMessageComposer::m_commandManager)
        .Inject(&NarrativeStoryMessageComposer::m_commandHandler);
}

// Commands are looked up only when a story is given, since executing one needs a story to act on.
// With a null story a command line falls through to the status check and may end up as ordinary
// text.
NarrativeStoryMessagePtr NarrativeStoryMessageComposer::Compose(std::string_view content, NarrativeStory* story)
{
    // Trailing whitespace goes first, so a line break at the end reaches neither the command
    // lookup nor the message.
    std::string line = Text::TrimEnd(content);
    if (story) {
        if (auto command = m_commandManager->TryGetCommand(line)) {
            if (command->CommandType() != Type::Mission) {
                // Read before the command is moved into the message below, where it could no
                // longer be asked for its type. Of the commands handled in this branch, only
                // AwaitAction holds up the story.
                const bool blocks = command->CommandType() == Type::AwaitAction;
                return std::make_shared<NarrativeStoryMessage>(std::move(line), false, NarrativeStoryMessageType::None,
                                                               blocks, std::move(command));
            }
            m_commandHandler->Execute(*story, *command);
            // The metadata supplies the card's text, type and blocking flag. A mission command
            // without metadata has still been executed by now; it yields an empty message that
            // does not block.
            if (const NarrativeStoryCommandMetadata* metadata = m_commandManager->TryGetMetadata(*command))
                return std::make_shared<NarrativeStoryMessage>(metadata->MessageContentStringID, false,
                                                               metadata->MessageType, metadata->ShouldBlockStory,
                                                               std::move(command));
            return std::make_shared<NarrativeStoryMessage>("", false, NarrativeStoryMessageType::None, false,
                                                           std::move(command));
        }
    }
    if (auto status = NarrativeStoryCommandManager::TryGetStatusMessage(line))
        return std::make_shared<NarrativeStoryMessage>(std::move(*status), false,
                                                       NarrativeStoryMessageType::StatusMessage, false);
    return std::make_shared<NarrativeStoryMessage>(std::move(line), false, NarrativeStoryMessageType::Message, false);
}

// Choice text is never searched for commands or status messages, so whatever it says stays text.
// The true flag sets it apart from the lines made by Compose, which pass false.
NarrativeStoryMessagePtr NarrativeStoryMessageComposer::ComposeChoiceMessage(std::string_view content)
{
    return std::make_shared<NarrativeStoryMessage>(Text::TrimEnd(content), true, NarrativeStoryMessageType::Message,
                                                   false);
}

void NarrativeCommandHandler::Describe(TypeBuilder<NarrativeCommandHandler>& type)
{
    type.Inject(&NarrativeCommandHandler::m_signalBus).Inject(&NarrativeCommandHandler::m_gameStateManager, Optional);
}

void NarrativeCommandHandler::Execute(NarrativeStory& story, const NarrativeStoryCommand& command)
{
    // The switch has no default label, so a compiler can warn when a new command type is left
    // without a case.
    m_story = &story;
    switch (command.CommandType()) {
    case Type::Mission:
        // Other mission arguments pass without a signal; Compose still builds a message for them.
        if (command.Argument() == Argument::Start)
            m_signalBus->Fire(StartNarrativeMissionSignal{story.ThreadID()});
        break;
    case Type::Position:
        m_signalBus->Fire(PositionNarrativeSignal{command.Argument()});
        break;
    case Type::AwaitAction:
        // Set before the signal goes out, so a listener that looks at the story already finds the
        // awaited action there. The signal shares ownership through shared_from_this, which
        // requires the story to be held by a shared_ptr.
        story.SetAwaitAction(command.Argument());
        m_signalBus->Fire(NarrativeDidBeginAwaitingActionSignal{story.shared_from_this(), command.Argument()});
        break;
    case Type::ClearMessages:
        m_signalBus->Fire<NarrativeClearMessagesSignal>();
        break;
    case Type::CompleteTutorialThread:
        m_signalBus->Fire<TutorialThreadDidCompleteSignal>();
        break;
    case Type::SkipTyping:
        story.SkipTyping();
        break;
    case Type::ChangeScene:
        if (command.Argument() == Argument::SceneAldricIntro) {
            // The game state manager is an optional injection; without one the scene change is
            // skipped quietly.
            if (m_gameStateManager)
                m_gameStateManager->SetState(GameState::AldricAR);
        } else
            LogError("Unsupported NarrativeStoryCommandArgument provided to {}.", EnumName(command.CommandType()));
        break;
    case Type::CharacterSwap:
        // An empty argument means no swap and is not reported, unlike text that cannot be parsed,
        // which is logged below.
        if (command.ArgumentString().empty())
            break;
        if (const auto character = ParseEnumOrNumber<Protos::Common::Character>(command.ArgumentString()))
            m_signalBus->Fire(ContactThreadSpeakerDidChangeSignal{story.ThreadID(), *character});
        else
            LogError("Argument string for character {} provided to {}.", command.ArgumentString(),
                     EnumName(command.CommandType()));
        break;
    case Type::AnimateCharacter1:
    case Type::AnimateCharacter2:
    case Type::AnimateObject1:
    case Type::AnimateObject2:
    case Type::AnimateCamera:
        // The five animation commands share one signal; a listener tells them apart by the command
        // type sent along.
        m_signalBus->Fire(NarrativeAnimationCommandExecutedSignal{command.CommandType(), command.ArgumentString()});
        break;
    case Type::None:
        break;
    }
}

} // namespace Tavro
