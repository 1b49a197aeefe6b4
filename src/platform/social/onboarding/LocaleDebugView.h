#pragma once

#include "engine/scene/Component.h"

namespace Nerin {
class UITextView;
}

namespace Veltrix::Platform::CrossGameSocial::Internal {

class LocalizationManager;

/// Shows what the module's locale sees of the device: its cultures, language, time zone and country.
class LocaleDebugView final : public Component {
public:
    static void Describe(TypeBuilder<LocaleDebugView>& type);

    /// The English name of a culture such as "pt-BR": "Portuguese (Brazil)".
    static std::string EnglishName(const std::string& culture);

private:
    void OnStart() override;

    Ref<Nerin::UITextView> m_currentCulture;
    Ref<Nerin::UITextView> m_currentUiCulture;
    Ref<Nerin::UITextView> m_currentThreadCulture;
    Ref<Nerin::UITextView> m_currentThreadUiCulture;
    Ref<Nerin::UITextView> m_installedCulture;
    Ref<Nerin::UITextView> m_languageText;
    Ref<Nerin::UITextView> m_localeCultureInfo;
    Ref<Nerin::UITextView> m_timeZone;
    Ref<Nerin::UITextView> m_countryCode;
    Ref<LocalizationManager> m_localizationManager;
};

} // namespace Veltrix::Platform::CrossGameSocial::Internal
