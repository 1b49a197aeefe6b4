#include "platform/social/screens/LocalizedText.h"

#include "engine/ports/SystemInfo.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "platform/social/core/ServiceLocator.h"
#include "platform/social/onboarding/LocalizationManager.h"
#include "ui/kit/UITextView.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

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
    m_localizationManager = serviceLocator.TryGet<Internal::ILocalizationManager>();
    m_formatArgs = std::move(formatArgs);
    Localize();
}

void LocalizedText::InitializeWithKey(const ServiceLocator& serviceLocator, const std::string& key,
                                      std::vector<Text::FormatArgument> formatArgs)
{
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
    std::string text = m_key;
    if (m_localizationManager && m_localizationManager->HasKey(m_key)) {
        text = m_formatArgs.empty() ? m_localizationManager->Localize(m_key)
                                    : m_localizationManager->LocalizeFormat(m_key, m_formatArgs);
        if (m_toUpper) {
            const SystemInfo& system = SystemInfo::Current();
            const icu::UnicodeString upper = icu::UnicodeString::fromUTF8(text).toUpper(
                icu::Locale(system.language.c_str(), system.country.c_str()));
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
    for (int32_t i = 0; i < unicode.length(); ++i) {
        const char16_t c = unicode[i];
        if ((c >= 0x0590 && c <= 0x06FF) || (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF))
            return true;
    }
    return false;
}

} // namespace Veltrix::Platform::CrossGameSocial
