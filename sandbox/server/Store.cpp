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
    Json current = m_saved;
    for (const auto& [name, value] : m_values)
        current.Set(name, value.write(value.object.get()));
    if (current == m_saved)
        return;
    Files::WriteText(m_file, current.Dump(1));
    m_saved = std::move(current);
}

} // namespace Sandbox
