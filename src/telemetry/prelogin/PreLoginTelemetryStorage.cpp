/*
 * Keeps telemetry batches as files, so that a batch can outlive the process that recorded it.
 * Writing, deleting and popping take the same mutex, so a pop on one thread cannot cross a write
 * on another. Their file errors are logged and come back as nullopt, false or a shorter list.
 */
#include "telemetry/prelogin/PreLoginTelemetryStorage.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "platform/telemetry/TimeUtil.h"
#include "protocol/platform/ClientTelemetryPlatform.h"

namespace Tavro {

namespace {

constexpr std::string_view FILE_ENDING = ".dat";

} // namespace

PreLoginTelemetryStorage::PreLoginTelemetryStorage(std::filesystem::path directoryPath)
    : m_directoryPath(std::move(directoryPath))
{
    Files::CreateFolder(m_directoryPath);
}

std::optional<std::string> PreLoginTelemetryStorage::WriteToDisk(const Batch& message, std::string_view filePrefix)
{
    const std::lock_guard lock(m_locker);
    try {
        // The sequence number separates batches written in the same millisecond: two at 1000 end
        // in "-1000-1.dat" and "-1000-2.dat". It starts again in each run, where the time tells
        // the names apart.
        const std::string fileName =
            fmt::format("{}-{}-{}{}", filePrefix, Veltrix::Platform::Analytics::Telemetry::TimeUtil::UtcNowMs(),
                        ++m_sequenceNum, FILE_ENDING);
        // A file appears whole or not at all, so a pop never reads half a batch.
        Files::Write(m_directoryPath / fileName, message.ToBytes());
        return fileName;
    } catch (const std::exception& error) {
        LogWarning("Failed to save telemetry file: {}", error.what());
        return std::nullopt;
    }
}

bool PreLoginTelemetryStorage::Delete(std::string_view fileName)
{
    const std::lock_guard lock(m_locker);
    const std::filesystem::path path = m_directoryPath / fileName;
    try {
        return Files::Remove(path);
    } catch (const std::exception& error) {
        LogWarning("Failed to delete file: {} {}", path.string(), error.what());
        return false;
    }
}

std::vector<IPreLoginTelemetryStorage::Batch>
PreLoginTelemetryStorage::PopTelemetryFromDisk(std::string_view filePrefix)
{
    const std::lock_guard lock(m_locker);
    std::vector<Batch> batches;
    try {
        for (const std::filesystem::path& file : Files::List(m_directoryPath)) {
            const std::string name = file.filename().string();
            if (!name.starts_with(filePrefix) || !name.ends_with(FILE_ENDING))
                continue;
            try {
                batches.push_back(Batch::Parse(Files::Read(file)));
            } catch (const std::exception& error) {
                LogWarning("Failed to load saved telemetry: {} {}", name, error.what());
            }
            // Reached after a failed parse too, so a damaged file is dropped instead of being
            // tried again at each pop.
            Files::Remove(file);
        }
    } catch (const std::exception& error) {
        // An error in listing or removing ends the loop, but the batches read so far are still
        // returned.
        LogWarning("Failed to load saved telemetries: {}", error.what());
    }
    return batches;
}

} // namespace Tavro
