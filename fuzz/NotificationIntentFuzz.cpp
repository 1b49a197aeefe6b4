#include "account/api/notifications/LocalNotification.h"
#include "engine/base/Bytes.h"

#include <cstdlib>

using namespace Tavro;

// The input is the intent data that the phone hands back with a tapped notification.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::optional<IntentData> read = IntentData::TryParse(Engine::AsText({data, size}));
    if (!read)
        return 0;
    // An intent that was read is carried again as the client writes it, and reads back the same.
    const std::string written = LocalNotification{.Intent = read->Intent}.SerializedIntent();
    const std::optional<IntentData> again = IntentData::TryParse(written);
    if (!again || again->Intent != read->Intent)
        std::abort();
    return 0;
}
