#pragma once

#include "engine/scene/Component.h"

namespace Tavro {

class ChoiceInterfaceView;
class CombatCardView;

/// Holds the hand's chooser together with the card in hand and the next one, so that a layout can place them as one.
class CombatCardInterfaceView final : public Component {
public:
    static void Describe(TypeBuilder<CombatCardInterfaceView>& type);

    const Ref<ChoiceInterfaceView>& ChoiceView() const { return m_choiceView; }
    const Ref<CombatCardView>& CurrentCardView() const { return m_currentCardView; }
    const Ref<CombatCardView>& NextCardView() const { return m_nextCardView; }

private:
    Ref<ChoiceInterfaceView> m_choiceView;
    Ref<CombatCardView> m_currentCardView;
    Ref<CombatCardView> m_nextCardView;
};

} // namespace Tavro
