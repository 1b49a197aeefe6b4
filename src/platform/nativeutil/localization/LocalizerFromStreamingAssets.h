#pragma once

#include "platform/nativeutil/localization/DictArray.h"
#include "platform/nativeutil/localization/ILocalizer.h"

namespace Veltrix::Platform::Localization::StreamingAssets {

/// Texts from the tables that ship with the application, one file for each table and language.
class LocalizerFromStreamingAssets final : public ILocalizer {
public:
    static constexpr const char* StreamingAssetsRootDirName = "vyr-localization";

    /// The first language stands in for those that are not supported.
    LocalizerFromStreamingAssets(std::string tableId, const std::vector<std::string>& supportedLanguages);

    /// Reads the table at once. When it is missing the old texts stay; when it is malformed, throws FormatError.
    bool SetLanguage(const std::string& languageName);
    /// In lower case; empty until one is set.
    const std::string& CurrentLanguage() const { return m_currentLanguage; }

    std::string Localize(const std::string& key) const override;
    std::string LocalizeFormat(const std::string& key, const std::vector<Text::FormatArgument>& args) const override;
    bool HasKey(const std::string& key) const override;

private:
    bool LoadTable();
    void AssertHasLanguage() const;

    std::string m_tableId;
    std::vector<std::string> m_supportedLanguages;
    std::string m_currentLanguage;
    std::string m_loadedLanguage; ///< That of the table; another than the current one after a failed load.
    Internal::DictArray::Dictionary m_languageTable;
};

} // namespace Veltrix::Platform::Localization::StreamingAssets
