#pragma once

#include "engine/base/Namespaces.h"

#include <optional>
#include <string>
#include <string_view>

/// Named texts that the deployment supplies: addresses, paths, client ids and keys. Usable from any thread.
/// Values may be secret, so errors give only names.
namespace Engine::HostSettings {

void Set(std::string_view name, std::string value);
void Remove(std::string_view name);

std::optional<std::string> Find(std::string_view name);
/// Throws KeyNotFoundError if it is not set.
std::string Get(std::string_view name);
/// Whether it is set to "true".
bool IsOn(std::string_view name);

/// Replaces each "${name}" in the text, as Get would. Values are not searched in turn.
std::string Expand(std::string_view text);

} // namespace Engine::HostSettings
