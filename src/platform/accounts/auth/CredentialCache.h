#pragma once

#include "engine/base/Namespaces.h"

#include <string>
#include <string_view>

namespace Veltrix::Platform::Auth {

/// What sign-in remembers between runs, in the preferences. Every write is saved at once.
namespace CredentialCache {

// Encrypted texts.
inline constexpr std::string_view PROVIDER_ID = "60b01025-c1ea-422c-9b0e-d70bf489de7f";
inline constexpr std::string_view APPLE_TOKEN = "b549a417-6a60-63d8-0522-19dbc7954c7c";
inline constexpr std::string_view KIDS_CREDENTIALS = "c869c232-4b43-41c7-9680-70acd4954b6b";
// Plain flags.
inline constexpr std::string_view FIRST_TIME_AUTH_COMPLETED = "e12a216a-121e-11e6-a148-3e1d05defe78";
inline constexpr std::string_view METRICS_DISABLED = "b7cde183-53c5-416e-9814-43d911e70b7f";

/// Empty if the entry is missing, empty, or does not decrypt.
std::string Read(std::string_view key);
/// If the host has no usable key, an error is logged and nothing is stored.
void Write(std::string_view key, std::string_view text);
/// Leaves an empty entry.
void Clear(std::string_view key);
void Delete(std::string_view key);
void SetFlag(std::string_view key);

} // namespace CredentialCache

/// Flags as integer preferences.
namespace PrefsHelper {

bool GetBool(std::string_view key, bool defaultValue = false);
/// Does not save.
void SetBool(std::string_view key, bool value);

} // namespace PrefsHelper

} // namespace Veltrix::Platform::Auth
