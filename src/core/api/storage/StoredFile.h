#pragma once

#include "engine/object/Callback.h"

#include <filesystem>
#include <string_view>

namespace Tavro {

/// A text file in the persistent data folder that no crash and no damage can turn into a lasting failure.
class StoredFile {
public:
    explicit StoredFile(std::string_view filename);

    const std::filesystem::path& Path() const { return m_path; }
    /// Where a file that could not be parsed is kept.
    std::filesystem::path DamagedPath() const;

    /// Hands the text to `parse`, unless there is none; a missing file is created empty. When `parse` throws
    /// FormatError, the file is set aside. That and input errors are logged, and then this gives false.
    bool Read(const Callback<void(std::string_view)>& parse) const;
    /// Replaces the file in one step. On an error, which is logged, the old contents stay and this gives false.
    bool Write(std::string_view text) const;

private:
    void SetAside(const std::exception& damage) const;

    std::filesystem::path m_path;
};

} // namespace Tavro
