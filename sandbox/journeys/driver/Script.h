#pragma once

#include <source_location>
#include <string>
#include <string_view>
#include <vector>

namespace Sandbox {

class Journey;

/// The steps of a journey, which is named after its file: FirstLaunchJourney.cpp is first-launch.
///
///     const Script SCRIPT("Signs up and reaches the map", &Play);
class Script {
public:
    using Steps = void (*)(Journey&);

    /// Steps that a journey runs in a second process; they are no journey of their own.
    struct Stage {
        std::string_view name;
    };

    Script(std::string_view summary, Steps steps, std::source_location where = std::source_location::current());
    Script(Stage stage, Steps steps, std::source_location where = std::source_location::current());
    Script(const Script&) = delete;

    /// The journeys, by name.
    static std::vector<const Script*> All();
    /// Null if there is none. A stage is "<journey>/<stage>".
    static const Script* Find(std::string_view name);

    std::string name;
    std::string summary;
    Steps steps;
};

} // namespace Sandbox
