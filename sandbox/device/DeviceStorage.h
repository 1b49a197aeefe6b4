#pragma once

#include "engine/base/Json.h"

#include <filesystem>
#include <mutex>

namespace Sandbox {

/// A file of the sandbox's own: null if there is none. A damaged one is a FormatError that names it.
Json ReadStoredJson(const std::filesystem::path& file);

/// What the phone itself and its SDKs remember between runs, apart from the application's files. Any thread may use it.
class DeviceStorage {
public:
    explicit DeviceStorage(std::filesystem::path file);

    /// Null if there is none.
    Json Get(std::string_view key) const;
    void Set(std::string_view key, Json value);

private:
    const std::filesystem::path m_file;
    mutable std::mutex m_mutex;
    Json m_values;
};

} // namespace Sandbox
