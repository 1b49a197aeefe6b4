/*
 * Describes the manifest for reflection and finds its entries by name. The constructor and loading
 * both end in Index, without which no name is found.
 */
#include "engine/content/bundles/BundleManifest.h"

#include "engine/reflect/TypeBuilder.h"

namespace Engine {

void BundleManifest::Entry::Describe(TypeBuilder<Entry>& type)
{
    type.Field<&Entry::name>().Field<&Entry::hash>().Field<&Entry::dependencies>();
}

void BundleManifest::Describe(TypeBuilder<BundleManifest>& type)
{
    type.Field<&BundleManifest::m_entries>("bundles").AfterLoad(&BundleManifest::Index);
}

BundleManifest::BundleManifest(std::vector<Entry> entries)
    : m_entries(std::move(entries))
{
    Index();
}

void BundleManifest::Index()
{
    for (const Entry& entry : m_entries) {
        // One name is added per entry, so the size of m_names is the current entry's position in
        // m_entries.
        if (!m_indexes.emplace(entry.name, m_names.size()).second)
            throw FormatError("the bundle '{}' is listed twice", entry.name);
        m_names.push_back(entry.name);
    }
}

const BundleManifest::Entry& BundleManifest::EntryOf(const std::string& name) const
{
    // Static, because callers receive references into it.
    static const Entry none;
    const auto found = m_indexes.find(name);
    return found != m_indexes.end() ? m_entries[found->second] : none;
}

} // namespace Engine
