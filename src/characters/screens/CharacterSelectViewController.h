#pragma once

#include "characters/api/screens/IBotScreens.h"
#include "characters/screens/CharacterGridView.h"
#include "protocol/Protos.h"
#include "ui/screens/UIViewController.h"

namespace Tavro {

class ICharacterLoadout;
class ICharacterLoadoutManager;
class UILocalizedTextView;

/// A modal list of the player's robots, through the presenter's filter; it reports the one chosen.
class CharacterSelectViewController final : public UIViewController, public ICharacterSelectScreen {
public:
    static void Describe(TypeBuilder<CharacterSelectViewController>& type);

    /// An empty key shows no text for an empty list.
    void Prepare(CharacterFilter shouldShowCharacterCallback,
                 Callback<void(Protos::Common::Character)> characterSelectedCallback, Callback<> cancelledCallback,
                 std::string emptyListStringTemplateID) override;
    /// Closed without a choice: runs the cancel callback, when one was given.
    void Dismiss() override;
    using UIViewController::Dismiss;

    const std::vector<Ref<CharacterGridView>>& Cells() const { return m_cells; }

private:
    void ConfigureViews() override;
    void RemoveCells();
    void SelectCharacter(Protos::Common::Character character);

    Ref<CharacterGridView::Factory> m_characterViewFactory;
    Ref<ICharacterLoadoutManager> m_loadoutManager;
    Ref<Transform> m_listRootRectTransform;
    Ref<UILocalizedTextView> m_emptyListText;
    std::vector<Ref<CharacterGridView>> m_cells;
    CharacterFilter m_shouldShowCharacterCallback;
    Callback<void(Protos::Common::Character)> m_characterSelectedCallback;
    Callback<> m_cancelledCallback;
    std::string m_emptyListStringTemplateID;
};

} // namespace Tavro
