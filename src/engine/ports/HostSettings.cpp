/*
 * Keeps one table of named texts for the process, with a mutex held for a single change or lookup
 * at a time. Reads go through Find, which hands out a copy, so a later Set or Remove cannot
 * disturb a value already read.
 */
#include "engine/ports/HostSettings.h"

#include "engine/base/Error.h"
#include "engine/base/ProcessWide.h"

#include <map>

namespace Engine {

namespace {

struct Settings {
    std::mutex mutex;
    std::map<std::string, std::string, std::less<>> values;
};

ProcessWide<Settings> s_settings;

} // namespace

void HostSettings::Set(std::string_view name, std::string value)
{
    const std::lock_guard lock(s_settings->mutex);
    s_settings->values[std::string(name)] = std::move(value);
}

void HostSettings::Remove(std::string_view name)
{
    const std::lock_guard lock(s_settings->mutex);
    s_settings->values.erase(std::string(name));
}

std::optional<std::string> HostSettings::Find(std::string_view name)
{
    const std::lock_guard lock(s_settings->mutex);
    const auto found = s_settings->values.find(name);
    return found != s_settings->values.end() ? std::optional(found->second) : std::nullopt;
}

std::string HostSettings::Get(std::string_view name)
{
    if (auto value = Find(name))
        return std::move(*value);
    throw KeyNotFoundError("The host supplies no setting \"{}\"", name);
}

bool HostSettings::IsOn(std::string_view name)
{
    // An unset name compares unequal, so it is off, as is any other spelling such as "True".
    return Find(name) == "true";
}

std::string HostSettings::Expand(std::string_view text)
{
    std::string expanded;
    while (true) {
        const size_t start = text.find("${");
        const size_t end = text.find('}', start);
        // Also ends the loop when no "${" is left; an unclosed one stays as written. With x set to
        // "1", "a${x}b" becomes "a1b".
        if (end == std::string_view::npos)
            return expanded.append(text);
        expanded.append(text.substr(0, start)).append(Get(text.substr(start + 2, end - start - 2)));
        text.remove_prefix(end + 1);
    }
}

} // namespace Engine
