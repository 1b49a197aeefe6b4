/*
 * Keeps the texts of all string bundles in one table and answers lookups from it in the chosen
 * language. The table is filled from the cache on waking, and the language is taken from the game
 * options on start. A download runs one routine for each url; they share a counter, and the
 * routine that brings it to the total saves the cache and signals the update. Urls that failed are
 * kept aside for a retry.
 */
#include "core/localization/LocalizationManager.h"

#include "core/options/GameOptions.h"
#include "engine/base/ProcessWide.h"
#include "engine/base/Text.h"
#include "engine/ports/Web.h"
#include "protocol/stringtemplate/StringTemplate.h"
#include "signals/LocalizationSignals.h"
#include "signals/SignalBus.h"

namespace Tavro {

namespace {

// Empty until a manager wakes, so users of Instance() must be ready for null.
ProcessWide<Ref<LocalizationManager>> s_instance;

// Requires at least one underscore and nothing but capitals, digits and underscores. "MENU_PLAY_2"
// passes; "PLAY" has no underscore and "Unit_7" has small letters, so both count as ordinary text.
bool IsWrittenAsId(std::string_view text)
{
    const auto isIdCharacter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'; };
    return text.find('_') != std::string_view::npos && std::ranges::all_of(text, isIdCharacter);
}

} // namespace

void LocalizationManager::Describe(TypeBuilder<LocalizationManager>& type)
{
    type.Field<&LocalizationManager::m_stringBundlePlatform>()
        .Field<&LocalizationManager::m_stringBundleAppVersion>()
        .Field<&LocalizationManager::m_fallbackLanguage>()
        .Inject(&LocalizationManager::m_signalBus)
        .Inject(&LocalizationManager::m_gameOptions)
        .Inject(&LocalizationManager::m_dataStore);
}

Ref<LocalizationManager> LocalizationManager::Instance()
{
    return *s_instance;
}

void LocalizationManager::OnAwake()
{
    *s_instance = this;
    m_initialLoadComplete = false;
    // Subscribed before the direct call below, so the cache is taken whether it was loaded before
    // this point or comes later.
    m_dataStore->DataUpdatedEvent() += {this, &LocalizationManager::OnCacheLoaded};
    // The store may have woken first.
    OnCacheLoaded(m_dataStore->Data());
}

void LocalizationManager::OnStart()
{
    // Goes through SetLanguage rather than setting the field, so that components which woke
    // earlier with the default language hear of the saved one.
    SetLanguage(static_cast<Language>(m_gameOptions->CurrentOptions().ChosenLanguage));
}

void LocalizationManager::OnCacheLoaded(std::shared_ptr<BundleData> data)
{
    // An absent or empty cache leaves the table as it is, rather than clearing texts it could not
    // replace.
    if (!data || data->StringBundles.empty())
        return;
    // The table is rebuilt from the cache record. Where two bundles hold the same id, the later
    // one in the record supplies its texts.
    m_stringBundles.clear();
    for (const auto& [name, bundle] : data->StringBundles) {
        for (const auto& [id, texts] : bundle.Strings)
            m_stringBundles[id] = texts;
    }
}

void LocalizationManager::SetLanguage(Language newLanguage)
{
    // Set before the signal is fired, because listeners such as ChosenLanguageMark read it back
    // through ChosenLanguage() while handling the signal.
    m_fallbackLanguage = newLanguage;
    m_signalBus->Fire<LanguageDidChangeSignal>();
    m_gameOptions->CurrentOptions().ChosenLanguage = static_cast<int32_t>(newLanguage);
}

void LocalizationManager::DownloadStringBundles(std::span<const AssetUrlProto> urls)
{
    // The counter, the total and the list of failures all describe one set, so they are reset
    // before any routine starts; a routine that ended at once would otherwise be counted against
    // the previous total.
    m_initialLoadComplete = false;
    m_urlDownloadsComplete = 0;
    m_totalUrlCount = urls.size();
    m_failedUrls.clear();
    // With no urls there is no routine to reach the total, so the set is completed here and
    // listeners still get their signal.
    if (urls.empty())
        CompleteSet();
    for (const AssetUrlProto& url : urls)
        StartRoutine(Download(url));
}

void LocalizationManager::RetryFailedDownloads()
{
    // Moved into a local first: DownloadStringBundles clears m_failedUrls and then reads the urls
    // through a span, which must not point into that list.
    const std::vector<AssetUrlProto> failed = std::move(m_failedUrls);
    DownloadStringBundles(failed);
}

// Takes the url by value because the routine is suspended during the request, when the caller's
// list may already be gone.
Routine LocalizationManager::Download(AssetUrlProto url)
{
    WebRequest request = WebRequest::Get(url.Url);
    // The limit is 8 << 20, or 8,388,608 bytes.
    request.maxBytes = MAX_BUNDLE_BYTES;
    const WebResponse response = co_await Web::Send(std::move(request));
    if (!response.IsSuccess()) {
        // Its texts are missing until a retry brings them, which the player may be shown.
        LogInfo("{}", response.error);
        m_failedUrls.push_back(std::move(url));
    } else {
        try {
            AddBundle(url, response.body);
            // One decoded bundle is enough to report the initial load as complete, even while
            // others of the set are still on their way.
            m_initialLoadComplete = true;
        } catch (const FormatError& error) {
            LogError("Failed to decode string bundle {}: {}", url.AssetName, error.what());
        }
    }
    // Counted after success and failure alike, or a single failure would keep the set from ever
    // completing. With three urls of which one fails, the count still goes 1, 2, 3 and the third
    // routine to end completes the set.
    if (++m_urlDownloadsComplete == m_totalUrlCount)
        CompleteSet();
}

void LocalizationManager::AddBundle(const AssetUrlProto& url, ByteView body)
{
    // Parsed before anything is stored, so that a FormatError leaves both the table and the cache
    // record untouched.
    const auto message = Corvane::SharedProtos::StringTemplate::StringTemplateBundleProto::Parse(body);
    BundleData::StringBundle bundle{.Name = url.AssetName, .Checksum = url.Checksum};
    for (const auto& [id, entry] : message.StringsTemplates) {
        const TextsByLanguage texts(entry.Values.begin(), entry.Values.end());
        bundle.Strings[id] = texts;
        // Replaces the texts of a known id in all languages at once; old and new languages are not
        // merged.
        m_stringBundles[id] = texts;
    }
    // Stored under the asset name, so a newer download takes the place of the older record
    // together with its checksum.
    m_dataStore->Data()->StringBundles[url.AssetName] = std::move(bundle);
}

// Runs once all routines of a set have ended, including when some failed; LacksBundles() tells the
// difference. The flag is raised before the signal, so listeners that ask InitialLoadComplete()
// get true.
void LocalizationManager::CompleteSet()
{
    m_dataStore->Save();
    m_initialLoadComplete = true;
    m_signalBus->Fire<LocalizationStringBundlesDidUpdateSignal>();
}

bool LocalizationManager::HasCachedBundle(const std::string& assetName, std::string_view checksum) const
{
    const std::shared_ptr<BundleData>& data = m_dataStore->Data();
    const BundleData::StringBundle* bundle = data ? data->StringBundles.TryGet(assetName) : nullptr;
    // The name alone is not enough: a bundle cached under the same name with another checksum
    // counts as not cached.
    return bundle && bundle->Checksum == checksum;
}

// Ends a load that needed no download. It fires the same signal as CompleteSet, so listeners need
// not know where the texts came from, but it does not save, as nothing was added.
void LocalizationManager::OnCacheValidated()
{
    m_initialLoadComplete = true;
    m_urlDownloadsComplete = 0;
    m_signalBus->Fire<LocalizationStringBundlesDidUpdateSignal>();
}

const std::string* LocalizationManager::TextInLanguage(const TextsByLanguage& texts) const
{
    const auto found = texts.find(static_cast<int32_t>(m_fallbackLanguage));
    return found == texts.end() ? nullptr : &found->second;
}

// Has three outcomes. An unknown id gives the id itself and false; a known id without a text in
// the chosen language gives an empty string and false; otherwise the text and true. An empty text
// that does exist therefore still counts as found.
bool LocalizationManager::TryTranslate(const std::string& id, std::string& translatedText) const
{
    const TextsByLanguage* texts = m_stringBundles.TryGet(id);
    if (!texts) {
        translatedText = id;
        return false;
    }
    const std::string* text = TextInLanguage(*texts);
    translatedText = text ? *text : std::string();
    return text != nullptr;
}

std::string LocalizationManager::Translate(const std::string& id, const std::vector<std::string>& variables) const
{
    std::string text;
    if (!TryTranslate(id, text)) {
        ReportMissing(id);
        // Covers both failures of TryTranslate, so the caller gets the id even where TryTranslate
        // gave an empty string.
        return id;
    }
    // Without variables the text is not formatted, so its braces stay for callers that fill named
    // placeholders themselves.
    if (variables.empty())
        return text;
    return Text::FormatList(text, std::vector<Text::FormatArgument>(variables.begin(), variables.end()));
}

// The insert stands last in the condition so that an id is recorded only when it is really
// reported. One looked up before the load was complete can thus still be reported later.
void LocalizationManager::ReportMissing(const std::string& id) const
{
    // The player would read the id itself. Names and texts that come as they are, such as a robot's name, are looked
    // up too and stay as they are; only what is written as an id, in capitals and underscores, counts. Only English
    // must have every text; the others may lag behind it, and the pseudo-locale has none. A bundle that could not be
    // downloaded has been warned of already. Each id is told once, as a screen may ask again every frame.
    if (!IsWrittenAsId(id) || !m_initialLoadComplete || LacksBundles() || m_fallbackLanguage != Language::LANGUAGE_EN
        || !m_reportedMissing.insert(id).second)
        return;
    LogWarning("No English text for {}", id);
}

std::vector<std::string> LocalizationManager::CorrectMatchingStrings(std::string_view idPrefix,
                                                                     int characterMaxLength) const
{
    std::vector<std::string> matches;
    for (const auto& [id, texts] : m_stringBundles) {
        // Ids that match but have no text in the chosen language are left out, as is any text over
        // the length limit.
        const std::string* text = Text::Contains(id, idPrefix) ? TextInLanguage(texts) : nullptr;
        if (text && Text::Length(*text) <= characterMaxLength)
            matches.push_back(*text);
    }
    return matches;
}

} // namespace Tavro
