/*
 * Keeps content files in a map and has each one loaded the first time it is asked for. Load passes
 * the entry to the Loader, which fills main and inner; later calls find main set and only narrow
 * it to the wanted type. DestroyLoaded empties both again, so the next Load builds the file anew.
 */
#include "engine/content/ContentSource.h"

#include "engine/base/Text.h"
#include "engine/content/Loader.h"
#include "engine/content/References.h"

namespace Engine {

std::string_view ContentFile::AssetName() const
{
    const bool hasPlainEnding = IsJson() || name.ends_with(".txt");
    // "Button.json" gives "Button", while "Icon.png" keeps its ending. The view points into
    // `name`.
    return std::string_view(name).substr(0, hasPlainEnding ? name.rfind('.') : name.size());
}

std::vector<std::string> ContentSource::AssetNames() const
{
    std::vector<std::string> names;
    for (const auto& [key, entry] : m_entries) {
        if (!entry.file.IsScene())
            names.emplace_back(entry.file.AssetName());
    }
    return names;
}

const ContentFile* ContentSource::FindFile(std::string_view assetName) const
{
    const auto found = m_entries.find(Text::ToLower(assetName));
    return found != m_entries.end() ? &found->second.file : nullptr;
}

ContentSource::Entry* ContentSource::FindEntry(std::string_view assetName)
{
    const auto found = m_entries.find(Text::ToLower(assetName));
    return found != m_entries.end() ? &found->second : nullptr;
}

void ContentSource::AddFile(ContentFile file)
{
    Entry& entry = m_entries[Text::ToLower(file.AssetName())];
    // Assigning a whole Entry also clears main and inner, so the next Load reads the new bytes.
    entry = {std::move(file)};
}

Ref<Object> ContentSource::Load(std::string_view assetName, const Type& type)
{
    Entry* entry = FindEntry(assetName);
    if (!entry || entry->file.IsScene())
        return nullptr;
    if (!entry->main)
        Detail::Loader::Load(*this, *entry);
    return Detail::Narrow(*entry->main, type);
}

std::vector<Ref<Object>> ContentSource::LoadWithSubAssets(std::string_view assetName, const Type& type)
{
    std::vector<Ref<Object>> assets;
    if (const Ref<Object> main = Load(assetName, type))
        assets.push_back(main);
    if (const Entry* entry = FindEntry(assetName)) {
        for (const Ref<Object>& inner : entry->inner) {
            if (inner && TypeOf(*inner).IsA(type))
                assets.push_back(inner);
        }
    }
    return assets;
}

void ContentSource::DestroyLoaded()
{
    for (auto& [key, entry] : m_entries) {
        // The fields are emptied before their objects are destroyed, so code that runs meanwhile
        // no longer finds them in the entry.
        DestroyImmediate(std::exchange(entry.main, nullptr));
        for (const Ref<Object>& inner : std::exchange(entry.inner, {}))
            DestroyImmediate(inner);
    }
}

} // namespace Engine
