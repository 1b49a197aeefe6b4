/*
 * Reads and writes one text file, turning input, output and format errors into a logged false. The
 * parser runs inside Read, so its FormatError decides whether the file is moved away. After such a
 * move the next Read starts again from an empty file.
 */
#include "core/api/storage/StoredFile.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/ports/Folders.h"

namespace Tavro {

StoredFile::StoredFile(std::string_view filename)
    : m_path(Folders::Persistent() / filename)
{
}

std::filesystem::path StoredFile::DamagedPath() const
{
    // Appended to the whole name, so "a.json" becomes "a.json.damaged".
    return m_path.string() + ".damaged";
}

bool StoredFile::Read(const Callback<void(std::string_view)>& parse) const
{
    try {
        if (!Files::Exists(m_path))
            Files::AppendText(m_path, "");
        // An empty file still counts as a successful read, though parse is not called; callers
        // must expect their result to stay unset.
        if (const std::string text = Files::ReadText(m_path); !text.empty())
            parse(text);
        return true;
    } catch (const IoError&) {
        LogError("Exception 'IoError' while reading file '{}'", m_path.string());
    } catch (const FormatError& damage) {
        SetAside(damage);
    }
    return false;
}

bool StoredFile::Write(std::string_view text) const
{
    try {
        Files::WriteText(m_path, text);
        return true;
    } catch (const IoError&) {
        LogError("Exception 'IoError' while writing file '{}'", m_path.string());
        return false;
    }
}

void StoredFile::SetAside(const std::exception& damage) const
{
    LogError("File '{}' is damaged and will be set aside: {}", m_path.string(), damage.what());
    Guarded([&] { Files::Move(m_path, DamagedPath()); });
}

} // namespace Tavro
