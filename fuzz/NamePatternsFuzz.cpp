#include "assets/contexts/PreloadableAssetBundleConfig.h"
#include "engine/base/Json.h"
#include "engine/base/Text.h"
#include "engine/content/Content.h"
#include "engine/ports/HostSettings.h"
#include "engine/runtime/Runtime.h"

#include <cstdlib>

using namespace Tavro;

namespace {

constexpr size_t COUNT_LIMIT = 8;

Ref<PreloadableAssetBundleConfig> ConfigWith(const std::string& expression)
{
    const Json config = Json::Members{{"$type", "PreloadableAssetBundleConfig"},
                                      {"m_preloadableAssetBundles", Json::Array{"ui/base"}},
                                      {"m_namePatterns", Json::Array{expression}}};
    try {
        return Content::Parse<PreloadableAssetBundleConfig>(config.Dump());
    } catch (const ContentError&) {
        return nullptr;
    }
}

} // namespace

// The first line is a pattern that content gives for bundle names, the other lines are names to try it on.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Runtime runtime;
    std::vector<std::string> lines = Text::Split(AsText({data, size}), '\n');
    lines.resize(std::max<size_t>(lines.size(), 1));
    const auto config = ConfigWith(lines.front());
    // Content puts the host's settings into every text before the pattern compiles, and refuses a text that names one
    // the host lacks.
    std::optional<Pattern> pattern;
    try {
        pattern.emplace(HostSettings::Expand(lines.front()));
    } catch (const FormatError&) {
    } catch (const KeyNotFoundError&) {
    }
    // Content refuses the patterns that do not compile.
    if (static_cast<bool>(config) != pattern.has_value())
        std::abort();
    if (!config)
        return 0;

    lines.front() = "ui/base";
    for (const std::string& name : lines) {
        if (name == "ui/base" && !config->IsPreloadable(name))
            std::abort();
        config->IsPreloadable(name);
        pattern->FindIn(name);
        if (pattern->CountIn(name, COUNT_LIMIT) > COUNT_LIMIT)
            std::abort();
    }
    return 0;
}
