/*
 * Keeps the open bundles in a process-wide multimap that owns them by name, while callers get a
 * Ref. Open adds an archive or gives back a matching one, and Unload takes it out of the map
 * again.
 */
#include "engine/content/bundles/BundleArchive.h"

#include "engine/base/ProcessWide.h"

namespace Engine {

namespace {
/// Several versions of one name are in the order of their opening.
ProcessWide<std::multimap<std::string, std::unique_ptr<BundleArchive>, std::less<>>> s_open;
} // namespace

BundleArchive::BundleArchive(BundleFile file, const Hash128& hash)
    : ContentSource(std::move(file.name))
    , m_hash(hash)
{
    for (ContentFile& each : file.files)
        AddFile(std::move(each));
}

Ref<BundleArchive> BundleArchive::Open(BundleFile file, const Hash128& hash)
{
    // Only the archive opened last under this name is compared, and an invalid hash matches
    // nothing.
    if (const auto open = Find(file.name); open && hash.IsValid() && open->m_hash == hash)
        return open;
    std::unique_ptr<BundleArchive> archive(new BundleArchive(std::move(file), hash));
    // The file has been moved from, so the key comes from the archive, which stays put when its
    // unique_ptr moves.
    const std::string& name = archive->Name();
    return s_open->emplace(name, std::move(archive))->second.get();
}

Ref<BundleArchive> BundleArchive::Find(std::string_view name)
{
    const auto [first, last] = s_open->equal_range(name);
    return first != last ? std::prev(last)->second.get() : nullptr;
}

std::vector<Ref<BundleArchive>> BundleArchive::AllOpen()
{
    std::vector<Ref<BundleArchive>> archives;
    for (const auto& [name, archive] : *s_open)
        archives.emplace_back(archive.get());
    return archives;
}

void BundleArchive::Unload(bool withLoadedObjects)
{
    if (withLoadedObjects)
        DestroyLoaded();
    // Versions share a name, so the address decides. The loop must end after extract, as entry has
    // left the map.
    for (auto [entry, last] = s_open->equal_range(Name()); entry != last; ++entry) {
        if (entry->second.get() == this)
            return Retire(std::move(s_open->extract(entry).mapped()));
    }
}

} // namespace Engine
