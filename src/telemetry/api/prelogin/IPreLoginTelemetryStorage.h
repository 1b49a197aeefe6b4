#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Veltrix::Platform::Analytics::Telemetry {
struct ClientTelemetryBatchProto;
}

namespace Tavro {

/// Keeps pre-login batches in files until their upload is answered. Any thread.
class IPreLoginTelemetryStorage {
public:
    using Batch = Veltrix::Platform::Analytics::Telemetry::ClientTelemetryBatchProto;

    virtual ~IPreLoginTelemetryStorage() = default;

    /// The file's name, or none when it could not be written.
    virtual std::optional<std::string> WriteToDisk(const Batch& message, std::string_view filePrefix) = 0;
    /// False when there was no such file, or it could not be removed.
    virtual bool Delete(std::string_view fileName) = 0;
    /// Reads and removes every file of the prefix, readable or not.
    virtual std::vector<Batch> PopTelemetryFromDisk(std::string_view filePrefix) = 0;
};

} // namespace Tavro
