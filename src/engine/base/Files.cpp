#include "engine/base/Files.h"

#include "engine/base/Error.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <mutex>
#include <optional>
#include <set>

namespace Engine::Files {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const char* action, const Path& path, std::error_code error = {errno, std::generic_category()})
{
    throw IoError("Could not {} \"{}\": {}", action, path.string(), error.message());
}

template <class Operation>
auto Checked(const char* action, const Path& path, Operation operation)
{
    try {
        return operation();
    } catch (const fs::filesystem_error& error) {
        Fail(action, path, error.code());
    }
}

class OpenFile {
public:
    OpenFile(const Path& path, int flags)
        : m_path(path)
        , m_descriptor(open(path.c_str(), flags | O_CLOEXEC, 0600))
    {
        if (m_descriptor < 0)
            Fail("open", path);
    }

    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(m_descriptor); }

    template <class Buffer>
    Buffer ReadAll()
    {
        Buffer contents;
        typename Buffer::value_type block[16384];
        while (const ssize_t count = TEMP_FAILURE_RETRY(read(m_descriptor, block, sizeof block))) {
            if (count < 0)
                Fail("read", m_path);
            contents.insert(contents.end(), block, block + count);
        }
        return contents;
    }

    void Write(ByteView contents)
    {
        while (!contents.empty()) {
            const ssize_t count = TEMP_FAILURE_RETRY(write(m_descriptor, contents.data(), contents.size()));
            if (count < 0)
                Fail("write", m_path);
            contents = contents.subspan(count);
        }
    }

    void Sync()
    {
        if (fsync(m_descriptor) != 0)
            Fail("sync", m_path);
    }

private:
    Path m_path;
    int m_descriptor;
};

Path MakeFolderFor(const Path& file)
{
    Path folder = file.has_parent_path() ? file.parent_path() : ".";
    CreateFolder(folder);
    return folder;
}

template <class Iterator>
std::vector<Path> Collect(const Path& folder)
{
    if (!Exists(folder))
        return {};
    auto paths = Checked("list", folder, [&] { return std::vector<Path>(Iterator(folder), Iterator()); });
    std::ranges::sort(paths);
    return paths;
}

constexpr std::string_view DRAFT_ENDING = ".tmp";

Path DraftIn(const Path& folder)
{
    static std::atomic<unsigned> drafts;
    return folder / fmt::format(".{}-{}{}", getpid(), drafts++, DRAFT_ENDING);
}

/// The process that wrote a draft, if the name is one of ours: ".PID-N.tmp".
std::optional<pid_t> WriterOf(std::string_view name)
{
    if (!name.starts_with('.') || !name.ends_with(DRAFT_ENDING))
        return std::nullopt;
    name = name.substr(1, name.size() - 1 - DRAFT_ENDING.size());
    const size_t dash = name.find('-');
    const auto isNumber = [](std::string_view digits) {
        return !digits.empty() && std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; });
    };
    pid_t pid = 0;
    if (dash == name.npos || !isNumber(name.substr(0, dash)) || !isNumber(name.substr(dash + 1))
        || std::from_chars(name.data(), name.data() + dash, pid).ec != std::errc())
        return std::nullopt;
    return pid;
}

/// Sweeps a folder before the first write into it in a run.
void RemoveDeadDraftsOnce(const Path& folder)
{
    static std::mutex mutex;
    static std::set<Path> swept;
    {
        const std::lock_guard lock(mutex);
        if (!swept.insert(folder).second)
            return;
    }
    RemoveDeadDrafts(folder);
}

} // namespace

void RemoveDeadDrafts(const Path& folder)
{
    try {
        std::error_code error;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
            const std::optional<pid_t> writer = WriterOf(entry.path().filename().string());
            if (writer && *writer > 0 && *writer != getpid() && entry.is_regular_file(error) && kill(*writer, 0) != 0
                && errno == ESRCH)
                fs::remove(entry.path(), error);
        }
    } catch (const fs::filesystem_error&) {
        // Sweeping is a courtesy; a write into the folder reports what is wrong with it.
    }
}

bool Exists(const Path& path)
{
    std::error_code error;
    return fs::exists(path, error);
}

bool IsFolder(const Path& path)
{
    std::error_code error;
    return fs::is_directory(path, error);
}

uint64_t Size(const Path& file)
{
    return Checked("measure", file, [&] { return fs::file_size(file); });
}

Bytes Read(const Path& file)
{
    return OpenFile(file, O_RDONLY).ReadAll<Bytes>();
}

std::string ReadText(const Path& file)
{
    return OpenFile(file, O_RDONLY).ReadAll<std::string>();
}

void Write(const Path& file, ByteView contents)
{
    const Path folder = MakeFolderFor(file);
    RemoveDeadDraftsOnce(folder);
    const Path draft = DraftIn(folder);
    try {
        OpenFile output(draft, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
        output.Write(contents);
        output.Sync();
        Checked("replace", file, [&] { fs::rename(draft, file); });
    } catch (const IoError&) {
        unlink(draft.c_str());
        throw;
    }
    OpenFile(folder, O_RDONLY).Sync();
}

void WriteText(const Path& file, std::string_view contents)
{
    Write(file, AsBytes(contents));
}

void AppendText(const Path& file, std::string_view contents)
{
    MakeFolderFor(file);
    OpenFile(file, O_WRONLY | O_CREAT | O_APPEND).Write(AsBytes(contents));
}

void CreateFolder(const Path& folder)
{
    Checked("create", folder, [&] { fs::create_directories(folder); });
}

void Move(const Path& from, const Path& to)
{
    MakeFolderFor(to);
    Checked("move", from, [&] { fs::rename(from, to); });
}

bool Remove(const Path& path)
{
    return Checked("remove", path, [&] { return fs::remove(path); });
}

bool RemoveAll(const Path& path)
{
    return Checked("remove", path, [&] { return fs::remove_all(path) > 0; });
}

std::vector<Path> List(const Path& folder)
{
    return Collect<fs::directory_iterator>(folder);
}

std::vector<Path> ListRecursively(const Path& folder)
{
    std::vector<Path> paths = Collect<fs::recursive_directory_iterator>(folder);
    std::erase_if(paths, IsFolder);
    return paths;
}

bool StaysInside(std::string_view name)
{
    const Path path(name);
    return !name.empty() && name.find_first_of(std::string_view("\\\0", 2)) == name.npos && path.is_relative()
           && std::find(path.begin(), path.end(), "..") == path.end() && path.lexically_normal() != ".";
}

Path Inside(const Path& folder, std::string_view name)
{
    if (!StaysInside(name))
        throw IoError("\"{}\" is not a name inside \"{}\"", name, folder.string());
    return folder / name;
}

} // namespace Engine::Files
