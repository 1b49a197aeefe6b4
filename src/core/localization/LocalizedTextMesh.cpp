/*
 * Keeps a string id with its variables and writes their translation into a label. Waking, a new id
 * and either signal lead to RefreshString, which works from that stored state, so a change of
 * language needs no caller to pass the text again.
 */
#include "core/localization/LocalizedTextMesh.h"

#include "core/localization/StringExtensions.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/Label.h"
#include "signals/LocalizationSignals.h"

namespace Tavro {

void LocalizedTextMesh::Describe(TypeBuilder<LocalizedTextMesh>& type)
{
    type.Field<&LocalizedTextMesh::m_localizedStringID>()
        .Field<&LocalizedTextMesh::m_textMeshToLocalize>(Optional)
        .Field<&LocalizedTextMesh::m_variables>();
}

const Ref<Label>& LocalizedTextMesh::TextMesh()
{
    if (!m_textMeshToLocalize)
        m_textMeshToLocalize = GetComponent<Label>();
    return m_textMeshToLocalize;
}

void LocalizedTextMesh::SetText(std::string id)
{
    // Variables from content or an earlier SetFormattedText stay, and are passed along with the
    // new id.
    m_localizedStringID = std::move(id);
    RefreshString();
}

std::string LocalizedTextMesh::SetFormattedText(std::string id, std::vector<std::string> variables)
{
    m_localizedStringID = std::move(id);
    m_variables = std::move(variables);
    return RefreshString();
}

std::string LocalizedTextMesh::RefreshString()
{
    const Ref<Label> label = TextMesh();
    // An empty id clears the label, whereas a translation that comes back empty leaves the old
    // text standing.
    if (m_localizedStringID.empty()) {
        if (label)
            label->SetText("");
        return {};
    }
    if (!label) {
        LogError("Failed to find Text Mesh to localize on {} with string {}!", ObjectName(), m_localizedStringID);
        return {};
    }

    // Turns the spelled-out four characters \r\n into a real line break; a lone \n stays as it is.
    std::string text = Text::Replace(Localized(m_localizedStringID, m_variables), "\\r\\n", "\r\n");
    if (!text.empty())
        label->SetText(text);
    return text;
}

} // namespace Tavro
