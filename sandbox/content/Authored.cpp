/*
 * Locates the built-in content, mounts it together with the default views, and opens the packed
 * bundles straight from disk.
 */
#include "sandbox/content/Authored.h"

#include "engine/base/Files.h"
#include "engine/content/Content.h"
#include "sandbox/content/DefaultViews.h"

namespace Sandbox {

void Authored::Mount()
{
    Content::Mount(BUILT_IN_FOLDER);
    DefaultViews::Install();
}

std::filesystem::path Authored::BundleFolder()
{
    return BUNDLE_FOLDER;
}

std::filesystem::path Authored::StreamingFolder()
{
    // Names a sibling of the built-in folder: "/a/content" gives "/a/streaming".
    return std::filesystem::path(BUILT_IN_FOLDER).replace_filename("streaming");
}

std::filesystem::path Authored::TextFolder()
{
    return std::filesystem::path(BUILT_IN_FOLDER).replace_filename("texts");
}

std::vector<Ref<BundleArchive>> Authored::OpenAllBundles()
{
    std::vector<Ref<BundleArchive>> archives;
    for (const auto& file : Files::ListRecursively(BundleFolder())) {
        const Bytes bytes = Files::Read(file);
        // The hash is taken over the file's bytes as stored, not over the decoded bundle.
        archives.push_back(BundleArchive::Open(BundleFile::Decode(bytes), Hash128::Of(bytes)));
    }
    return archives;
}

} // namespace Sandbox
