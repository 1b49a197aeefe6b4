#pragma once

#include "engine/base/Text.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace Nerin {
class UITextView;
}

namespace Veltrix::Platform::CrossGameSocial {

namespace Internal {
class ILocalizationManager;
}
class ServiceLocator;

/// A label that shows the text of a key of the module's table, or the key itself when the table lacks it.
class LocalizedText final : public Component {
public:
    static void Describe(TypeBuilder<LocalizedText>& type);

    /// The locator must hold the module's localization manager.
    void Initialize(const ServiceLocator& serviceLocator, std::vector<Text::FormatArgument> formatArgs = {});
    /// An empty key keeps the one set before.
    void InitializeWithKey(const ServiceLocator& serviceLocator, const std::string& key,
                           std::vector<Text::FormatArgument> formatArgs = {});
    /// Takes the key even when it is empty.
    void SetKey(std::string key);
    const std::string& Key() const { return m_key; }
    const Ref<Nerin::UITextView>& GetText() const { return m_textObject; }

private:
    void OnAwake() override;
    void Localize();

    Ref<Nerin::UITextView> m_textObject;
    bool m_toUpper = false;
    std::string m_key;
    Ref<Internal::ILocalizationManager> m_localizationManager;
    std::vector<Text::FormatArgument> m_formatArgs;
};

namespace RtlExt {
/// Whether any character is Hebrew, Arabic or an Arabic presentation form.
bool IsRtl(std::string_view text);
/// Shapes a right-to-left text in place for a label that sets characters one by one: Arabic letters take their
/// contextual forms and each line is put in display order, so the start of a sentence stands at the line's end.
/// Only for texts that IsRtl.
std::string& RtlFix(std::string& text);
} // namespace RtlExt

} // namespace Veltrix::Platform::CrossGameSocial
