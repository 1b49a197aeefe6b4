/*
 * Two components that fill their label in OnStart from an injected build record; a later change to
 * the record would not show.
 */
#include "core/options/BuildTexts.h"

#include "core/options/BuildInfo.h"
#include "core/options/BuildNumber.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/text/Label.h"

namespace Tavro {

void BuildNumberText::Describe(TypeBuilder<BuildNumberText>& type)
{
    type.Inject(&BuildNumberText::m_buildNumber)
        .Field<&BuildNumberText::m_Text>()
        .Field<&BuildNumberText::m_hideOnRel>();
}

void BuildNumberText::OnStart()
{
    m_Text->SetText(m_hideOnRel ? "" : m_buildNumber->Value());
}

void BuildInfoText::Describe(TypeBuilder<BuildInfoText>& type)
{
    type.Inject(&BuildInfoText::m_buildInfo).Field<&BuildInfoText::m_Text>();
}

void BuildInfoText::OnStart()
{
    // Handles \n and \r apart, so either may stand alone; real line breaks, such as the one before
    // the asset version, pass unchanged.
    m_Text->SetText(Text::Replace(Text::Replace(m_buildInfo->InfoText(), "\\n", "\n"), "\\r", "\r"));
}

} // namespace Tavro
