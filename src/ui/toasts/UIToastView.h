#pragma once

#include "foundation/tarrow/easing/Ease.h"
#include "ui/controls/UIButton.h"

namespace Tavro {

/// One toast. It slides in from the right, stays a while, and slides out; a tap sends it away at once.
class UIToastView final : public UIButton {
public:
    static void Describe(TypeBuilder<UIToastView>& type);

    /// Starts its life, from where the layout has put it.
    void Preheat();

private:
    void OnAwake() override;
    void OnDidTap();

    Routine RelayoutSoon();
    Routine LerpToast(bool toLeft);
    Routine Burn();

    Tarrow::Ease m_ease;
    float m_burnDelay = 5; ///< Seconds from Preheat to its removal.
    float m_lerpTime = 0.215f;
    float m_currentTime = 0;
    Vector2 m_startPosition;
    Vector2 m_finalPosition;
    RoutineHandle m_lerpCoroutine;
    RoutineHandle m_burnCoroutine;
    bool m_isForcedToBurn = false;
};

} // namespace Tavro
