/*
 * Keeps bundles on disk with a folder for each name and a file for each hash. Versions and Read
 * treat whatever is absent or unusable as not held, whereas Store passes its IoError on to the
 * caller.
 */
#include "engine/content/bundles/BundleCache.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessWide.h"

namespace Engine {

namespace {

constexpr const char* ENDING = ".bundle";

ProcessWide<BundleCache> s_current;

} // namespace

const BundleCache& BundleCache::Current()
{
    return *s_current;
}

void BundleCache::SetCurrent(BundleCache cache)
{
    *s_current = std::move(cache);
}

std::vector<Hash128> BundleCache::Versions(std::string_view name) const
{
    std::vector<Hash128> versions;
    if (!IsReady() || !Files::StaysInside(name) || !Files::IsFolder(m_folder / name))
        return versions;
    for (const auto& file : Files::List(m_folder / name)) {
        // Files whose stem is no valid hash, or whose ending differs, are passed over.
        if (const Hash128 hash = Hash128::Parse(file.stem().string()); hash.IsValid() && file.extension() == ENDING)
            versions.push_back(hash);
    }
    return versions;
}

std::optional<Bytes> BundleCache::Read(const BundleKey& key) const
{
    try {
        if (!IsReady() || !Files::Exists(PathOf(key)))
            return std::nullopt;
        // The file name is the expected hash of the contents, so damage shows without any further
        // record. Dropping the file lets a later Store replace it.
        if (Bytes bytes = Files::Read(PathOf(key)); Hash128::Of(bytes) == key.hash)
            return bytes;
        LogWarning("The cached bundle '{}' is damaged and is dropped", key.name);
        Files::Remove(PathOf(key));
    } catch (const IoError& error) {
        // A failing disk counts as a miss, which leaves the caller free to download the bundle.
        LogWarning("The cached bundle '{}' cannot be used: {}", key.name, error.what());
    }
    return std::nullopt;
}

void BundleCache::Store(const BundleKey& key, ByteView bytes) const
{
    if (IsReady())
        Files::Write(PathOf(key), bytes);
}

std::filesystem::path BundleCache::PathOf(const BundleKey& key) const
{
    return Files::Inside(m_folder, key.name) / (key.hash.ToString() + ENDING);
}

} // namespace Engine
