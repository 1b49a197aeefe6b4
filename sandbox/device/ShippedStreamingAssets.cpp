#include "engine/base/Files.h"
#include "engine/ports/Folders.h"
#include "sandbox/content/Authored.h"
#include "sandbox/device/Device.h"

// The files the application ships in its streaming assets (the text tables of its modules, the telemetry's list),
// put on every phone as the installer would.

namespace Sandbox {

namespace {

const Device::Extension SHIPPED_STREAMING_ASSETS([](Device& /*device*/) {
    const Files::Path shipped = Authored::StreamingFolder();
    for (const Files::Path& file : Files::ListRecursively(shipped)) {
        const Files::Path target = Folders::StreamingAssets() / file.lexically_relative(shipped);
        // What a run put in their place (another table, or a file it broke on purpose) stays as it is.
        if (Files::Exists(target))
            continue;
        std::filesystem::create_directories(target.parent_path());
        std::filesystem::copy_file(file, target);
    }
});

} // namespace

} // namespace Sandbox
