/*
 * Declares a chooser of two robots together with the entry, cell and list types that it is built
 * from. The view hands its entries to two scroll views, whose cells show a caption for each. It
 * keeps the entries in m_characters and the choices as indices into that vector, so selected
 * robots are looked up on request and not stored a second time.
 */
#pragma once

#include "debug/api/combat/IDebugCharacterSelectView.h"
#include "protocol/Protos.h"
#include "protocol/common/Character.h"
#include "ui/api/lists/StandardScrollViewContext.h"
#include "ui/kit/UIView.h"
#include "ui/lists/AnimatedDriftelCell.h"
#include "ui/lists/UIScrollView.h"

namespace Nerin {
class UITextView;
}

namespace Tavro {

class IContactGameMasterTemplates;
class UIButton;

struct DebugCombatCharacterViewModel {
    Protos::Common::Character Character{};
    std::string DisplayName; ///< Empty when the contacts do not name the robot.
};

/// One robot of a chooser's list: its name, or its enumeration name when it has none.
class DebugCombatCharacterCell final
    : public AnimatedDriftelCell<DebugCombatCharacterViewModel, StandardScrollViewContext> {
public:
    static void Describe(TypeBuilder<DebugCombatCharacterCell>& type);

    void UpdateContent(const DebugCombatCharacterViewModel& item) override;
    // Depends on the item alone, so a caption can be worked out without a cell or its text view.
    static std::string Caption(const DebugCombatCharacterViewModel& item);

private:
    Ref<Nerin::UITextView> m_nameText;
};

// Fixes the item type of the scroll view, which gives the chooser a plain class to describe and to
// use for its fields.
class DebugCombatCharacterScrollView final : public UIScrollView<DebugCombatCharacterViewModel> {
public:
    static void Describe(TypeBuilder<DebugCombatCharacterScrollView>& type) { type.NoMembers(); }
};

/// Chooses a player robot and an opponent from every robot there is, for the developers' fights and spawns.
class DebugCharacterSelectView final : public Nerin::UIView, public IDebugCharacterSelectView {
public:
    using Character = IDebugCharacterSelectView::Character;

    static void Describe(TypeBuilder<DebugCharacterSelectView>& type);

    // IndexOf looks up both defaults when the view starts, so they need no fixed place in the
    // list.
    static constexpr Character DEFAULT_PLAYER = Character::CHARACTER_BRENNIC;
    static constexpr Character DEFAULT_NPC = Character::CHARACTER_NOCTURI_SCOUT;

    void ShowPlayerSelect(bool isShown) override;
    void ShowNPCSelect(bool isShown) override;
    void Show() override { GetSceneObject().SetActive(true); }
    // Raises no selection event, so leaving by the close button reports nothing; the chosen
    // indices stay for the next Show.
    void Hide() { GetSceneObject().SetActive(false); }
    void Confirm();

    const std::vector<DebugCombatCharacterViewModel>& Characters() const { return m_characters; }
    // Gives a default Character, not DEFAULT_PLAYER, until OnStart has filled m_characters.
    Character SelectedPlayer() const { return At(m_curPlayerIndex); }
    Character SelectedNPC() const { return At(m_curNPCIndex); }

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnPlayerSelectionChanged(int index);
    void OnNPCSelectionChanged(int index);
    int IndexOf(Character character) const;
    Character At(int index) const;

    Ref<UIButton> m_confirmButton;
    // Optional in Describe, hence the checks before it is used.
    Ref<UIButton> m_closeButton;
    Ref<DebugCombatCharacterScrollView> m_playerList;
    Ref<DebugCombatCharacterScrollView> m_npcList;
    Ref<IContactGameMasterTemplates> m_contactTemplates;
    std::vector<DebugCombatCharacterViewModel> m_characters;
    // Index into m_characters, replaced by a selection only when that lies within the vector.
    int m_curPlayerIndex = 0;
    int m_curNPCIndex = 0;
};

} // namespace Tavro
