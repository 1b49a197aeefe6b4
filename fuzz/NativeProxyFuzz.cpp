/*
 * Plays the Android side of a proxy through a recording passer: it sends one request and disposes
 * it, registers one handler, then delivers each input line as a received message.
 */
#include "engine/base/Text.h"
#include "engine/runtime/Runtime.h"
#include "foundation/promises/PromiseUtil.h"
#include "platform/nativeutil/NativeProxy.h"
#include "platform/nativeutil/localization/DictArray.h"
#include "tests/support/RecordingPasser.h"

using namespace Engine;
using namespace Veltrix::Platform;

// Each line is a message from the Android side: mode|name|id|JSON.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using Record = Localization::Internal::DictArray;
    const Runtime runtime;
    NativeUtil::RecordingPasser passer;
    NativeUtil::NativeProxy proxy(passer);
    proxy.SendTwoWayNativeRequest<Record>("Find").Dispose();
    proxy.RegisterTwoWayManagedRequestHandler<Record, Record>("Ask", [](const Record& request) {
        return Promises::PromiseUtil::GetSucceededFuture(Record::From(request.ToDictionary()));
    });

    for (const std::string& line : Text::Split(AsText({data, size}), '\n')) {
        std::vector<std::string> fields = Text::Split(line, '|');
        // Missing fields become empty and extra ones are cut, so indexes 0 to 3 exist: "1|Ask" has
        // id 0 and empty JSON, and a '|' inside the JSON ends it there.
        fields.resize(4);
        // The catch sits inside the loop so that a malformed line does not stop the lines after
        // it.
        try {
            passer.received({fields[0], fields[1], Text::Parse<int32_t>(fields[2]).value_or(0), fields[3]});
        } catch (const FormatError&) {
        }
    }
    proxy.Dispose();
    return 0;
}
