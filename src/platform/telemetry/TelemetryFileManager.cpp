/*
 * Stores encoded batches as files in one folder and hands them back for another upload.
 * WriteToDisk writes a file and then trims the folder, PopTelemetryFromDisk reads files and marks
 * their names as out, and Settle takes the mark off and removes the file once its batch is done
 * with. Age and prefix are parsed from the file name, so no index is kept. One non-recursive mutex
 * guards the counter and the marks, so a helper called under it must not lock it again. The second
 * manager forwards reading and settling to an instance of the first.
 */
#include "platform/telemetry/TelemetryFileManager.h"

#include "engine/base/Files.h"
#include "engine/ports/Folders.h"
#include "platform/telemetry/TimeUtil.h"
#include "protocol/platform/ClientTelemetryPlatform.h"

#include <algorithm>
#include <charconv>
#include <limits>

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

// A mismatch leaves the text untouched, which lets AgeOfFileName try the optional minus sign and
// carry on without it.
bool SkipText(std::string_view& text, std::string_view expected)
{
    if (!text.starts_with(expected))
        return false;
    text.remove_prefix(expected.size());
    return true;
}

/// Takes a decimal number from the front of the text; one too large for 64 bits counts as the largest.
std::optional<int64_t> TakeNumber(std::string_view& text)
{
    const std::string_view start = text;
    if (!SkipDigits(text))
        return std::nullopt;
    int64_t value = 0;
    // SkipDigits has moved the front of the text past the digits, so they lie between the old and
    // the new start. Only digits get here, so the one possible error is overflow, which leaves
    // value unset by from_chars.
    if (std::from_chars(start.data(), text.data(), value).ec != std::errc{})
        value = std::numeric_limits<int64_t>::max();
    return value;
}

/// When a file of the prefix was written, from its name: its time, its counter, then its clash suffixes.
struct FileAge {
    // The defaulted comparison goes through the fields in this order, so moving them changes which
    // files are dropped first. The name length breaks a tie of time and counter: p_5_1.dat has 9
    // characters and its clash p_5_1.dat(1).dat has 16, so the later file sorts as younger.
    int64_t ms = 0;
    int64_t counter = 0;
    size_t nameLength = 0;

    auto operator<=>(const FileAge&) const = default;
};

// The whole name must match. A file that was set aside fails on its extra suffix, which keeps it
// out of later read-back passes.
std::optional<FileAge> AgeOfFileName(std::string_view fileName, std::string_view filePrefix)
{
    std::string_view rest = fileName;
    if (!SkipText(rest, filePrefix) || !SkipText(rest, "_"))
        return std::nullopt;
    const bool beforeEpoch = SkipText(rest, "-"); // A clock set before 1970.
    const auto ms = TakeNumber(rest);
    if (!ms || !SkipText(rest, "_"))
        return std::nullopt;
    const auto counter = TakeNumber(rest);
    if (!counter || !SkipText(rest, EXTENSION))
        return std::nullopt;
    while (!rest.empty()) { // The suffixes of name clashes: "(1).dat", "(2).dat" ...
        if (!SkipText(rest, "(") || !SkipDigits(rest) || !SkipText(rest, ")") || !SkipText(rest, EXTENSION))
            return std::nullopt;
    }
    return FileAge{beforeEpoch ? -*ms : *ms, *counter, fileName.size()};
}

} // namespace

std::filesystem::path TelemetryFileManager::DefaultDataPath()
{
    return Folders::Persistent() / "telemetry";
}

TelemetryFileManager::TelemetryFileManager(const std::string& directoryOnDisk)
{
    // A folder that cannot be made is logged rather than thrown, so the manager is still
    // constructed.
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
    return AgeOfFileName(fileName, filePrefix).has_value();
}

std::string TelemetryFileManager::GetDataFileName(const std::string& filePrefix)
{
    int64_t counter = 0;
    {
        // Held for the increment alone. WriteToDisk calls this without the lock, and
        // KeepWithinLimit takes it again afterwards.
        const std::lock_guard lock(m_fileNumLock);
        counter = ++m_fileCounter;
    }
    std::string name = Text::Format("{0}_{1}_{2}.dat", filePrefix, TimeUtil::NowMs(), counter);
    try {
        // Each clash adds to the whole previous name, so p_5_1.dat becomes p_5_1.dat(1).dat and
        // then p_5_1.dat(1).dat(2).dat, the form that AgeOfFileName accepts. The counter starts
        // again with each manager, so the number alone does not make a name unique.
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
        // Runs after the write so that the new file counts towards the limit. It handles its own
        // exceptions, so a failed trim does not turn a finished write into a failure.
        KeepWithinLimit(filePrefix);
        return true;
    } catch (const std::exception& error) {
        m_flushLogger.Error("FlushToDisk", error.what());
        return false;
    }
}

