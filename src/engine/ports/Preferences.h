#pragma once

#include "engine/base/Namespaces.h"

#include <string>
#include <string_view>

/// Small values that last between runs, in one file of the persistent folder; in memory only if the host has no
/// folders. A key that holds another kind of value reads as the default. Main thread only.
namespace Engine::Preferences {

inline constexpr std::string_view FILE_NAME = "preferences.json";

bool HasKey(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Also happens when the application pauses or ends. If the file can't be written, an error is logged, the result is
/// false, and the changes wait for the next save.
bool Save();

} // namespace Engine::Preferences
