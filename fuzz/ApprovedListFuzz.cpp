#include "engine/base/Bytes.h"
#include "engine/base/Error.h"
#include "platform/telemetry/PandexFileLoader.h"

#include <cstdlib>

using namespace Veltrix::Platform::Analytics::Telemetry;

// The approved-event list: a document is read, or refused with a FormatError; every entry names an event.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view xml = Engine::AsText({data, size});
    const PandexFileLoader loader;
    for (const char* path : {PandexFileLoader::EVENTS_XPATH, PandexFileLoader::ATTRIBUTES_XPATH}) {
        try {
            for (const auto& [event, paths] : loader.LoadPropertyPathsFromText(xml, path)) {
                if (paths.empty() || event.find('_') != std::string::npos)
                    std::abort();
            }
        } catch (const Engine::FormatError&) {
        }
    }
    return 0;
}
