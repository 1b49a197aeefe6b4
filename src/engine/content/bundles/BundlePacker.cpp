/*
 * Packs a folder tree into bundles and writes them with a manifest. ReadFolders groups the files
 * by folder; MakeManifest collects the asset names, scans JSON contents for references to bundles,
 * and records each bundle's hash and its direct and indirect dependencies. Write makes the
 * manifest before it touches the output folder, so a bad reference leaves that as it was.
 */
#include "engine/content/bundles/BundlePacker.h"

#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "engine/content/Content.h"
#include "engine/content/References.h"
#include "engine/content/bundles/BundleManifest.h"
#include "engine/graphics/Png.h"
#include "engine/graphics/Texture.h"
#include "engine/reflect/Fields.h"

#include <set>

namespace Engine {

namespace {

using Names = std::set<std::string>;
using NamesByBundle = std::map<std::string, Names, std::less<>>;

// Visits every string value at any depth, but not the member names of objects. A string without a
// source, or with the built-in one, adds nothing; any other source must be a known bundle that
// holds the file. The bundle's name must match exactly, the file's without regard to case.
void CollectReferences(const Json& json, const NamesByBundle& assets, Names& bundles)
{
    if (json.IsArray()) {
        for (const Json& item : json.AsArray())
            CollectReferences(item, assets, bundles);
    } else if (json.IsObject()) {
        for (const auto& [name, member] : json.AsObject())
            CollectReferences(member, assets, bundles);
    } else if (json.IsString()) {
        const Detail::ReferenceText reference(json.AsString());
        if (reference.source.empty() || reference.source == Content::BUILT_IN)
            return;
        const auto bundle = assets.find(reference.source);
        if (bundle == assets.end() || !bundle->second.contains(Text::ToLower(reference.file)))
            throw FormatError("unknown file '{}'", json.AsString());
        bundles.insert(bundle->first);
    }
}

NamesByBundle FindReferences(std::span<const BundleFile> bundles)
{
    NamesByBundle assets;
    // All names are gathered before any reference is checked, since a file may refer to a bundle
    // further down the list.
    for (const BundleFile& bundle : bundles) {
        for (const ContentFile& file : bundle.files) {
            // Names that differ only in case collide here, as the lookup in lower case could not
            // tell them apart.
            if (!assets[bundle.name].insert(Text::ToLower(file.AssetName())).second)
                throw ContentError("{}/{}: another file has the same asset name", bundle.name, file.name);
        }
    }

    NamesByBundle references;
    for (const BundleFile& bundle : bundles) {
        // Makes an entry even for a bundle that refers to nothing; Reachable would throw at its
        // lookup otherwise.
        Names& referenced = references[bundle.name];
        for (const ContentFile& file : bundle.files) {
            try {
                if (file.IsJson())
                    CollectReferences(Json::Parse(AsText(file.bytes)), assets, referenced);
            } catch (const FormatError& error) {
                throw ContentError("{}/{}: {}", bundle.name, file.name, error.what());
            }
        }
    }
    return references;
}

// Searches breadth first. If a refers to b, b to c and c back to a, the result for a is b, c: the
// start is in seen from the outset, so a cycle cannot add it again.
std::vector<std::string> Reachable(const std::string& start, const NamesByBundle& references)
{
    Names seen{start};
    std::vector<std::string> reached{start};
    // Goes by index because push_back may reallocate the vector during the walk.
    for (size_t i = 0; i < reached.size(); ++i) {
        for (const std::string& next : references.at(reached[i])) {
            if (seen.insert(next).second)
                reached.push_back(next);
        }
    }
    return {reached.begin() + 1, reached.end()};
}

} // namespace

namespace {

/// A drawing, <name>.png.json, is packed as the picture it draws, as a painter would hand it over.
ContentFile Packed(const std::filesystem::path& path)
{
    std::string name = path.filename().string();
    Bytes bytes = Files::Read(path);
    if (!name.ends_with(BundlePacker::DRAWING_ENDING))
        return {std::move(name), std::move(bytes)};
    // The picture's ending is the front part of the drawing's, so cutting is enough:
    // "Coin.png.json" has 13 characters, and 13 - 9 + 4 leaves the 8 of "Coin.png".
    name.resize(name.size() - BundlePacker::DRAWING_ENDING.size() + Png::FILE_ENDING.size());
    try {
        return {std::move(name), Png::Encode(*Content::Parse<Texture>(AsText(bytes)))};
    } catch (const Error& error) {
        // Uses the path, since name may have been moved from by the time parsing throws.
        throw ContentError("{}: {}", path.string(), error.what());
    }
}

} // namespace

std::vector<BundleFile> BundlePacker::ReadFolders(const std::filesystem::path& folder)
{
    std::map<std::string, std::vector<ContentFile>> filesByBundle;
    for (const auto& path : Files::ListRecursively(folder)) {
        // For "ui/icons/Coin.json" below the folder the bundle is "ui/icons". A file directly in
        // the folder gives an empty name.
        const std::string name = path.lexically_relative(folder).parent_path().generic_string();
        if (name.empty())
            throw ContentError("{} is in no bundle's folder", path.string());
        filesByBundle[name].push_back(Packed(path));
    }
    std::vector<BundleFile> bundles;
    for (auto& [name, files] : filesByBundle)
        bundles.push_back({name, std::move(files)});
    return bundles;
}

BundleFile BundlePacker::MakeManifest(std::string name, std::span<const BundleFile> bundles)
{
    const NamesByBundle references = FindReferences(bundles);
    std::vector<BundleManifest::Entry> entries;
    for (const BundleFile& bundle : bundles) {
        // A bundle with the manifest's name would land on the same path in Write, and
        // CollectReferences skips references to the built-in name.
        if (bundle.name == name || bundle.name == Content::BUILT_IN)
            throw ContentError("No bundle may be named '{}'", bundle.name);
        // Hashes the whole encoded bundle, the same bytes that Write stores and a keyed
        // BundleRequest checks, so Encode must give equal bytes for equal bundles.
        entries.push_back({bundle.name, Hash128::Of(bundle.Encode()), Reachable(bundle.name, references)});
    }
    Json json = WriteValue(BundleManifest(std::move(entries)));
    json.Set("$type", TypeOf<BundleManifest>().FullName());
    return {std::move(name), {{fmt::format("{}.json", BundleManifest::ASSET_NAME), ToBytes(json.Dump())}}};
}

void BundlePacker::Write(const std::filesystem::path& folder, std::string manifestName,
                         std::span<const BundleFile> bundles)
{
    const BundleFile manifest = MakeManifest(std::move(manifestName), bundles);
    std::set<std::filesystem::path> written;
    const auto write = [&](const BundleFile& bundle) {
        const auto& path = *written.insert(Files::Inside(folder, bundle.name + std::string(FILE_ENDING))).first;
        // A file that already has these bytes is not written again.
        if (const Bytes bytes = bundle.Encode(); !Files::Exists(path) || Files::Read(path) != bytes)
            Files::Write(path, bytes);
    };
    std::ranges::for_each(bundles, write);
    write(manifest);
    for (const auto& path : Files::ListRecursively(folder)) {
        // Files with other endings stay. The lookup compares paths, so the listing must spell them
        // as Files::Inside does.
        if (path.extension() == FILE_ENDING && !written.contains(path))
            Files::Remove(path);
    }
}

} // namespace Engine
