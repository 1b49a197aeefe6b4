/*
 * Passes each input to the one target that the environment variable names, out of the table in
 * FuzzTargets.inc.
 */
#include <fmt/format.h>

#include <cstdint>
#include <cstdlib>
#include <string_view>

struct Target {
    std::string_view name;
    int (*run)(const uint8_t*, size_t);
};

#include "FuzzTargets.inc"

static const Target& ChosenTarget()
{
    const char* chosen = std::getenv("CORVANE_FUZZ_TARGET");
    for (const Target& target : TARGETS) {
        // An unset variable gives null, which must not be compared with a string_view.
        if (chosen && target.name == chosen)
            return target;
    }
    fmt::print(stderr, "Set CORVANE_FUZZ_TARGET to one of:\n");
    for (const Target& target : TARGETS)
        fmt::print(stderr, "  {}\n", target.name);
    std::_Exit(2);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Chosen at the first input and kept, so later changes to the environment have no effect.
    static const Target& target = ChosenTarget();
    return target.run(data, size);
}
