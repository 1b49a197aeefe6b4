#pragma once

#include "ui/api/modals/InfoModalType.h"
#include "ui/modals/ModalIconViewController.h"

namespace Tavro {

/// Builds the icon modal of a help topic.
class ModalInfoContentGenerator final : public Component {
public:
    static void Describe(TypeBuilder<ModalInfoContentGenerator>& type);

    /// The addendum follows the description directly.
    ModalIconConfig GenerateModalForInfo(InfoModalType infoModalType, const std::string& addendum,
                                         const std::string& buttonText, Callback<> additionalCallback,
                                         UIIconType iconType) const;
    /// The usual one in place of an empty text.
    std::string GetButtonText(const std::string& buttonText) const;

private:
    std::string m_confirmButtonTextID = "ID_BUTTON_CONFIRM";
    std::string m_infoModalStringPrifix = "ID_HELP_";
    std::string m_modalTutorialDescriptionPostfix = "_DESC";
    std::string m_modalTutorialNamePostfix = "_NAME";
};

} // namespace Tavro
