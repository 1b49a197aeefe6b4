/*
 * Turns a help topic into the config of an icon modal, which the caller then presents. The string
 * ids are put together from the registered prefix and postfixes around the topic's number.
 */
#include "ui/modals/ModalInfoContentGenerator.h"

#include "core/localization/StringExtensions.h"
#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void ModalInfoContentGenerator::Describe(TypeBuilder<ModalInfoContentGenerator>& type)
{
    using Self = ModalInfoContentGenerator;
    type.Field<&Self::m_confirmButtonTextID>()
        .Field<&Self::m_infoModalStringPrifix>()
        .Field<&Self::m_modalTutorialDescriptionPostfix>()
        .Field<&Self::m_modalTutorialNamePostfix>();
}

ModalIconConfig ModalInfoContentGenerator::GenerateModalForInfo(InfoModalType infoModalType,
                                                                const std::string& addendum,
                                                                const std::string& buttonText,
                                                                Callback<> additionalCallback,
                                                                UIIconType iconType) const
{
    // The enum's numeric value is part of the id, so renumbering InfoModalType changes which
    // strings are found. With the default fields, value 3 gives ID_HELP_3_DESC and ID_HELP_3_NAME.
    const std::string topic = m_infoModalStringPrifix + std::to_string(static_cast<int>(infoModalType));
    // The addendum joins after the lookup, so it is not part of the id and must come ready to
    // show.
    return {.ButtonText = GetButtonText(buttonText),
            .Description = Localized(topic + m_modalTutorialDescriptionPostfix) + addendum,
            .IconType = iconType,
            .OnButtonClicked = std::move(additionalCallback),
            .Title = Localized(topic + m_modalTutorialNamePostfix)};
}

std::string ModalInfoContentGenerator::GetButtonText(const std::string& buttonText) const
{
    // Only the fallback is looked up; a caller's text is returned unchanged.
    return buttonText.empty() ? Localized(m_confirmButtonTextID) : buttonText;
}

} // namespace Tavro
