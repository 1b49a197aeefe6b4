/*
 * Fills labels from the localization table and prepares right-to-left text for display. The
 * Initialize variants and SetKey store their input and end in Localize, which rebuilds the whole
 * text from the stored key, arguments and manager. The RtlExt functions stand apart from the
 * label: IsRtl tells whether a text needs treatment, and RtlFix shapes and reorders it line by
 * line through ShapeLine.
 */
#include "platform/social/screens/LocalizedText.h"

#include "engine/ports/SystemInfo.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "platform/social/core/ServiceLocator.h"
#include "platform/social/onboarding/LocalizationManager.h"
#include "ui/kit/UITextView.h"

#include <unicode/locid.h>
#include <unicode/ubidi.h>
#include <unicode/unistr.h>
#include <unicode/ushape.h>

#include <memory>

namespace Veltrix::Platform::CrossGameSocial {

void LocalizedText::Describe(TypeBuilder<LocalizedText>& type)
{
    type.Field<&LocalizedText::m_textObject>().Field<&LocalizedText::m_toUpper>().Field<&LocalizedText::m_key>();
}

void LocalizedText::OnAwake()
{
    if (!m_textObject)
        m_textObject = GetComponent<Nerin::UITextView>();
}

void LocalizedText::Initialize(const ServiceLocator& serviceLocator, std::vector<Text::FormatArgument> formatArgs)
{
    // The manager and the arguments are kept because a later SetKey localizes again with both.
    m_localizationManager = serviceLocator.TryGet<Internal::ILocalizationManager>();
    m_formatArgs = std::move(formatArgs);
    Localize();
}

void LocalizedText::InitializeWithKey(const ServiceLocator& serviceLocator, const std::string& key,
                                      std::vector<Text::FormatArgument> formatArgs)
{
    // The key must be in place before Initialize, which localizes at once.
    if (!key.empty())
        m_key = key;
    Initialize(serviceLocator, std::move(formatArgs));
}

void LocalizedText::SetKey(std::string key)
{
    m_key = std::move(key);
    Localize();
}

void LocalizedText::Localize()
{
    // The raw key is the fallback, and it is shown as it stands: the upper-casing below applies to
    // table text only.
    std::string text = m_key;
    if (m_localizationManager && m_localizationManager->HasKey(m_key)) {
        text = m_formatArgs.empty() ? m_localizationManager->Localize(m_key)
                                    : m_localizationManager->LocalizeFormat(m_key, m_formatArgs);
        if (m_toUpper) {
            const SystemInfo& system = SystemInfo::Current();
            // Case rules depend on the language: under a Turkish locale "i" becomes a dotted
            // capital, not "I".
            const icu::UnicodeString upper = icu::UnicodeString::fromUTF8(text).toUpper(
                icu::Locale(system.language.c_str(), system.country.c_str()));
            // toUTF8String appends, so the old text has to go first.
            text.clear();
            upper.toUTF8String(text);
        }
    }
    if (m_textObject)
        m_textObject->SetText(std::move(text));
}

bool RtlExt::IsRtl(std::string_view text)
{
    const icu::UnicodeString unicode =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), int32_t(text.size())));
    // Walking UTF-16 units is enough: the ranges lie outside the surrogates, so half of an emoji
    // cannot match.
    for (int32_t i = 0; i < unicode.length(); ++i) {
        const char16_t c = unicode[i];
        if ((c >= 0x0590 && c <= 0x06FF) || (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF))
            return true;
    }
    return false;
}

