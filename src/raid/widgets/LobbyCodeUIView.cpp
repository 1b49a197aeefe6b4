/*
 * Fills a row of cells from a lobby ID, one value to a cell, and sends a tapped cell's value out
 * through its own event.
 */
#include "raid/widgets/LobbyCodeUIView.h"

#include "engine/reflect/TypeBuilder.h"
#include "raid/api/matchmaking/ILobby.h"
#include "ui/kit/UIButton.h"
#include "ui/views/UILocalizedTextView.h"

namespace Tavro {

// Values count from zero and text keys from one: 0 gives ID_NUMBER_1 and 9 gives ID_NUMBER_10.
std::string CodeValueTextID(int32_t codeValue)
{
    return "ID_NUMBER_" + std::to_string(codeValue + 1);
}

void PrivateLobbyCodeCell::Describe(TypeBuilder<PrivateLobbyCodeCell>& type)
{
    type.Field<&PrivateLobbyCodeCell::m_button>(Optional).Field<&PrivateLobbyCodeCell::m_cellText>();
}

void PrivateLobbyCodeCell::OnAwake()
{
    if (m_button)
        m_button->OnTap() += {this, &PrivateLobbyCodeCell::OnButtonTapped};
}

void PrivateLobbyCodeCell::OnDestroy()
{
    // Takes away the same object and method pair that OnAwake added.
    if (m_button)
        m_button->OnTap() -= {this, &PrivateLobbyCodeCell::OnButtonTapped};
}

void PrivateLobbyCodeCell::Configure(int32_t codeValue)
{
    m_value = codeValue;
    m_cellText->SetText(CodeValueTextID(codeValue));
}

void LobbyCodeUIView::Describe(TypeBuilder<LobbyCodeUIView>& type)
{
    type.Field<&LobbyCodeUIView::m_codeCells>();
}

void LobbyCodeUIView::Configure(const LobbyID& lobbyID)
{
    // Stops at the shorter of code and row, so values beyond the last cell are not shown.
    for (size_t index = 0; index < lobbyID.Values.size() && index < m_codeCells.size(); ++index) {
        if (m_codeCells[index])
            m_codeCells[index]->Configure(lobbyID.Values[index]);
    }
}

} // namespace Tavro
