/*
 * Lists the player's robots as tappable cells and reports the one picked. Prepare stores the
 * filter, the callbacks and the text key for an empty list. ConfigureViews then rebuilds the cells
 * from the loadout manager, and a tap goes through SelectCharacter to the caller's callback before
 * the screen closes.
 */
#include "characters/screens/CharacterSelectViewController.h"

#include "characters/api/loadout/ICharacterLoadoutManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "robots/loadout/CharacterLoadout.h"
#include "robots/loadout/LoadoutResults.h"
#include "ui/views/UILocalizedTextView.h"

namespace Tavro {

void CharacterSelectViewController::Describe(TypeBuilder<CharacterSelectViewController>& type)
{
    using Self = CharacterSelectViewController;
    type.Field<&Self::m_listRootRectTransform>()
        .Field<&Self::m_emptyListText>()
        .Inject(&Self::m_characterViewFactory)
        .Inject(&Self::m_loadoutManager);
}

void CharacterSelectViewController::Prepare(CharacterFilter shouldShowCharacterCallback,
                                            Callback<void(Protos::Common::Character)> characterSelectedCallback,
                                            Callback<> cancelledCallback, std::string emptyListStringTemplateID)
{
    m_shouldShowCharacterCallback = std::move(shouldShowCharacterCallback);
    m_characterSelectedCallback = std::move(characterSelectedCallback);
    m_cancelledCallback = std::move(cancelledCallback);
    m_emptyListStringTemplateID = std::move(emptyListStringTemplateID);
    // Touches the text view directly, so that field must already be bound when Prepare is called.
    m_emptyListText->SetText(m_emptyListStringTemplateID);
}

void CharacterSelectViewController::ConfigureViews()
{
    // Clearing first lets ConfigureViews run again without doubling the list.
    RemoveCells();
    for (const ICharacterLoadoutManager::LoadoutPtr& loadout : m_loadoutManager->Loadouts()) {
        // The null check comes first because the filter receives the dereferenced loadout. Without
        // a filter, each non-null loadout is let through.
        if (!loadout || (m_shouldShowCharacterCallback && !m_shouldShowCharacterCallback(*loadout)))
            continue;
        const Ref<CharacterGridView> cell = m_characterViewFactory->Create(m_listRootRectTransform);
        // The factory returns null when it has no cell template; such a robot is skipped.
        if (!cell)
            continue;
        cell->ConfigureView(*loadout);
        const auto character = loadout->Character();
        // The lambda captures the character by value, since the loop's loadout reference is not
        // valid by the time of a tap.
        cell->OnTap() += {this, [this, character] { SelectCharacter(character); }};
        m_cells.push_back(cell);
    }
    // Counts the cells made, not the robots owned: if the filter rejects all of them, the text
    // shows too.
    m_emptyListText->GetSceneObject().SetActive(m_cells.empty() && !m_emptyListStringTemplateID.empty());
    Relayout();
}

void CharacterSelectViewController::RemoveCells()
{
    // Every cell under the list goes, also those that the picker did not make.
    for (const Ref<CharacterGridView>& cell : m_listRootRectTransform->GetComponentsInChildren<CharacterGridView>(true))
        Destroy(&cell->GetSceneObject());
    // Drops the handles to the destroyed cells, so that Cells() and the empty check above see just
    // the new ones.
    m_cells.clear();
}

void CharacterSelectViewController::SelectCharacter(Protos::Common::Character character)
{
    if (m_characterSelectedCallback)
        m_characterSelectedCallback(character);
    Dismiss();
}

void CharacterSelectViewController::Dismiss()
{
    if (m_cancelledCallback)
        m_cancelledCallback();
    UIViewController::Dismiss();
}

} // namespace Tavro