namespace {

/// Letters in their contextual forms, then the line in display order; a line the shaper refuses stays as it was.
icu::UnicodeString ShapeLine(const icu::UnicodeString& line)
{
    if (line.isEmpty())
        return line;
    UErrorCode status = U_ZERO_ERROR;
    // This first call only measures. With no destination it reports an overflow along with the
    // needed length, so that one error counts as success here.
    const int32_t length = u_shapeArabic(line.getBuffer(), line.length(), nullptr, 0,
                                         U_SHAPE_LETTERS_SHAPE | U_SHAPE_LENGTH_GROW_SHRINK, &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status))
        return line;
    icu::UnicodeString shaped;
    // ICU functions return at once when handed a failing status, so the overflow must be cleared
    // before the real call.
    status = U_ZERO_ERROR;
    const int32_t written = u_shapeArabic(line.getBuffer(), line.length(), shaped.getBuffer(length), length,
                                          U_SHAPE_LETTERS_SHAPE | U_SHAPE_LENGTH_GROW_SHRINK, &status);
    // getBuffer with a capacity locks the string until releaseBuffer sets its length.
    shaped.releaseBuffer(U_SUCCESS(status) ? written : 0);
    if (U_FAILURE(status))
        return line;

    const std::unique_ptr<UBiDi, decltype(&ubidi_close)> bidi(ubidi_open(), &ubidi_close);
    // The bidi object keeps a pointer to this buffer and no copy, so shaped must stay unchanged
    // until the reordered text is written. UBIDI_RTL fixes the base direction, even for a line
    // that begins with Latin letters.
    ubidi_setPara(bidi.get(), shaped.getBuffer(), shaped.length(), UBIDI_RTL, nullptr, &status);
    icu::UnicodeString ordered;
    const int32_t capacity = shaped.length() + 1;
    const int32_t orderedLength = ubidi_writeReordered(bidi.get(), ordered.getBuffer(capacity), capacity,
                                                       UBIDI_DO_MIRRORING | UBIDI_REMOVE_BIDI_CONTROLS, &status);
    ordered.releaseBuffer(U_SUCCESS(status) ? orderedLength : 0);
    // If only the reordering fails, the shaped letters are still returned, in logical order.
    return U_SUCCESS(status) ? ordered : shaped;
}

} // namespace

// Run this once per text: a second pass would reorder lines that are already in display order.
std::string& RtlExt::RtlFix(std::string& text)
{
    icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), int32_t(text.size())));
    // The Farsi yeh becomes the Arabic one before shaping, so the replacements after the loop have
    // a single set of forms to deal with.
    unicode.findAndReplace(icu::UnicodeString(char16_t(0x06CC)), icu::UnicodeString(char16_t(0x064A)));

    icu::UnicodeString shaped;
    // Lines are handled one at a time because reordering the whole text would put the last line
    // first. The bound includes the length itself, so "ab\n" gets a second, empty pass at start 3,
    // which ends the loop.
    for (int32_t start = 0; start <= unicode.length();) {
        int32_t end = unicode.indexOf(char16_t(u'\n'), start);
        if (end < 0)
            end = unicode.length();
        // A carriage return ends its line where it stood; the reordering would move it to the front.
        const int32_t bodyEnd = end > start && unicode[end - 1] == u'\r' ? end - 1 : end;
        shaped += ShapeLine(icu::UnicodeString(unicode, start, bodyEnd - start));
        shaped += icu::UnicodeString(unicode, bodyEnd, end - bodyEnd);
        if (end == unicode.length())
            break;
        shaped += char16_t(u'\n');
        start = end + 1;
    }

    // A yeh that joins nothing is written in its isolated form by the shaper; it becomes an alef maksura too.
    shaped.findAndReplace(icu::UnicodeString(char16_t(0xFEF1)), icu::UnicodeString(char16_t(0x0649)));
    shaped.findAndReplace(icu::UnicodeString(char16_t(0x064A)), icu::UnicodeString(char16_t(0x0649)));
    // A yeh at the end of a word loses its dots, while the initial and medial forms keep theirs. A
    // final 0x06CC thus goes to 0x064A, is shaped to 0xFEF2 and ends as 0xFEF0.
    shaped.findAndReplace(icu::UnicodeString(char16_t(0xFEF2)), icu::UnicodeString(char16_t(0xFEF0)));
    text.clear();
    shaped.toUTF8String(text);
    return text;
}

} // namespace Veltrix::Platform::CrossGameSocial
