#pragma once

#include "engine/object/Ref.h"
#include "missions/api/narrative/INarrativeStoryCommandManager.h"

namespace Tavro {

class IGameStateManager;
class SignalBus;

/// Turns a story line into a contact message, a status line, a mission card or a command carrier.
class NarrativeStoryMessageComposer final : public INarrativeStoryMessageComposer {
public:
    static void Describe(TypeBuilder<NarrativeStoryMessageComposer>& type);

    NarrativeStoryMessagePtr Compose(std::string_view content, NarrativeStory* story) override;
    NarrativeStoryMessagePtr ComposeChoiceMessage(std::string_view content) override;

private:
    Ref<INarrativeStoryCommandManager> m_commandManager;
    Ref<INarrativeCommandHandler> m_commandHandler;
};

/// Carries out one story's commands; every user has its own.
class NarrativeCommandHandler final : public INarrativeCommandHandler {
public:
    static void Describe(TypeBuilder<NarrativeCommandHandler>& type);

    void Execute(NarrativeStory& story, const NarrativeStoryCommand& command) override;

private:
    Ref<SignalBus> m_signalBus;
    Ref<IGameStateManager> m_gameStateManager;
    NarrativeStory* m_story = nullptr;
};

} // namespace Tavro
