#include "core/config/settings/GlobalClientVersionSettings.h"
#include "startup/GameBootstrapper.h"

#include <cstdlib>

using namespace Tavro;
using Protos::Settings::GlobalSettingsProto;
using Protos::Settings::MinimumClientVersionGlobalSettingsProto;

namespace {

/// The start goes on for a build at least as new as the minimum; a build number is read as the minimum is.
void Check(const MinimumClientVersionGlobalSettingsProto& section)
{
    GlobalClientVersionSettings settings;
    settings.Update(section);
    const int32_t minimum = settings.MinClientVersion();
    if (GameBootstrapper::ParseBuildNumber(section.MinClientVersion) != minimum
        || GameBootstrapper::ParseBuildNumber(fmt::to_string(minimum)) != minimum)
        std::abort();
}

} // namespace

// The input is the settings the server sent, and also the minimum's text by itself.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Check({.MinClientVersion = std::string(Engine::AsText({data, size}))});
    try {
        const auto settings = GlobalSettingsProto::Parse(Engine::ByteView(data, size));
        if (settings.MinimumClientVersionSettings)
            Check(*settings.MinimumClientVersionSettings);
    } catch (const Protocol::DecodeError&) {
    }
    return 0;
}
