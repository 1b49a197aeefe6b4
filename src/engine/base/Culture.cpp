/*
 * Fills cultures from ICU's locale data and keeps them by name. Get is the way in: on the first
 * request for a name, Load starts from the invariant defaults and lets three readers overwrite
 * numbers, patterns and names. A reader whose ICU objects cannot be made leaves its defaults in
 * place.
 */
#include "engine/base/Culture.h"

#include "engine/base/Text.h"

#include <unicode/dcfmtsym.h>
#include <unicode/dtfmtsym.h>
#include <unicode/dtptngen.h>
#include <unicode/numfmt.h>

#include <map>
#include <memory>
#include <mutex>

namespace Engine {
namespace {

/// Many fonts lack the narrow no-break space, so it becomes the ordinary one.
std::string ToUtf8(icu::UnicodeString text)
{
    std::string result;
    return text.findAndReplace(u"\u202F", u"\u00A0").toUTF8String(result);
}

/// Rewrites an ICU date pattern with our field letters.
std::string Translate(const icu::UnicodeString& pattern)
{
    // A whole run of one of these letters becomes one fixed text, whatever its length: "EEEE, d
    // MMMM y" turns into "dddd, d MMMM yyyy". The era, G, is dropped.
    static const std::map<char, std::string_view> FIELDS = {{'y', "yyyy"}, {'a', "tt"}, {'B', "tt"}, {'E', "dddd"},
                                                            {'c', "dddd"}, {'K', "h"},  {'G', ""}};

    std::string result;
    bool quoted = false;
    char previous = 0;
    for (const char letter : Text::Replace(ToUtf8(pattern), "\u00A0", " ")) {
        // Quoted text is copied as it is, so the letters of a literal word are not taken for
        // fields. The quotes themselves stay in the result.
        quoted ^= letter == '\'';
        const auto field = FIELDS.find(letter);
        // L is ICU's month name for use on its own, for which M serves here. Other letters and the
        // bytes of non-ASCII text pass through.
        if (quoted || field == FIELDS.end())
            result += !quoted && letter == 'L' ? 'M' : letter;
        else if (letter != previous)
            result += field->second;
        previous = letter;
    }
    return result;
}

std::string SeparatorIn(std::string_view pattern, std::string_view fallback)
{
    // Takes the first such character, so "dd.MM.yyyy" gives a dot.
    const size_t place = pattern.find_first_of("/.-:");
    return std::string(place == pattern.npos ? fallback : pattern.substr(place, 1));
}

void ReadNumbers(const icu::Locale& locale, Culture& culture)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols symbols(locale, status);
    const std::unique_ptr<icu::NumberFormat> percent(icu::NumberFormat::createPercentInstance(locale, status));
    // One check is enough for both, as ICU functions do nothing once the status holds a failure.
    if (U_FAILURE(status))
        return;
    culture.decimalSeparator = ToUtf8(symbols.getSymbol(symbols.kDecimalSeparatorSymbol));
    culture.groupSeparator = ToUtf8(symbols.getSymbol(symbols.kGroupingSeparatorSymbol));
    icu::UnicodeString zero;
    // Formatting zero shows what follows the digit: "0 %" yields the space and the sign. A locale
    // that puts the sign first gets a plain "%".
    const std::string text = ToUtf8(percent->format(0.0, zero));
    culture.percentSuffix = text.starts_with('0') ? text.substr(1) : "%";
}

void ReadPatterns(const icu::Locale& locale, Culture& culture)
{
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(locale, status));
    if (U_FAILURE(status))
        return;
    // A skeleton names only the wanted fields; ICU chooses their order and punctuation for the
    // locale. In it, j stands for the locale's preferred hour cycle.
    const auto pattern = [&](const char16_t* skeleton) {
        return Translate(generator->getBestPattern(skeleton, status));
    };
    culture.shortDate = pattern(u"yMd");
    culture.longDate = pattern(u"yMMMMEEEEd");
    culture.shortTime = pattern(u"jm");
    culture.longTime = pattern(u"jms");
    culture.monthAndDay = pattern(u"MMMMd");
    culture.yearAndMonth = pattern(u"yMMMM");
    // Must come after the patterns above, from which both separators are read.
    culture.dateSeparator = SeparatorIn(culture.shortDate, "/");
    culture.timeSeparator = SeparatorIn(culture.longTime, ":");
}

void ReadNames(const icu::Locale& locale, Culture& culture)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::DateFormatSymbols symbols(locale, status);
    if (U_FAILURE(status))
        return;
    int32_t count = 0;
    // Reads as many names as the target array holds and ignores ICU's count.
    const auto copy = [](const icu::UnicodeString* from, auto& to) {
        for (std::string& name : to)
            name = ToUtf8(*from++);
    };
    copy(symbols.getAmPmStrings(count), culture.dayHalves);
    // ICU numbers weekdays from 1 for Sunday and leaves entry 0 unused, while our arrays begin
    // with Sunday at 0.
    copy(symbols.getWeekdays(count) + UCAL_SUNDAY, culture.days);
    copy(symbols.getShortWeekdays(count) + UCAL_SUNDAY, culture.shortDays);
    copy(symbols.getMonths(count), culture.months);
    copy(symbols.getShortMonths(count), culture.shortMonths);
}

/// ICU would answer for an unknown language with the machine's own.
bool IsKnown(const icu::Locale& locale)
{
    int32_t count = 0;
    const icu::Locale* available = icu::Locale::getAvailableLocales(count);
    return std::any_of(available, available + count, [&](const icu::Locale& other) {
        // Only the language is compared, so a known language with an unlisted region still passes.
        return std::string_view(other.getLanguage()) == locale.getLanguage();
    });
}

Culture Load(const std::string& name)
{
    Culture culture;
    // Fixes the Gregorian calendar and Latin digits, which are not every locale's default: Thai
    // would otherwise bring the Buddhist calendar.
    const icu::Locale locale((name + "@calendar=gregorian;numbers=latn").c_str());
    if (IsKnown(locale)) {
        ReadNumbers(locale, culture);
        ReadPatterns(locale, culture);
        ReadNames(locale, culture);
    }
    return culture;
}

} // namespace

const Culture& Culture::Get(std::string_view name)
{
    static const Culture invariant;
    if (name.empty())
        return invariant;

    static std::mutex mutex;
    static std::map<std::string, Culture, std::less<>> loaded;
    // Held while loading too, so that threads asking for the same new name load it once.
    const std::lock_guard lock(mutex);
    auto found = loaded.find(name);
    if (found == loaded.end())
        found = loaded.emplace(name, Load(std::string(name))).first;
    // The reference stays valid after unlocking, since map nodes do not move and no entry is
    // removed. Unknown names are kept as well, with the invariant values.
    return found->second;
}

} // namespace Engine
