/*
 * Builds string bundles from the authored text files and serves them for download. The constructor
 * of StringBundles reads and encodes the texts; List then describes the bundles to the asset
 * catalogue, and Download hands out the same bytes. Both go by the names in byName, so a listed
 * URL leads back to its bundle.
 */
#include "engine/base/Json.h"
#include "engine/base/Text.h"
#include "engine/content/bundles/Hash128.h"
#include "protocol/common/Language.h"
#include "protocol/stringtemplate/StringTemplate.h"
#include "sandbox/content/Authored.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/assets/AssetCatalogs.h"

namespace Sandbox {

namespace {

using Protos::Asset::AssetUrlProto;
using Protos::Common::Language;

constexpr std::string_view PATH = "/texts/";

/// Takes a folder's name, such as "en".
int32_t LanguageNumber(const Files::Path& folder)
{
    // The folder en is looked up as LANGUAGE_en; an unknown name stops the loading rather than
    // dropping its texts.
    const auto language = ParseEnum<Language>("LANGUAGE_" + folder.filename().string(), true);
    if (!language)
        throw ContentError("{}: no language has this name", folder.string());
    return static_cast<int32_t>(*language);
}

/// The authored texts, encoded. The files of one name in the languages' folders make one bundle.
struct StringBundles {
    StringBundles()
    {
        std::map<std::string, Protos::StringTemplate::StringTemplateBundleProto> messages;
        for (const Files::Path& file : Files::ListRecursively(Authored::TextFolder())) {
            // The folder that directly holds a file names its language, and the file's stem names
            // the bundle: en/shop.json adds to strings_shop.
            const int32_t language = LanguageNumber(file.parent_path());
            auto& templates = messages["strings_" + file.stem().string()].StringsTemplates;
            const Json texts = Json::Parse(Files::ReadText(file));
            for (const auto& [id, text] : texts.AsObject())
                templates[id].Values[language] = text.AsString();
        }
        // Encoded only once all files are read, since each language adds its values to the same
        // message.
        for (const auto& [name, message] : messages)
            byName[name] = message.ToBytes();
    }

    std::map<std::string, Bytes> byName;
};

std::vector<AssetUrlProto> List(Server& server)
{
    std::vector<AssetUrlProto> urls;
    const auto bundles = server.State<StringBundles>();
    for (const auto& [name, bytes] : bundles->byName) {
        urls.push_back({.AssetName = name,
                        .Url = fmt::format("{}{}{}", server.HttpsOrigin(), PATH, name),
                        .Checksum = Hash128::Of(bytes).ToString(),
                        .Size = static_cast<int32_t>(bytes.size())});
    }
    return urls;
}

HttpReply Download(Server& server, const HttpRequest& request)
{
    const auto bundles = server.State<StringBundles>();
    // What follows /texts/ is the bundle's name; one that is not in the map gets 404.
    const auto found = bundles->byName.find(request.path.substr(PATH.size()));
    return found == bundles->byName.end() ? HttpReply::Status(404) : HttpReply::Of(found->second);
}

const Server::Feature TEXTS([](Server& server) {
    server.State<AssetCatalogs>()->byPlatform[Protos::Asset::Platform::PLATFORM_ALL] = {&List};
    server.OnHttp("GET", std::string(PATH), &Download);
});

} // namespace

} // namespace Sandbox
