#pragma once

#include "combat/api/core/CombatCardData.h"
#include "debug/combat/DebugCombatManager.h"
#include "ui/api/lists/StandardScrollViewContext.h"
#include "ui/lists/AnimatedDriftelCell.h"
#include "ui/lists/UIScrollView.h"
#include "ui/screens/UIViewController.h"

#include <optional>

namespace Nerin {
class UITextView;
}

namespace Tavro {

class ICombatActionManager;
class DebugCharacterSelectView;
class ICombatGameMasterTemplates;
class IGameStateManager;
class UIButton;
class UIToggle;

struct DebugCombatCardViewModel {
    Protos::CombatV2::CombatCardV2 Card{};
    std::optional<CombatCardData> CardData; ///< None for a card that the templates lack.
};

/// One card of the tool's list: its name, or its enumeration name when the templates lack it.
class DebugCombatCardCell final : public AnimatedDriftelCell<DebugCombatCardViewModel, StandardScrollViewContext> {
public:
    static void Describe(TypeBuilder<DebugCombatCardCell>& type);

    void UpdateContent(const DebugCombatCardViewModel& item) override;
    static std::string Caption(const DebugCombatCardViewModel& item);

private:
    Ref<Nerin::UITextView> m_nameText;
};

class DebugCombatCardScrollView final : public UIScrollView<DebugCombatCardViewModel> {
public:
    static void Describe(TypeBuilder<DebugCombatCardScrollView>& type) { type.NoMembers(); }
};

/// The combat animation tool: two robots are chosen and spawned, then either side plays any card, or any of the
/// test animations, which are listed first as cards of their own.
class DebugCombatAnimationViewController final : public UIViewController {
public:
    enum class State : int32_t { None = 0, PickingCharacters = 1, PickingMove = 2 };

    static void Describe(TypeBuilder<DebugCombatAnimationViewController>& type);

    /// The largest card id; test animations take the ids below it that no card uses.
    static constexpr int32_t FIRST_TEST_CARD_ID = 2147483647;

    /// The card of a test animation, as its template would be.
    static CombatCardData DummyCardData(Protos::CombatV2::CombatCardV2 card,
                                        const DebugCombatAnimationTestMetdata& metadata);

    State CurrentState() const { return m_curState; }
    const std::vector<DebugCombatCardViewModel>& CardViewModels() const { return m_cardViewModels; }
    int CurrentCardIndex() const { return m_curCardIndex; }

    void SetState(State state);
    void Trigger();
    void Clear();
    void Exit();

private:
    void ViewDidLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override;
    void OnUpdate() override;
    void OnCharactersSelected(Protos::Common::Character player, Protos::Common::Character npc);
    void OnCardSelectionChanged(int index);

    Ref<DebugCombatCardScrollView> m_cardList;
    Ref<UIButton> m_triggerButton;
    Ref<UIButton> m_clearButton;
    Ref<UIButton> m_exitButton;
    Ref<UIToggle> m_playerToggle; ///< On: the player plays the card; off: the opponent.
    Ref<SceneObject> m_pickMoveView;
    Ref<DebugCharacterSelectView> m_characterSelectView;
    std::vector<DebugCombatAnimationTestMetdata> m_combatAnimations;

    Ref<ICombatGameMasterTemplates> m_combatTemplates;
    Ref<IGameStateManager> m_gameStateManager;
    Ref<ICombatActionManager> m_combatActionManager;
    Ref<DebugCombatManager> m_debugCombatManager;

    std::vector<DebugCombatCardViewModel> m_cardViewModels;
    int m_curCardIndex = 0;
    State m_curState = State::None;
};

} // namespace Tavro
