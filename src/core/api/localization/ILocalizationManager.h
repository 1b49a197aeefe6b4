#pragma once

#include "engine/object/Object.h"
#include "protocol/asset/AssetFwd.h"
#include "protocol/common/LanguageFwd.h"

#include <span>

namespace Tavro {

using Corvane::SharedProtos::Common::Language;

/// Holds every text of the game by string id, and answers in the chosen language.
class ILocalizationManager : public virtual Object {
public:
    // Sent with the request for the digest of string bundles.
    virtual Corvane::SharedProtos::Asset::Platform StringBundlePlatform() const = 0;
    virtual const std::string& StringBundleAppVersion() const = 0;
    virtual bool InitialLoadComplete() const = 0;

    virtual void SetLanguage(Language newLanguage) = 0;
    virtual void DownloadStringBundles(std::span<const Corvane::SharedProtos::Asset::AssetUrlProto> urls) = 0;
    /// Downloads again, as a new set, the bundles whose downloads failed in the last set; with none, the set ends at
    /// once.
    virtual void RetryFailedDownloads() = 0;

    /// The id itself when it has no text in the chosen language. With variables the text is a composite format, and
    /// a malformed one throws FormatError.
    virtual std::string Translate(const std::string& id, const std::vector<std::string>& variables = {}) const = 0;
    /// On failure the text is the id if that is unknown, and empty if only the language is missing.
    virtual bool TryTranslate(const std::string& id, std::string& translatedText) const = 0;

    virtual bool HasCachedBundle(const std::string& assetName, std::string_view checksum) const = 0;
    /// The server has nothing newer than the cache.
    virtual void OnCacheValidated() = 0;
};

} // namespace Tavro
