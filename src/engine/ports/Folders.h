#pragma once

#include "engine/ports/Ports.h"

#include <filesystem>

namespace Engine {

/// The port that says where the application's files are.
struct HostFolders {
    std::filesystem::path persistent;      ///< Kept until the application is removed.
    std::filesystem::path cache;           ///< The system may empty it.
    std::filesystem::path streamingAssets; ///< Shipped with the application; read only.
};

namespace Folders {

// clang-format off
inline const std::filesystem::path& Persistent() { return Ports::Get<HostFolders>().persistent; }
inline const std::filesystem::path& Cache() { return Ports::Get<HostFolders>().cache; }
inline const std::filesystem::path& StreamingAssets() { return Ports::Get<HostFolders>().streamingAssets; }
// clang-format on

} // namespace Folders

} // namespace Engine
