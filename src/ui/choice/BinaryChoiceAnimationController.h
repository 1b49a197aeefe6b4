/*
 * Holds the animator names as content fields, each of which may be left without a value, and
 * beside them the little state that lasts between frames: whether a drag is on and where the eased
 * position stands. The view's events change the first, and OnUpdate changes the second.
 */
#pragma once

#include "ui/api/util/OptionalValue.h"
#include "ui/choice/ChoiceInterfaceView.h"

namespace Engine {
class Animator;
}

namespace Tavro {

/// Passes what happens on the choice view of its object to the animator there. Only the names that content marks as
/// present are used.
class BinaryChoiceAnimationController final : public Component {
public:
    static void Describe(TypeBuilder<BinaryChoiceAnimationController>& type);

private:
    using Option = ChoiceInterfaceView::Option;
    using PreviewState = ChoiceInterfaceView::PreviewState;

    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    // The previous state is part of the event's signature and isn't used.
    void OnPreviewStateChanged(PreviewState state, PreviewState previous);
    void OnOptionChosen(Option option);
    void OnShown();
    void OnHidden();

    std::array<std::pair<Option, const OptionalString*>, 8> OptionTriggers() const;
    // Sets the trigger, or resets it if isSet is false; a name without a value does nothing.
    void SetTrigger(const OptionalString& name, bool isSet);
    void SetDragPosition(Vector2 position);

    OptionalString m_choiceDragPosXAnimParamName{"ChoiceDragPosX"};
    OptionalString m_choiceDragPosYAnimParamName{"ChoiceDragPosY"};
    OptionalString m_leftOptionAnimTriggerName{"OnLeftOptionChosen"};
    OptionalString m_rightOptionAnimTriggerName{"OnRightOptionChosen"};
    OptionalString m_upOptionAnimTriggerName{"OnUpOptionChosen"};
    OptionalString m_downOptionAnimTriggerName{"OnDownOptionChosen"};
    OptionalString m_disabledLeftOptionAnimTriggerName{"OnDisabledLeftOptionChosen"};
    OptionalString m_disabledRightOptionAnimTriggerName{"OnDisabledRightOptionChosen"};
    OptionalString m_disabledUpOptionAnimTriggerName{"OnDisabledUpOptionChosen"};
    OptionalString m_disabledDownOptionAnimTriggerName{"OnDisabledDownOptionChosen"};
    OptionalString m_showAnimTriggerName{"OnShow"};
    OptionalString m_hideAnimTriggerName{"OnHide"};
    OptionalString m_previewStateAnimParamName{"PreviewState"};
    // Multiplied by the frame time to give the share of the remaining distance covered per frame:
    // 20 * 0.016 = 0.32.
    float m_choicePositionLerpSpeed = 20;

    Ref<ChoiceInterfaceView> m_choiceInterfaceView;
    Ref<Animator> m_animator;
    bool m_isDragging = false;
    // Kept between frames, because each step starts from the last eased position and not from the
    // pointer.
    Vector2 m_currentDragPosition;
};

} // namespace Tavro
