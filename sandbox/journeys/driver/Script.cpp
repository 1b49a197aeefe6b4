/*
 * Keeps one list of scripts for the whole program; each script enters itself when constructed and
 * is later found by a name made from its source file.
 */
#include "sandbox/journeys/driver/Script.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace Sandbox {

namespace {

std::vector<const Script*>& Registry()
{
    // Built at first use, so global scripts in other files can register in whatever order they are
    // initialised.
    static std::vector<const Script*> scripts;
    return scripts;
}

std::string NameFrom(const std::filesystem::path& file)
{
    const std::string stem = file.stem();
    std::string name;
    // Starting from a capital keeps a dash off the front. A run of capitals stays one word:
    // HTTPLoginJourney gives httplogin.
    unsigned char previous = 'A';
    for (const unsigned char letter : stem.substr(0, stem.rfind("Journey"))) {
        if (std::isupper(letter) && !std::isupper(previous))
            name += '-';
        name += static_cast<char>(std::tolower(letter));
        previous = letter;
    }
    return name;
}

} // namespace

Script::Script(std::string_view summary, Steps steps, std::source_location where)
    : name(NameFrom(where.file_name()))
    , summary(summary)
    , steps(steps)
{
    Registry().push_back(this);
}

Script::Script(Stage stage, Steps steps, std::source_location where)
    : Script("", steps, where)
{
    // The list holds pointers, so a script already registered by the other constructor is still
    // found under this longer name.
    name.append("/").append(stage.name);
}

std::vector<const Script*> Script::All()
{
    std::vector<const Script*> journeys = Registry();
    std::erase_if(journeys, [](const Script* script) { return script->name.find('/') != std::string::npos; });
    std::ranges::sort(journeys, {}, &Script::name);
    return journeys;
}

const Script* Script::Find(std::string_view name)
{
    const auto found = std::ranges::find(Registry(), name, &Script::name);
    return found != Registry().end() ? *found : nullptr;
}

} // namespace Sandbox
