#include "platform/nativeutil/localization/LocalizerFromStreamingAssets.h"

#include "engine/ports/Folders.h"
#include "engine/ports/Web.h"
#include "engine/reflect/Fields.h"
#include "foundation/logging/Log.h"
#include "platform/nativeutil/localization/TextUtil.h"

namespace Veltrix::Platform::Localization::StreamingAssets {

using namespace Internal;
namespace Assert = Debugging::Assert;
namespace Log = Debugging::Log;

LocalizerFromStreamingAssets::LocalizerFromStreamingAssets(std::string tableId,
                                                           const std::vector<std::string>& supportedLanguages)
    : m_tableId(std::move(tableId))
{
    for (const std::string& language : supportedLanguages)
        m_supportedLanguages.push_back(Text::ToLower(language));
}

bool LocalizerFromStreamingAssets::SetLanguage(const std::string& languageName)
{
    if (languageName.empty()) {
        Assert::Fail("Tried to set language to an empty string.");
        return false;
    }
    const std::string language = Text::ToLower(languageName);
    if (language == m_currentLanguage && language == m_loadedLanguage)
        return true;
    if (m_supportedLanguages.empty()) {
        Assert::Fail("Supported languages is null or empty.");
        Log::Error("Please initialize the localizer with a table id and a list with at least one supported languages.");
        return false;
    }

    const bool isSupported = std::ranges::count(m_supportedLanguages, language) > 0;
    m_currentLanguage = isSupported ? language : m_supportedLanguages.front();
    if (!isSupported)
        Log::Warn("Language {0} not supported. Falling back to {1}", language, m_currentLanguage);
    return LoadTable();
}

bool LocalizerFromStreamingAssets::LoadTable()
{
    const auto path = PathUtil::Combine(Folders::StreamingAssets(), StreamingAssetsRootDirName, m_tableId,
                                        StringExtensions::Fmt("{0}.json", m_currentLanguage));
    const std::string text = Web::Fetch(WebRequest::Get(Web::FileUrl(path))).Text();
    if (text.empty()) {
        Log::Warn(
            "Could not find localization file or file is empty!  Expected to find it at '{0}'.Has the localization "
            "files been built to streaming assets folder?",
            path.string());
        return false;
    }
    try {
        m_languageTable = FromJson<DictArray>(text).ToDictionary();
    } catch (const FormatError& error) {
        // Whoever reads the log must know which of the package's tables is damaged.
        throw FormatError("The localization file '{}' is damaged: {}", path.string(), error.what());
    }
    m_loadedLanguage = m_currentLanguage;
    return true;
}

std::string LocalizerFromStreamingAssets::Localize(const std::string& key) const
{
    AssertHasLanguage();
    if (key.empty())
        return {};
    if (const std::string* text = m_languageTable.TryGet(key))
        return *text;
    Log::Warn("Unable to find entry for localization key '{0}'", key);
    return key;
}

std::string LocalizerFromStreamingAssets::LocalizeFormat(const std::string& key,
                                                         const std::vector<Text::FormatArgument>& args) const
{
    AssertHasLanguage();
    const std::string text = Localize(key);
    try {
        return Text::FormatList(text, args);
    } catch (const FormatError& error) {
        Log::Error("Format exception for key <{0}>:\n{1}", key, error.what());
        return text;
    }
}

bool LocalizerFromStreamingAssets::HasKey(const std::string& key) const
{
    AssertHasLanguage();
    return !key.empty() && m_languageTable.contains(key);
}

void LocalizerFromStreamingAssets::AssertHasLanguage() const
{
    Assert::That(!m_currentLanguage.empty(),
                 "Attempted to localize text before a language has been set in LocalizerFromStreamingAssets");
}

} // namespace Veltrix::Platform::Localization::StreamingAssets
