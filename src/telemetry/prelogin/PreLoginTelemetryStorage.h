#pragma once

#include "telemetry/api/prelogin/IPreLoginTelemetryStorage.h"

#include <filesystem>
#include <mutex>

namespace Tavro {

/// One file for each batch, named "{prefix}-{UTC milliseconds}-{sequence}.dat", in one folder.
class PreLoginTelemetryStorage final : public IPreLoginTelemetryStorage {
public:
    /// Inside the cache folder.
    static constexpr const char* FOLDER_NAME = "client-prelogin-telemetry";

    /// Makes the folder.
    explicit PreLoginTelemetryStorage(std::filesystem::path directoryPath);

    std::optional<std::string> WriteToDisk(const Batch& message, std::string_view filePrefix) override;
    bool Delete(std::string_view fileName) override;
    std::vector<Batch> PopTelemetryFromDisk(std::string_view filePrefix) override;

private:
    std::mutex m_locker;
    std::filesystem::path m_directoryPath;
    int64_t m_sequenceNum = 0; ///< Files written in this run.
};

} // namespace Tavro
