#pragma once

#include "protocol/Protos.h"
#include "protocol/emote/Emote.h"
#include "ui/kit/UIView.h"

namespace Nerin {
class UIButton;
}

namespace Tavro {

class EmoteListView;
class ICombatManager;

/// The emote picker of a fight: its button shows or hides the list, and an emote tapped in the list is sent.
class CombatEmoteViewController final : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<CombatEmoteViewController>& type);

    void OnShowEmoteListTapped();
    void OnEmoteTapped(Protos::Emote::EmoteType emote);

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    Ref<EmoteListView> m_emoteListView;
    Ref<Nerin::UIButton> m_emoteButton;
    Ref<ICombatManager> m_combatManager;
};

} // namespace Tavro
