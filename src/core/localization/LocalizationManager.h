#pragma once

#include "core/api/localization/ILocalizationManager.h"
#include "core/localization/LocalizationDataStore.h"
#include "engine/scene/Component.h"
#include "protocol/asset/Asset.h"
#include "protocol/common/Language.h"

#include <set>

namespace Tavro {

class GameOptions;
class SignalBus;

/// Downloads the string bundles, merges them into one table and caches them for the next start.
class LocalizationManager final : public Component, public ILocalizationManager {
public:
    using AssetPlatform = Corvane::SharedProtos::Asset::Platform;
    using AssetUrlProto = Corvane::SharedProtos::Asset::AssetUrlProto;

    /// A string bundle holds one area's texts in every language, some tens of kilobytes; a larger download fails.
    static constexpr uint64_t MAX_BUNDLE_BYTES = uint64_t{8} << 20;

    static void Describe(TypeBuilder<LocalizationManager>& type);
    /// The manager that woke last, if any.
    static Ref<LocalizationManager> Instance();

    AssetPlatform StringBundlePlatform() const override { return m_stringBundlePlatform; }
    const std::string& StringBundleAppVersion() const override { return m_stringBundleAppVersion; }
    bool InitialLoadComplete() const override { return m_initialLoadComplete; }

    Language ChosenLanguage() const { return m_fallbackLanguage; }
    /// Whether a bundle of the last set could not be downloaded, so that its texts are missing until a retry.
    bool LacksBundles() const { return !m_failedUrls.empty(); }
    void SetLanguage(Language newLanguage) override;
    void DownloadStringBundles(std::span<const AssetUrlProto> urls) override;
    void RetryFailedDownloads() override;
    std::string Translate(const std::string& id, const std::vector<std::string>& variables = {}) const override;
    bool TryTranslate(const std::string& id, std::string& translatedText) const override;
    bool HasCachedBundle(const std::string& assetName, std::string_view checksum) const override;
    void OnCacheValidated() override;

    /// The texts of at most that length whose ids contain `idPrefix` anywhere.
    std::vector<std::string> CorrectMatchingStrings(std::string_view idPrefix, int characterMaxLength) const;
    /// Takes a downloaded bundle into the table and the cache record. Throws FormatError and then changes nothing.
    void AddBundle(const AssetUrlProto& url, ByteView body);

private:
    void OnAwake() override;
    void OnStart() override;

    void OnCacheLoaded(std::shared_ptr<BundleData> data);
    Routine Download(AssetUrlProto url);
    void CompleteSet();
    const std::string* TextInLanguage(const TextsByLanguage& texts) const;
    /// Warns of a lookup that shows the player an id rather than a text.
    void ReportMissing(const std::string& id) const;

    bool m_initialLoadComplete = false;
    AssetPlatform m_stringBundlePlatform = AssetPlatform::PLATFORM_ALL;
    std::string m_stringBundleAppVersion = "0.0.0";
    Language m_fallbackLanguage = Language::LANGUAGE_EN; ///< The language of every lookup; no other is tried.
    Ref<SignalBus> m_signalBus;
    Ref<GameOptions> m_gameOptions;
    Ref<LocalizationDataStore> m_dataStore;
    StringTable m_stringBundles;
    size_t m_urlDownloadsComplete = 0;
    size_t m_totalUrlCount = 0;
    std::vector<AssetUrlProto> m_failedUrls; ///< Of the last set.
    mutable std::set<std::string, std::less<>> m_reportedMissing;
};

} // namespace Tavro
