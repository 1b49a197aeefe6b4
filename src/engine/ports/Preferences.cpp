/*
 * Keeps the preferences in memory and writes them to one JSON file. All the static calls go to a
 * single Store, which loads the file when it is made and saves when the application pauses or
 * resumes, on request and at its end. Values are held as text under their kind, so a read has to
 * name the kind that was written.
 */
#include "engine/ports/Preferences.h"

#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/ProcessWide.h"
#include "engine/base/Text.h"
#include "engine/ports/Folders.h"
#include "engine/runtime/Runtime.h"

#include <map>

namespace Engine {

namespace {

// Each entry is stored as {kind: text}, which keeps the kinds apart and every float exact.
constexpr std::string_view INT = "int";
constexpr std::string_view FLOAT = "float";
constexpr std::string_view STRING = "string";

class Store : public virtual Object {
public:
    Store()
    {
        Application::PauseChanged() += {this, [this](bool) { Save(); }};
        // Without a folder from the host the path stays empty, and the preferences live in memory
        // only.
        if (const auto* folders = Ports::Find<HostFolders>())
            m_file = folders->persistent / Preferences::FILE_NAME;
        if (!m_file.empty() && Files::Exists(m_file))
            Load();
    }

    ~Store() override { Save(); }

    bool Has(std::string_view key) const { return m_entries.contains(key); }

    const std::string* Find(std::string_view key, std::string_view kind) const
    {
        const auto found = m_entries.find(key);
        // A key stored as another kind gives null, so GetInt on a string returns the fallback. The
        // pointer is good only until the entry is changed or deleted.
        return found != m_entries.end() && found->second[kind].IsString() ? &found->second[kind].AsString() : nullptr;
    }

    void Set(std::string_view key, std::string_view kind, std::string text)
    {
        // Replaces the whole entry: after SetInt and then SetString on one key, only the string is
        // left.
        m_entries[std::string(key)] = Json::Members{{std::string(kind), std::move(text)}};
        m_hasChanged = true;
    }

    void Delete(std::string_view key) { m_hasChanged |= m_entries.erase(std::string(key)) > 0; }

    void DeleteAll()
    {
        m_entries.clear();
        m_hasChanged = true;
    }

    bool Save()
    {
        // True also means that there was nothing to write or no file to write to. After a failed
        // write the change mark stays set, so the next Save tries again.
        if (m_hasChanged && !m_file.empty()) {
            m_hasChanged = !Guarded(
                [this] { Files::WriteText(m_file, Json(Json::Members(m_entries.begin(), m_entries.end())).Dump(1)); });
            return !m_hasChanged;
        }
        return true;
    }

private:
    void Load()
    {
        try {
            const Json stored = Json::Parse(Files::ReadText(m_file));
            m_entries.insert(stored.AsObject().begin(), stored.AsObject().end());
        } catch (const FormatError&) {
            SetAside(".damaged", "are damaged");
        } catch (const IoError& error) {
            // A folder or a file without permission in its place must not hold the start up.
            LogWarning("The preferences cannot be read: {}", error.what());
            SetAside(".unreadable", "are unreadable");
        }
    }

    // Moves the file away so that the next Save does not overwrite what might be recovered from
    // it. If that fails, the path is cleared, which turns saving off for this run and leaves the
    // file as it is.
    void SetAside(std::string_view ending, std::string_view why)
    {
        const Files::Path aside = m_file.string() + std::string(ending);
        try {
            Files::Move(m_file, aside);
            LogWarning("The preferences {}, and were moved to {}", why, aside.string());
        } catch (const IoError& error) {
            LogWarning("The preferences {}, and nothing will be kept of them this run: {}", why, error.what());
            m_file.clear();
        }
    }

    Files::Path m_file;
    std::map<std::string, Json, std::less<>> m_entries;
    bool m_hasChanged = false;
};

ProcessWide<Store> s_store;

template <class Number>
Number GetNumber(std::string_view key, std::string_view kind, Number fallback)
{
    const std::string* text = s_store->Find(key, kind);
    return text ? Text::Parse<Number>(*text).value_or(fallback) : fallback;
}

} // namespace

std::string Preferences::GetString(std::string_view key, std::string_view fallback)
{
    const std::string* text = s_store->Find(key, STRING);
    return text ? *text : std::string(fallback);
}

// clang-format off
bool Preferences::HasKey(std::string_view key) { return s_store->Has(key); }
int Preferences::GetInt(std::string_view key, int fallback) { return GetNumber(key, INT, fallback); }
float Preferences::GetFloat(std::string_view key, float fallback) { return GetNumber(key, FLOAT, fallback); }
void Preferences::SetInt(std::string_view key, int value) { s_store->Set(key, INT, fmt::to_string(value)); }
// The shortest text that reads back as the same float is stored: 0.1f becomes "0.1".
void Preferences::SetFloat(std::string_view key, float value) { s_store->Set(key, FLOAT, fmt::to_string(value)); }
void Preferences::SetString(std::string_view key, std::string_view value) { s_store->Set(key, STRING, std::string(value)); }
void Preferences::DeleteKey(std::string_view key) { s_store->Delete(key); }
void Preferences::DeleteAll() { s_store->DeleteAll(); }
bool Preferences::Save() { return s_store->Save(); }
// clang-format on

} // namespace Engine
