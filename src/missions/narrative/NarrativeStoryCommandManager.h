#pragma once

#include "engine/scene/Component.h"
#include "missions/api/narrative/INarrativeStoryCommandManager.h"

#include <unordered_map>
#include <vector>

namespace Tavro {

/// The authored command tables: command words, argument words and how each pair shows in the chat.
class NarrativeStoryCommandManager final : public Component, public INarrativeStoryCommandManager {
public:
    struct Command {
        static void Describe(TypeBuilder<Command>& type);
        std::string CommandString;
        NarrativeStoryCommandType CommandType = NarrativeStoryCommandType::None;
    };
    struct Arg {
        static void Describe(TypeBuilder<Arg>& type);
        std::string ArgumentString;
        NarrativeStoryCommandArgument Argument = NarrativeStoryCommandArgument::None;
    };

    static void Describe(TypeBuilder<NarrativeStoryCommandManager>& type);

    std::optional<NarrativeStoryCommand> TryGetCommand(std::string_view message) const override;
    std::optional<NarrativeStoryCommandType> TryGetCommandType(const std::string& word) const override;
    std::optional<NarrativeStoryCommandArgument> TryGetCommandArgument(const std::string& word) const override;
    const NarrativeStoryCommandMetadata* TryGetMetadata(const NarrativeStoryCommand& command) const override;

    /// The command and argument words of the line's only "[!command:argument]"; none for none or several.
    static std::optional<std::pair<std::string, std::string>> FindCommandPattern(std::string_view message);
    /// The text between the first opening and the last closing bracket, when the line has both in that order.
    static std::optional<std::string> TryGetStatusMessage(std::string_view content);

    /// The tables are read once, before the first lookup; a later row with the same key replaces an earlier one.
    void SetTables(std::vector<Command> commands, std::vector<Arg> arguments,
                   std::vector<NarrativeStoryCommandMetadata> metadata);

private:
    void CacheTables() const;

    std::vector<Command> m_commands;
    std::vector<Arg> m_arguments;
    std::vector<NarrativeStoryCommandMetadata> m_metadata;

    mutable bool m_isCached = false;
    mutable std::unordered_map<std::string, NarrativeStoryCommandType> m_cachedCommandTypes;
    mutable std::unordered_map<std::string, NarrativeStoryCommandArgument> m_cachedArguments;
    mutable std::unordered_map<NarrativeStoryCommandMetadata::MetadataKey, NarrativeStoryCommandMetadata>
        m_cachedMetadata;
};

} // namespace Tavro
