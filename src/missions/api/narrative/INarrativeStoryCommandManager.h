#pragma once

#include "missions/api/narrative/NarrativeStoryMessage.h"

#include <string>

namespace Tavro {

class NarrativeStory;

/// How a command and argument pair shows in the chat, when it shows at all.
struct NarrativeStoryCommandMetadata {
    static void Describe(TypeBuilder<NarrativeStoryCommandMetadata>& type);

    struct MetadataKey {
        static void Describe(TypeBuilder<MetadataKey>& type);

        bool operator==(const MetadataKey&) const = default;
        int32_t GetHashCode() const
        {
            // Wrapping arithmetic, as the authored tables' keys have always been hashed.
            return int32_t(uint32_t(CommandType) * 397u ^ uint32_t(Argument));
        }

        NarrativeStoryCommandType CommandType = NarrativeStoryCommandType::None;
        NarrativeStoryCommandArgument Argument = NarrativeStoryCommandArgument::None;
    };

    MetadataKey Key;
    NarrativeStoryMessageType MessageType = NarrativeStoryMessageType::None;
    /// A localization key.
    std::string MessageContentStringID;
    bool ShouldBlockStory = false;
};

/// Recognises the commands written in story lines, by the words of the authored tables.
class INarrativeStoryCommandManager : public virtual Object {
public:
    /// A line with exactly one command pattern whose command word is known.
    virtual std::optional<NarrativeStoryCommand> TryGetCommand(std::string_view message) const = 0;
    virtual std::optional<NarrativeStoryCommandType> TryGetCommandType(const std::string& word) const = 0;
    virtual std::optional<NarrativeStoryCommandArgument> TryGetCommandArgument(const std::string& word) const = 0;
    virtual const NarrativeStoryCommandMetadata* TryGetMetadata(const NarrativeStoryCommand& command) const = 0;
};

/// Turns story lines into chat messages.
class INarrativeStoryMessageComposer : public virtual Object {
public:
    /// Runs a mission command at once; other commands run when their message comes up.
    virtual NarrativeStoryMessagePtr Compose(std::string_view content, NarrativeStory* story) = 0;
    virtual NarrativeStoryMessagePtr ComposeChoiceMessage(std::string_view content) = 0;
};

/// Carries out story commands, mostly by telling the chats and tutorials through signals.
class INarrativeCommandHandler : public virtual Object {
public:
    virtual void Execute(NarrativeStory& story, const NarrativeStoryCommand& command) = 0;
};

} // namespace Tavro

template <>
struct std::hash<Tavro::NarrativeStoryCommandMetadata::MetadataKey> {
    size_t operator()(const Tavro::NarrativeStoryCommandMetadata::MetadataKey& key) const
    {
        return size_t(uint32_t(key.GetHashCode()));
    }
};
