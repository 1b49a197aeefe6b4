/*
 * Finds commands of the form "[!command:argument]" in story lines and translates their words
 * through authored tables. FindCommandPattern does the text matching alone; TryGetCommand then
 * looks up both words, and TryGetMetadata finds how the resulting pair is shown. The lookups go
 * through hash maps that CacheTables builds from the row lists on first use, and SetTables marks
 * them stale so that the next lookup builds them again.
 */
#include "missions/narrative/NarrativeStoryCommandManager.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

namespace {

bool IsWordCharacter(char c)
{
    // Compares plain ASCII ranges, so the result does not depend on the locale and a byte of a
    // multi-byte UTF-8 character ends the word.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

/// The length of the word at `at`, 0 for none.
size_t WordLength(std::string_view text, size_t at)
{
    size_t end = at;
    while (end < text.size() && IsWordCharacter(text[end]))
        ++end;
    return end - at;
}

// Both views point into the searched text, so a match must not outlive it. The end is the index
// just past the closing bracket, where the search goes on.
struct CommandMatch {
    std::string_view command;
    std::string_view argument;
    size_t end = 0;
};

/// "[!command:argument]" at `at`, words of letters, digits and underscores.
std::optional<CommandMatch> MatchCommandAt(std::string_view text, size_t at)
{
    // A '[' as the last character gives a one-character piece here and fails the comparison, so
    // nothing is read past the end.
    if (text.substr(at, 2) != "[!")
        return std::nullopt;
    const size_t commandStart = at + 2;
    const size_t commandLength = WordLength(text, commandStart);
    const size_t colon = commandStart + commandLength;
    // An empty word and a text that stops before the colon both fail; the size test has to come
    // before the index.
    if (commandLength == 0 || colon >= text.size() || text[colon] != ':')
        return std::nullopt;
    const size_t argumentLength = WordLength(text, colon + 1);
    const size_t close = colon + 1 + argumentLength;
    if (argumentLength == 0 || close >= text.size() || text[close] != ']')
        return std::nullopt;
    // For "[!await:click]" at 0 the command starts at 2 with length 5, the colon is at 7, the
    // argument has length 5, the bracket closes at 13 and the end is 14.
    return CommandMatch{text.substr(commandStart, commandLength), text.substr(colon + 1, argumentLength), close + 1};
}

template <class Map, class Rows, class KeyOf, class ValueOf>
void Cache(Map& map, const Rows& rows, KeyOf keyOf, ValueOf valueOf)
{
    // Cleared first, so words that are gone from a new table do not linger from the old one.
    map.clear();
    for (const auto& row : rows)
        map.insert_or_assign(keyOf(row), valueOf(row));
}

} // namespace

// A row is a key pair plus the way it shows; the key has a description of its own so that its two
// parts can be authored inside the row.
void NarrativeStoryCommandMetadata::Describe(TypeBuilder<NarrativeStoryCommandMetadata>& type)
{
    using Self = NarrativeStoryCommandMetadata;
    type.Field<&Self::Key>()
        .Field<&Self::MessageType>()
        .Field<&Self::MessageContentStringID>()
        .Field<&Self::ShouldBlockStory>();
}

void NarrativeStoryCommandMetadata::MetadataKey::Describe(TypeBuilder<MetadataKey>& type)
{
    type.Field<&MetadataKey::CommandType>().Field<&MetadataKey::Argument>();
}

void NarrativeStoryCommandManager::Command::Describe(TypeBuilder<Command>& type)
{
    type.Field<&Command::CommandString>().Field<&Command::CommandType>();
}

void NarrativeStoryCommandManager::Arg::Describe(TypeBuilder<Arg>& type)
{
    type.Field<&Arg::ArgumentString>().Field<&Arg::Argument>();
}

void NarrativeStoryCommandManager::Describe(TypeBuilder<NarrativeStoryCommandManager>& type)
{
    using Self = NarrativeStoryCommandManager;
    type.Field<&Self::m_commands>().Field<&Self::m_arguments>().Field<&Self::m_metadata>();
}

void NarrativeStoryCommandManager::SetTables(std::vector<Command> commands, std::vector<Arg> arguments,
                                             std::vector<NarrativeStoryCommandMetadata> metadata)
{
    m_commands = std::move(commands);
    m_arguments = std::move(arguments);
    m_metadata = std::move(metadata);
    // The maps keep their old content until the next lookup, which sees this flag and rebuilds all
    // three.
    m_isCached = false;
}

void NarrativeStoryCommandManager::CacheTables() const
{
    // Reads and sets the flag in one step, so only the first call after a change of tables does
    // the work. Each lookup calls this before it touches a map.
    if (std::exchange(m_isCached, true))
        return;
    Cache(
        m_cachedCommandTypes, m_commands, [](const Command& row) { return row.CommandString; },
        [](const Command& row) { return row.CommandType; });
    Cache(
        m_cachedArguments, m_arguments, [](const Arg& row) { return row.ArgumentString; },
        [](const Arg& row) { return row.Argument; });
    Cache(
        m_cachedMetadata, m_metadata, [](const NarrativeStoryCommandMetadata& row) { return row.Key; },
        [](const NarrativeStoryCommandMetadata& row) { return row; });
}

std::optional<std::pair<std::string, std::string>>
NarrativeStoryCommandManager::FindCommandPattern(std::string_view message)
{
    std::optional<CommandMatch> found;
    int matches = 0;
    // After a match the search resumes past its end. After a miss it moves on by one character, so
    // in "[[!a:b]" the bracket at 0 fails and the one at 1 still matches.
    for (size_t at = message.find('['); at != std::string_view::npos; at = message.find('[', at)) {
        if (const auto match = MatchCommandAt(message, at)) {
            found = match;
            ++matches;
            at = match->end;
        } else {
            ++at;
        }
    }
    // Two commands on one line count as none, since a line can carry only one. Text around a
    // single command does not matter.
    if (matches != 1)
        return std::nullopt;
    // Copied into strings, because the views in the match are tied to the caller's message.
    return std::pair{std::string(found->command), std::string(found->argument)};
}

std::optional<NarrativeStoryCommand> NarrativeStoryCommandManager::TryGetCommand(std::string_view message) const
{
    const auto found = FindCommandPattern(message);
    if (!found)
        return std::nullopt;
    // An unknown command word means that the line holds no command at all, however well it is
    // formed.
    const auto type = TryGetCommandType(found->first);
    if (!type)
        return std::nullopt;
    const std::string& argumentString = found->second;
    // An unknown argument is tolerated: the command gets None and keeps the raw word, so its
    // reader can still use the text.
    return NarrativeStoryCommand(
        *type, TryGetCommandArgument(argumentString).value_or(NarrativeStoryCommandArgument::None), argumentString);
}

std::optional<NarrativeStoryCommandType> NarrativeStoryCommandManager::TryGetCommandType(const std::string& word) const
{
    CacheTables();
    const auto found = m_cachedCommandTypes.find(word);
    return found == m_cachedCommandTypes.end() ? std::nullopt : std::optional(found->second);
}

std::optional<NarrativeStoryCommandArgument>
NarrativeStoryCommandManager::TryGetCommandArgument(const std::string& word) const
{
    CacheTables();
    const auto found = m_cachedArguments.find(word);
    return found == m_cachedArguments.end() ? std::nullopt : std::optional(found->second);
}

const NarrativeStoryCommandMetadata*
NarrativeStoryCommandManager::TryGetMetadata(const NarrativeStoryCommand& command) const
{
    CacheTables();
    const auto found = m_cachedMetadata.find({command.CommandType(), command.Argument()});
    // The pointer leads into the cached map, so it must not be kept across SetTables and the
    // lookup that follows it. Null means that the pair has no row.
    return found == m_cachedMetadata.end() ? nullptr : &found->second;
}

std::optional<std::string> NarrativeStoryCommandManager::TryGetStatusMessage(std::string_view content)
{
    const size_t open = content.find('[');
    const size_t close = content.rfind(']');
    // The order is checked too: "][" has both brackets but no text between them. "[]" passes and
    // gives an empty string rather than none.
    if (open == std::string_view::npos || close == std::string_view::npos || close < open)
        return std::nullopt;
    // Spans from the outermost brackets, so "a [b] c [d]" opens at 2, closes at 10 and gives the 7
    // characters "b] c [d".
    return std::string(content.substr(open + 1, close - open - 1));
}

} // namespace Tavro
