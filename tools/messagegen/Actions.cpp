/*
 * Pairs the values of request id enumerations with the messages sent and received under them.
 * PairActions indexes the top-level messages of all files by name, then asks PairByOptions about
 * an id and turns to PairByName if the id carries no options. Both look messages up through Find,
 * which throws std::invalid_argument for an ambiguous name; the generator reports that as its
 * error text.
 */
#include "tools/messagegen/Actions.h"

#include <fmt/format.h>

#include <cctype>
#include <optional>
#include <stdexcept>

namespace MessageGen {
namespace {

using Classes = std::multimap<std::string, const Descriptor*>;

/// Top-level messages by class name; the names that pair ids are unique.
Classes ClassesOf(const std::vector<const FileDescriptor*>& files)
{
    // Duplicates are kept here, since two packages may share a message name that no id looks up;
    // Find throws once such a name is asked for.
    Classes classes;
    for (const FileDescriptor* file : files) {
        for (int i = 0; i < file->message_type_count(); ++i)
            classes.emplace(file->message_type(i)->name(), file->message_type(i));
    }
    return classes;
}

const Descriptor* Find(const Classes& classes, const std::string& name)
{
    const auto [first, last] = classes.equal_range(name);
    if (first == last)
        return nullptr;
    if (std::next(first) != last)
        throw std::invalid_argument(fmt::format("the message name {} is not unique", name));
    return first->second;
}

/// "SET_CODENAME" gives "SetCodename".
std::string UpperCamelCase(std::string_view name)
{
    // Lowers the rest of each word, unlike PascalCase in Schema.cpp, because enumeration values
    // are written in capitals.
    std::string text;
    bool startsWord = true;
    for (const char letter : name) {
        if (letter != '_')
            text += static_cast<char>(startsWord ? std::toupper(letter) : std::tolower(letter));
        startsWord = letter == '_';
    }
    return text;
}

// Derives candidate names from the id and takes the one pair whose two messages exist. LOOT_ACTION
// tries LootActionProto with LootActionOutProto, then LootProto with LootOutProto; LOOT_V2 tries
// LootV2Proto with LootV2OutProto, then LootRequest with LootResponse.
std::optional<ActionPair> PairByName(const Classes& classes, const EnumValueDescriptor& id)
{
    std::vector<std::pair<std::string, std::string>> names;
    const std::string_view name = id.name();
    const auto add = [&](std::string_view stem, const char* request, const char* reply) {
        names.emplace_back(UpperCamelCase(stem) + request, UpperCamelCase(stem) + reply);
    };
    add(name, "Proto", "OutProto");
    if (name.ends_with("_ACTION"))
        add(name.substr(0, name.size() - 7), "Proto", "OutProto");
    if (name.ends_with("_V2"))
        add(name.substr(0, name.size() - 3), "Request", "Response");

    std::optional<ActionPair> found;
    for (const auto& [request, reply] : names) {
        const Descriptor* requestType = Find(classes, request);
        const Descriptor* replyType = Find(classes, reply);
        // Half a pair counts as no match, so such an id ends up without traits and without an
        // error.
        if (!requestType || !replyType)
            continue;
        if (found) {
            throw std::invalid_argument(
                fmt::format("{} fits more than one pair of messages; name them with (request) and (reply)", name));
        }
        found = ActionPair{&id, requestType, replyType};
    }
    return found;
}

// An empty result means that the id has neither option, which lets PairActions try the name. Any
// other gap throws, so a mistyped option is not covered up by a match on the name.
std::optional<ActionPair> PairByOptions(const Classes& classes, const EnumValueDescriptor& id)
{
    const std::optional<std::string> request = RequestOptionOf(id);
    const std::optional<std::string> reply = ReplyOptionOf(id);
    if (!request && !reply)
        return std::nullopt;
    if (!request || !reply)
        throw std::invalid_argument(fmt::format("{} names only one of (request) and (reply)", id.full_name()));

    const auto find = [&](const std::string& name) {
        const Descriptor* type = Find(classes, name);
        if (!type)
            throw std::invalid_argument(
                fmt::format("{} names the message {}, which does not exist", id.full_name(), name));
        return type;
    };
    return ActionPair{&id, find(*request), find(*reply)};
}

} // namespace

std::map<const FileDescriptor*, std::vector<ActionPair>> PairActions(const std::vector<const FileDescriptor*>& files)
{
    const Classes classes = ClassesOf(files);
    std::map<const FileDescriptor*, std::vector<ActionPair>> pairs;
    for (const FileDescriptor* file : files) {
        for (int i = 0; i < file->enum_type_count(); ++i) {
            const EnumDescriptor& ids = *file->enum_type(i);
            // Other top-level enumerations are passed over, and nested ones are not looked at.
            if (!HoldsRequestIds(ids))
                continue;
            for (int j = 0; j < ids.value_count(); ++j) {
                std::optional<ActionPair> pair = PairByOptions(classes, *ids.value(j));
                if (!pair)
                    pair = PairByName(classes, *ids.value(j));
                // Filed under the request's file, which may differ from the id's, because that
                // file's forward header holds the traits. A file without requests gets no entry.
                if (pair)
                    pairs[pair->request->file()].push_back(*pair);
            }
        }
    }
    return pairs;
}

} // namespace MessageGen
