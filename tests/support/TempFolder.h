/*
 * Makes a uniquely named folder on construction and deletes it with its contents on destruction;
 * it cannot be copied, so one object owns each folder.
 */
#pragma once

#include "engine/base/Error.h"

#include <cstdlib>
#include <filesystem>

namespace Engine {

/// A new, empty folder that is removed with this object.
class TempFolder {
public:
    TempFolder()
    {
        std::string name = std::filesystem::temp_directory_path() / "corvane-XXXXXX";
        // Replaces the six X characters in place, so name holds the real path only afterwards.
        if (!mkdtemp(name.data()))
            throw IoError("Could not create {}", name);
        m_path = name;
    }

    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    ~TempFolder()
    {
        // With an error code remove_all reports failure instead of throwing, which a destructor
        // must not do.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

} // namespace Engine
