#include "sandbox/device/DeviceStorage.h"

#include "engine/base/Error.h"
#include "engine/base/Files.h"

namespace Sandbox {

Json ReadStoredJson(const std::filesystem::path& file)
{
    if (!Files::Exists(file))
        return {};
    try {
        Json stored = Json::Parse(Files::ReadText(file));
        // Its values are kept by key, so a list or a lone value would fail only at the first write, far from the file.
        if (!stored.IsNull())
            stored.AsObject();
        return stored;
    } catch (const FormatError& error) {
        throw FormatError("The sandbox's file {} is damaged: {}", file.string(), error.what());
    }
}

DeviceStorage::DeviceStorage(Files::Path file)
    : m_file(std::move(file))
    , m_values(ReadStoredJson(m_file))
{
}

Json DeviceStorage::Get(std::string_view key) const
{
    const std::lock_guard lock(m_mutex);
    return m_values[key];
}

void DeviceStorage::Set(std::string_view key, Json value)
{
    const std::lock_guard lock(m_mutex);
    if (m_values[key] == value)
        return;
    m_values.Set(key, std::move(value));
    Files::WriteText(m_file, m_values.Dump(1));
}

} // namespace Sandbox
