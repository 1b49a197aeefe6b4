/*
 * Loads the plugin's function table, checks its shape and publishes it for the whole process. The
 * table is first filled into a local copy, so a rejected one never reaches s_table. Calls into the
 * plugin then go through Api() and CheckResult, while the plugin calls back through
 * CallCallbackImpl and DeleteCallbackImpl with the handles it was given.
 */
#include "platform/plugin/native/QxEntryPoints.h"

#include "engine/base/ProcessWide.h"
#include "engine/ports/HostSettings.h"
#include "platform/plugin/AsyncTaskQueue.h"
#include "platform/plugin/LogApi.h"
#include "platform/plugin/native/PluginUtils.h"

#include <dlfcn.h>

#include <bit>

namespace Veltrix::Quarnix {

namespace {

using QxNativeBindings = std::array<void*, QxApi::SLOT_COUNT>;

struct Table {
    QxApi api{};
    std::atomic<bool> isLoaded{false};
};

ProcessWide<Table> s_table;

} // namespace

void QxEntryPoints::LoadApiBindings()
{
    if (IsLoaded())
        return;
    const std::string path = HostSettings::Find(LIBRARY_SETTING).value_or("libVeltrixLabsPlugin.so");
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library)
        throw IoError("Cannot load the platform plugin: {}", dlerror());
    void* entry = dlsym(library, "GetQxApi");
    if (!entry)
        throw IoError("{} is not the platform plugin: it does not export GetQxApi", path);
    LoadApiBindings(reinterpret_cast<GetQxApiFunction>(entry));
}

void QxEntryPoints::LoadApiBindings(GetQxApiFunction getQxApi)
{
    // A plugin of another version may write more slots than we know.
    struct {
        QxApi api;
        // Lies directly behind the table and starts out null. A plugin with 39 slots writes its
        // last pointer into beyond[0], and the test below then refuses it.
        QxNativeBindings beyond;
    } filled{};
    getQxApi(&filled.api);

    // Viewed as an array so that the slots can be searched. The number reported counts from 0, so
    // slot 0 is QxPluginAddMurrelLog.
    const auto slots = std::bit_cast<QxNativeBindings>(filled.api);
    if (const auto empty = std::ranges::find(slots, nullptr); empty != slots.end())
        throw ArgumentError("Slot {} of the platform plugin's function table is null", empty - slots.begin());
    if (filled.beyond != QxNativeBindings{})
        throw ArgumentError("The platform plugin's function table has more than {} slots", QxApi::SLOT_COUNT);

    s_table->api = filled.api;
    // Set last: a thread that sees true also sees the complete table.
    s_table->isLoaded = true;
}

bool QxEntryPoints::IsLoaded()
{
    return s_table->isLoaded;
}

const QxApi& QxEntryPoints::Api()
{
    if (!IsLoaded())
        throw InvalidOperationError("The platform plugin has not been loaded");
    return s_table->api;
}

ApiError QxEntryPoints::CheckResult(std::string_view api, std::string_view entrypoint, ApiError result)
{
    // Reporting a failure calls the native log, which may be the entry that fails.
    thread_local bool isReporting = false;
    // The exchange returns the old flag, so a failure during reporting is not logged again on this
    // thread, though its result is still returned.
    if (result != ApiError::Success && !std::exchange(isReporting, true)) {
        LogApi::LogError("Plugin API {0}.{1} failed with {2}", api, entrypoint, result);
        isReporting = false;
    }
    return result;
}

void QxEntryPoints::CallCallbackImpl(Handle handle, const void* buffer)
{
    // The resolved pointer lasts until the call ends, so a handler whose handle is released while
    // it runs is not destroyed under it.
    LogApi::Guarded([&] { (*PluginUtils::ResolveHandler(handle))(buffer); });
}

void QxEntryPoints::DeleteCallbackImpl(Handle handle)
{
    // What a handler captured belongs to the main thread, so that is where it is freed.
    LogApi::Guarded([&] { AsyncTaskQueue::RunOnMain(Unowned([kept = PluginUtils::RecoverFromHandle(handle)] {})); });
}

} // namespace Veltrix::Quarnix
