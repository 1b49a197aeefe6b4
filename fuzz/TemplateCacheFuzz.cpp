/*
 * Reads the input as a JSON cache when it begins with an opening brace, and otherwise as one
 * binary template message, then gives each template to a new TemplateContainers. A cache is first
 * written out and read back, so the templates applied are those of the second reading.
 */
#include "engine/base/Log.h"
#include "startup/templates/GMTDataStore.h"
#include "startup/templates/TemplateContainers.h"

using namespace Tavro;

namespace {

void Apply(const std::string& id, const Protos::Settings::ClientCorvaneGameMasterTemplateProto& message)
{
    try {
        TemplateContainers().ParseTemplate(id, message);
    } catch (const ArgumentError&) {
    }
}

} // namespace

// The input is a store's file, which only FormatError sets aside, or else one downloaded template.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const LogSink quiet([](LogLevel, std::string_view) {});
    const ByteView input(data, size);
    std::shared_ptr<GMTCache> cache;
    try {
        if (AsText(input).starts_with('{'))
            cache = FromJson<std::shared_ptr<GMTCache>>(AsText(input));
        else
            Apply("AR_MOMENT_TEST", Protos::Settings::ClientCorvaneGameMasterTemplateProto::Parse(input));
    } catch (const FormatError&) {
    }
    // Null for a single template or a refused file. The second reading is outside the try block,
    // so a FormatError over JSON that ToJson wrote ends the run.
    if (cache) {
        const GMTCache rewritten = FromJson<GMTCache>(ToJson(cache));
        for (const auto& [id, message] : rewritten.TemplateProtos)
            Apply(id, message);
    }
    return 0;
}