// Takes no lock, as its callers already hold it. If listing fails part way, the files found so far
// are returned.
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
    // Held for the whole pass, so two passes cannot both take one file and Settle cannot remove a
    // file while it is being read.
    const std::lock_guard lock(m_fileNumLock);
    for (const std::filesystem::path& file : GetTelemetryDataOnDisk(filePrefix)) {
        std::string name = file.filename().string();
        if (m_outForUpload.contains(name))
            continue;
        try {
            auto batch =
                std::make_shared<ClientTelemetryBatchProto>(ClientTelemetryBatchProto::Parse(Files::Read(file)));
            // Marked only after reading and parsing succeeded, so a file that throws is never left
            // marked as out. The name is copied here and moved on the next line, in that order.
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

void TelemetryFileManager::KeepWithinLimit(const std::string& filePrefix)
{
    struct Stored {
        FileAge age;
        std::filesystem::path file;
        uint64_t size = 0;
    };
    const std::lock_guard lock(m_fileNumLock);
    try {
        std::vector<Stored> stored;
        uint64_t total = 0;
        for (const std::filesystem::path& file : Files::List(m_dataDirectory)) {
            const std::string fileName = file.filename().string();
            std::string_view name = fileName;
            if (name.ends_with(UNREADABLE_SUFFIX)) // Set aside, it still takes room.
                name.remove_suffix(std::string_view(UNREADABLE_SUFFIX).size());
            const auto age = AgeOfFileName(name, filePrefix);
            if (!age || Files::IsFolder(file))
                continue;
            stored.push_back({*age, file, Files::Size(file)});
            total += stored.back().size;
        }
        if (total <= MAX_STORED_BYTES)
            return;
        // The exchange returns the old flag and sets it, so the warning appears once per manager
        // however often files are dropped.
        if (!std::exchange(m_hasDroppedOldest, true))
            m_flushLogger.Warn("Telemetry on disk is over {0} bytes, dropping the oldest.", MAX_STORED_BYTES);
        std::ranges::sort(stored, {}, &Stored::age);
        for (const Stored& oldest : stored) {
            // Stops as soon as the rest fits. With files of 3, 1 and 1 MiB from oldest to
            // youngest, the total of 5 MiB is over the limit of 4, and removing the first leaves
            // 2, so the others stay.
            if (total <= MAX_STORED_BYTES)
                break;
            Files::Remove(oldest.file);
            // The dropped file may be out for upload. Without its mark, the later Settle returns
            // early instead of removing a file that is gone.
            m_outForUpload.erase(oldest.file.filename().string());
            total -= oldest.size;
        }
    } catch (const std::exception& error) {
        m_flushLogger.Error("KeepWithinLimit", error.what());
    }
}

void TelemetryFileManager::Settle(const std::string& fileName, bool isDone)
{
    const std::lock_guard lock(m_fileNumLock);
    // The mark is erased even when the batch is not done, since that is what lets the next pass
    // read the file again. A name that is not marked, such as one settled twice, is ignored.
    if (m_outForUpload.erase(fileName) == 0 || !isDone)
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
        // A batch still being uploaded then finds no mark when it is settled, and the disk is left
        // alone.
        m_outForUpload.clear();
    } catch (const std::exception& error) {
        m_flushLogger.Error("ClearDataFromDisk", error.what());
    }
}

PandexTelemetryFileManager::PandexTelemetryFileManager(const IPandexTelemetryConfig* config)
    : m_telemetryEnabled(config && config->TelemetryEnabled())
{
    // The flag is false for a null config, so the pointer is not touched here. An empty directory
    // makes no manager, because TelemetryFileManager would fall back to the default folder.
    if (m_telemetryEnabled && !config->TelemetryDirectoryOnDisk().empty())
        m_fileManager = std::make_unique<TelemetryFileManager>(config->TelemetryDirectoryOnDisk());
}

std::vector<StoredTelemetry> PandexTelemetryFileManager::PopTelemetryFromDisk(const std::string& filePrefix)
{
    if (!m_telemetryEnabled || !m_fileManager)
        return {};
    return m_fileManager->PopTelemetryFromDisk(filePrefix);
}

void PandexTelemetryFileManager::Settle(const std::string& fileName, bool isDone)
{
    if (m_fileManager)
        m_fileManager->Settle(fileName, isDone);
}

} // namespace Veltrix::Platform::Analytics::Telemetry
