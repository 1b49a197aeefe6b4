#pragma once

#include "platform/plugin/native/QxApi.h"

#include <string_view>

/// The process's one function table, and the two C functions through which the native side calls back.
namespace Veltrix::Quarnix::QxEntryPoints {

/// The host setting that holds the library's path. Without it the system searches for `VeltrixLabsPlugin`.
inline constexpr std::string_view LIBRARY_SETTING = "plugin.path";

/// Loads the library and its table, unless a table is loaded already. Throws when the library cannot be loaded
/// or its table is not of the expected shape.
void LoadApiBindings();
/// Takes the table of a plugin that is linked into the program.
void LoadApiBindings(GetQxApiFunction getQxApi);

bool IsLoaded();
/// Throws InvalidOperationError while no table is loaded.
const QxApi& Api();

/// Logs a result other than Success.
ApiError CheckResult(std::string_view api, std::string_view entrypoint, ApiError result);

void CallCallbackImpl(Handle handle, const void* buffer);
void DeleteCallbackImpl(Handle handle);

} // namespace Veltrix::Quarnix::QxEntryPoints
