#pragma once

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/ports/Folders.h"
#include "engine/runtime/Runtime.h"
#include "tests/support/TempFolder.h"

namespace Fuzz {

/// A quiet run of the engine whose persistent folder holds one file, as a crash or another version may have left it.
class StoredFileRun {
public:
    StoredFileRun(std::string_view fileName, std::string_view contents)
    {
        Engine::Files::RemoveAll(Folder());
        Engine::Files::CreateFolder(Folder());
        Engine::Ports::Provide<Engine::HostFolders>(std::make_shared<Engine::HostFolders>(Folder()));
        Engine::Files::WriteText(Folder() / fileName, contents);
    }

    /// The same for every run of the process.
    static const std::filesystem::path& Folder()
    {
        static const Engine::TempFolder folder;
        return folder.Path();
    }

private:
    const Engine::LogSink m_quiet{[](Engine::LogLevel, std::string_view) {}};
    const Engine::Runtime m_runtime;
};

} // namespace Fuzz
