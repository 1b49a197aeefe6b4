/*
 * Connects the emote button and the emote list to the combat manager. Handlers are added on awake
 * and the same pairs are taken off on destroy, so neither view keeps calling a destroyed
 * controller. The button toggles the list; a tapped emote closes it and is sent.
 */
#include "combat/views/CombatEmoteViewController.h"

#include "combat/api/core/ICombatManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/kit/UIButton.h"
#include "widgets/emotes/EmoteListView.h"

namespace Tavro {

using Self = CombatEmoteViewController;

void CombatEmoteViewController::Describe(TypeBuilder<CombatEmoteViewController>& type)
{
    type.Field<&Self::m_emoteListView>()
        .Field<&Self::m_emoteButton>()
        .Inject(&Self::m_combatManager)
        .Method<&Self::OnShowEmoteListTapped>();
}

void CombatEmoteViewController::OnAwake()
{
    m_emoteListView->OnEmoteTapped += {this, &Self::OnEmoteTapped};
    m_emoteButton->OnTap() += {this, &Self::OnShowEmoteListTapped};
}

void CombatEmoteViewController::OnDestroy()
{
    // OnAwake uses both views untested, but during teardown either one may already be gone, so
    // each is tested before its handler is removed.
    if (m_emoteListView)
        m_emoteListView->OnEmoteTapped -= {this, &Self::OnEmoteTapped};
    if (m_emoteButton)
        m_emoteButton->OnTap() -= {this, &Self::OnShowEmoteListTapped};
}

void CombatEmoteViewController::OnShowEmoteListTapped()
{
    if (m_emoteListView->Hidden())
        m_emoteListView->FadeIn();
    else
        m_emoteListView->FadeOut();
}

void CombatEmoteViewController::OnEmoteTapped(Protos::Emote::EmoteType emote)
{
    // Deaf at once, so that a second tap during the fade sends nothing.
    m_emoteListView->GetCanvasGroup().SetInteractable(false);
    m_emoteListView->FadeOut();
    m_combatManager->SendEmote(emote, "", {});
}

} // namespace Tavro
