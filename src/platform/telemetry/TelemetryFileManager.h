#pragma once

#include "platform/telemetry/TelemetryLog.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Veltrix::Platform::Analytics::Telemetry {

struct ClientTelemetryBatchProto;

/// A batch read back from a fallback file. Its file stays until the batch is settled.
struct StoredTelemetry {
    std::shared_ptr<const ClientTelemetryBatchProto> Batch;
    std::string FileName;
};

/// Keeps batches that could not be uploaded. Any thread.
class ITelemetryFileManager {
public:
    virtual ~ITelemetryFileManager() = default;
    virtual void ClearAllDataFromDisk(const std::string& filePrefix) = 0;
    /// Reads every stored batch that is not already out for upload, and marks each as out.
    virtual std::vector<StoredTelemetry> PopTelemetryFromDisk(const std::string& filePrefix) = 0;
    virtual bool WriteToDisk(const ClientTelemetryBatchProto* telemetryToFlush, const std::string& filePrefix) = 0;
    /// The upload of a read batch was answered: its file goes when the batch is done with (taken or refused), else it
    /// waits for the next pass.
    virtual void Settle(const std::string& fileName, bool isDone) = 0;
};

/// The fallback files of one folder, named "{prefix}_{local ms}_{counter}.dat", one encoded batch each.
class TelemetryFileManager final : public ITelemetryFileManager {
public:
    /// The folder "telemetry" of the documents folder.
    static std::filesystem::path DefaultDataPath();
    /// Where a file that holds no batch is moved, so that it neither blocks nor is lost.
    static constexpr const char* UNREADABLE_SUFFIX = ".unreadable";
    /// The most that the files of one prefix may take on disk: twenty batches of the default upload size. Past it the
    /// oldest go first, so that a server that never takes them cannot fill the phone.
    static constexpr uint64_t MAX_STORED_BYTES = 4 * 1024 * 1024;

    explicit TelemetryFileManager(const std::string& directoryOnDisk);

    const std::filesystem::path& DataDirectory() const { return m_dataDirectory; }

    void ClearAllDataFromDisk(const std::string& filePrefix) override;
    std::vector<StoredTelemetry> PopTelemetryFromDisk(const std::string& filePrefix) override;
    bool WriteToDisk(const ClientTelemetryBatchProto* telemetryToFlush, const std::string& filePrefix) override;
    void Settle(const std::string& fileName, bool isDone) override;

    /// Whether a file name is one this manager writes for the prefix.
    static bool IsTelemetryFileName(std::string_view fileName, std::string_view filePrefix);

private:
    std::string GetDataFileName(const std::string& filePrefix);
    std::vector<std::filesystem::path> GetTelemetryDataOnDisk(const std::string& filePrefix) const;
    void SetAsideUnreadable(const std::filesystem::path& file);
    void KeepWithinLimit(const std::string& filePrefix);

    std::filesystem::path m_dataDirectory;
    std::mutex m_fileNumLock; ///< The counter, the files out for upload, and a whole read-back pass.
    int64_t m_fileCounter = 0;
    std::set<std::string> m_outForUpload;
    bool m_hasDroppedOldest = false; ///< Said once in the log.
    InternalLogHandler m_flushLogger{LogOptions::Flush};
};

/// Where a second source of stored batches is, if any.
class IPandexTelemetryConfig {
public:
    virtual ~IPandexTelemetryConfig() = default;
    virtual bool TelemetryEnabled() const = 0;
    virtual std::string TelemetryDirectoryOnDisk() const = 0;
};

/// A source of stored batches that is only read; off without a config.
class PandexTelemetryFileManager final : public ITelemetryFileManager {
public:
    explicit PandexTelemetryFileManager(const IPandexTelemetryConfig* config);

    bool TelemetryEnabled() const { return m_telemetryEnabled; }

    void ClearAllDataFromDisk(const std::string&) override {}
    std::vector<StoredTelemetry> PopTelemetryFromDisk(const std::string& filePrefix) override;
    bool WriteToDisk(const ClientTelemetryBatchProto*, const std::string&) override { return false; }
    void Settle(const std::string& fileName, bool isDone) override;

private:
    bool m_telemetryEnabled = false;
    std::unique_ptr<TelemetryFileManager> m_fileManager;
};

} // namespace Veltrix::Platform::Analytics::Telemetry
