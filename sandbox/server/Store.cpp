/*
 * Loads a JSON file once and writes it back only when a value handed out since the last save
 * differs from its saved form.
 */
#include "sandbox/server/Store.h"

#include "sandbox/device/DeviceStorage.h"

namespace Sandbox {

Store::Store(Files::Path file)
    : m_file(std::move(file))
    , m_saved(ReadStoredJson(m_file))
{
}

void Store::Save()
{
    for (auto& [name, value] : m_values) {
        // Clears the mark, so changes made later through a kept reference go unnoticed until Get
        // is called again.
        if (!std::exchange(value.isHandedOut, false))
            continue;
        Json written = value.write(value.object.get());
        if (const Json* saved = m_saved.Find(name); saved && *saved == written)
            continue;
        m_saved.Set(name, std::move(written));
        m_hasUnwrittenChanges = true;
    }
    if (!m_hasUnwrittenChanges)
        return;
    Files::WriteText(m_file, m_saved.Dump(1));
    m_hasUnwrittenChanges = false;
}

} // namespace Sandbox
