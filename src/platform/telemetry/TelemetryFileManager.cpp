#include "platform/telemetry/TelemetryFileManager.h"

#include "engine/base/Files.h"
#include "engine/ports/Folders.h"
#include "platform/telemetry/TimeUtil.h"
#include "protocol/platform/ClientTelemetryPlatform.h"

namespace Veltrix::Platform::Analytics::Telemetry {

namespace {

constexpr std::string_view EXTENSION = ".dat";

/// Takes one or more digits from the front of the text.
bool SkipDigits(std::string_view& text)
{
    size_t count = 0;
    while (count < text.size() && text[count] >= '0' && text[count] <= '9')
        ++count;
    text.remove_prefix(count);
    return count > 0;
}

bool SkipText(std::string_view& text, std::string_view expected)
{
    if (!text.starts_with(expected))
        return false;
    text.remove_prefix(expected.size());
    return true;
}

} // namespace

std::filesystem::path TelemetryFileManager::DefaultDataPath()
{
    return Folders::Persistent() / "telemetry";
}

TelemetryFileManager::TelemetryFileManager(const std::string& directoryOnDisk)
{
    try {
        if (directoryOnDisk.empty()) {
            m_dataDirectory = DefaultDataPath();
            m_flushLogger.Warn("Directory on disk is null or empty, defaulting to: {0}", m_dataDirectory.string());
        } else {
            m_dataDirectory = directoryOnDisk;
        }
        if (!Files::IsFolder(m_dataDirectory))
            Files::CreateFolder(m_dataDirectory);
    } catch (const std::exception& error) {
        m_flushLogger.Error("Setting up data directory", error.what());
    }
}

bool TelemetryFileManager::IsTelemetryFileName(std::string_view fileName, std::string_view filePrefix)
{
    std::string_view rest = fileName;
    if (!SkipText(rest, filePrefix) || !SkipText(rest, "_"))
        return false;
    SkipText(rest, "-"); // A clock set before 1970.
    if (!SkipDigits(rest) || !SkipText(rest, "_") || !SkipDigits(rest) || !SkipText(rest, EXTENSION))
        return false;
    while (!rest.empty()) { // The suffixes of name clashes: "(1).dat", "(2).dat" ...
        if (!SkipText(rest, "(") || !SkipDigits(rest) || !SkipText(rest, ")") || !SkipText(rest, EXTENSION))
            return false;
    }
    return true;
}

std::string TelemetryFileManager::GetDataFileName(const std::string& filePrefix)
{
    int64_t counter = 0;
    {
        const std::lock_guard lock(m_fileNumLock);
        counter = ++m_fileCounter;
    }
    std::string name = Text::Format("{0}_{1}_{2}.dat", filePrefix, TimeUtil::NowMs(), counter);
    try {
        for (int clash = 1; Files::Exists(m_dataDirectory / name); ++clash)
            name = Text::Format("{0}({1}).dat", name, clash);
    } catch (const std::exception& error) {
        m_flushLogger.Error("GetDataFileName", error.what());
    }
    return name;
}

bool TelemetryFileManager::WriteToDisk(const ClientTelemetryBatchProto* telemetryToFlush, const std::string& filePrefix)
{
    if (!telemetryToFlush) {
        m_flushLogger.Warn("Null telemetry. Won't write to disk.");
        return false;
    }
    try {
        // Written under a draft name and renamed, so a read-back pass never meets a half-written file.
        Files::Write(m_dataDirectory / GetDataFileName(filePrefix), telemetryToFlush->ToBytes());
        m_flushLogger.Info("Telemetry written to disk.");
        return true;
    } catch (const std::exception& error) {
        m_flushLogger.Error("FlushToDisk", error.what());
        return false;
    }
}

std::vector<std::filesystem::path> TelemetryFileManager::GetTelemetryDataOnDisk(const std::string& filePrefix) const
{
    std::vector<std::filesystem::path> files;
    try {
        for (const std::filesystem::path& file : Files::List(m_dataDirectory)) {
            if (IsTelemetryFileName(file.filename().string(), filePrefix) && !Files::IsFolder(file))
                files.push_back(file);
        }
    } catch (const std::exception& error) {
        m_flushLogger.Error("GetTelemetryDataOnDisk", error.what());
    }
    return files;
}

void TelemetryFileManager::SetAsideUnreadable(const std::filesystem::path& file)
{
    try {
        Files::Move(file, file.string() + UNREADABLE_SUFFIX);
    } catch (const std::exception& error) {
        m_flushLogger.Error("PopTelemetryFromDisk", error.what());
    }
}

std::vector<StoredTelemetry> TelemetryFileManager::PopTelemetryFromDisk(const std::string& filePrefix)
{
    std::vector<StoredTelemetry> batches;
    const std::lock_guard lock(m_fileNumLock);
    for (const std::filesystem::path& file : GetTelemetryDataOnDisk(filePrefix)) {
        std::string name = file.filename().string();
        if (m_outForUpload.contains(name))
            continue;
        try {
            auto batch =
                std::make_shared<ClientTelemetryBatchProto>(ClientTelemetryBatchProto::Parse(Files::Read(file)));
            m_outForUpload.insert(name);
            batches.push_back({std::move(batch), std::move(name)});
        } catch (const std::exception& error) {
            // One bad file must not hold back the rest; it is kept beside them under another name.
            m_flushLogger.Error("PopTelemetryFromDisk", "{0}: {1}", name, error.what());
            SetAsideUnreadable(file);
        }
    }
    return batches;
}

void TelemetryFileManager::Settle(const std::string& fileName, bool delivered)
{
    const std::lock_guard lock(m_fileNumLock);
    if (m_outForUpload.erase(fileName) == 0 || !delivered)
        return;
    try {
        Files::Remove(Files::Inside(m_dataDirectory, fileName));
    } catch (const std::exception& error) {
        m_flushLogger.Error("DeleteFilesFromDisk", error.what());
    }
}

void TelemetryFileManager::ClearAllDataFromDisk(const std::string& filePrefix)
{
    const std::lock_guard lock(m_fileNumLock);
    try {
        for (const std::filesystem::path& file : GetTelemetryDataOnDisk(filePrefix))
            Files::Remove(file);
        m_outForUpload.clear();
    } catch (const std::exception& error) {
        m_flushLogger.Error("ClearDataFromDisk", error.what());
    }
}

PandexTelemetryFileManager::PandexTelemetryFileManager(const IPandexTelemetryConfig* config)
    : m_telemetryEnabled(config && config->TelemetryEnabled())
{
    if (m_telemetryEnabled && !config->TelemetryDirectoryOnDisk().empty())
        m_fileManager = std::make_unique<TelemetryFileManager>(config->TelemetryDirectoryOnDisk());
}

std::vector<StoredTelemetry> PandexTelemetryFileManager::PopTelemetryFromDisk(const std::string& filePrefix)
{
    if (!m_telemetryEnabled || !m_fileManager)
        return {};
    return m_fileManager->PopTelemetryFromDisk(filePrefix);
}

void PandexTelemetryFileManager::Settle(const std::string& fileName, bool delivered)
{
    if (m_fileManager)
        m_fileManager->Settle(fileName, delivered);
}

} // namespace Veltrix::Platform::Analytics::Telemetry
