/*
 * Feeds an animator from the choice view on the same object. View events set and reset triggers or
 * pass on the preview state, while OnUpdate eases the drag position towards its target and writes
 * it as two floats. Both components are looked up in OnAwake, which has to come before the
 * subscriptions in OnEnable. OnDisable takes those back, so enabling again doesn't handle an event
 * twice.
 */
#include "ui/choice/BinaryChoiceAnimationController.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"

namespace Tavro {

namespace {

/// The nearer the drag is to an edge, the less it strays along that edge.
Vector2 DampMinorAxis(Vector2 position)
{
    // The larger axis is kept and the other is scaled by what the larger leaves up to 1: (0.8,
    // 0.5) becomes (0.8, 0.1), and (1, 0.5) becomes (1, 0). On a tie x is kept.
    const float x = std::abs(position.x);
    const float y = std::abs(position.y);
    return Scale(position, x >= y ? Vector2{1, 1 - x} : Vector2{1 - y, 1});
}

} // namespace

void BinaryChoiceAnimationController::Describe(TypeBuilder<BinaryChoiceAnimationController>& type)
{
    using Self = BinaryChoiceAnimationController;
    type.Field<&Self::m_choiceDragPosXAnimParamName>()
        .Field<&Self::m_choiceDragPosYAnimParamName>()
        .Field<&Self::m_leftOptionAnimTriggerName>()
        .Field<&Self::m_rightOptionAnimTriggerName>()
        .Field<&Self::m_upOptionAnimTriggerName>()
        .Field<&Self::m_downOptionAnimTriggerName>()
        .Field<&Self::m_disabledLeftOptionAnimTriggerName>()
        .Field<&Self::m_disabledRightOptionAnimTriggerName>()
        .Field<&Self::m_disabledUpOptionAnimTriggerName>()
        .Field<&Self::m_disabledDownOptionAnimTriggerName>()
        .Field<&Self::m_showAnimTriggerName>()
        .Field<&Self::m_hideAnimTriggerName>()
        .Field<&Self::m_previewStateAnimParamName>()
        .Field<&Self::m_choicePositionLerpSpeed>();
}

void BinaryChoiceAnimationController::OnAwake()
{
    m_choiceInterfaceView = GetComponent<ChoiceInterfaceView>();
    m_animator = GetComponent<Animator>();
}

void BinaryChoiceAnimationController::OnEnable()
{
    using Self = BinaryChoiceAnimationController;
    ChoiceInterfaceView& view = *m_choiceInterfaceView;
    view.OnPreviewStateChanged += {this, &Self::OnPreviewStateChanged};
    view.OnOptionChosen += {this, &Self::OnOptionChosen};
    view.OnDragStarted += {this, [this] { m_isDragging = true; }};
    view.OnDragEnded += {this, [this] { m_isDragging = false; }};
    view.OnShown += {this, &Self::OnShown};
    view.OnHidden += {this, &Self::OnHidden};
}

// Removal goes by owner, which also catches the two lambdas that couldn't be named here. The first
// two events carry arguments and so don't fit into the Event<> loop.
void BinaryChoiceAnimationController::OnDisable()
{
    if (!m_choiceInterfaceView)
        return;
    ChoiceInterfaceView& view = *m_choiceInterfaceView;
    view.OnPreviewStateChanged.RemoveAllOf(*this);
    view.OnOptionChosen.RemoveAllOf(*this);
    for (Event<>* event : {&view.OnDragStarted, &view.OnDragEnded, &view.OnShown, &view.OnHidden})
        event->RemoveAllOf(*this);
}

// Without a drag the target is the centre, so the position glides back after release. At 60 frames
// a second and a speed of 20, each frame covers about a third of the remaining distance.
void BinaryChoiceAnimationController::OnUpdate()
{
    const Vector2 target = m_isDragging ? DampMinorAxis(m_choiceInterfaceView->NormalizedDragPosition) : Vector2();
    m_currentDragPosition = Lerp(m_currentDragPosition, target, Time::DeltaTime() * m_choicePositionLerpSpeed);
    SetDragPosition(m_currentDragPosition);
}

void BinaryChoiceAnimationController::OnPreviewStateChanged(PreviewState state, PreviewState)
{
    // The animator gets the enumerator's number, so reordering PreviewState changes what its
    // transitions see.
    if (m_previewStateAnimParamName.HasValue())
        m_animator->SetInteger(*m_previewStateAnimParamName, static_cast<int>(state));
}

// Compares the whole value, so Left with Disabled fires the disabled trigger and not the plain
// Left one as well.
void BinaryChoiceAnimationController::OnOptionChosen(Option option)
{
    for (const auto& [candidate, trigger] : OptionTriggers()) {
        if (candidate == option)
            SetTrigger(*trigger, true);
    }
}

// Resets the hide and option triggers, so that one still pending from an earlier showing can't
// fire in this one.
void BinaryChoiceAnimationController::OnShown()
{
    SetDragPosition({});
    SetTrigger(m_showAnimTriggerName, true);
    SetTrigger(m_hideAnimTriggerName, false);
    for (const auto& [option, trigger] : OptionTriggers())
        SetTrigger(*trigger, false);
}

void BinaryChoiceAnimationController::OnHidden()
{
    SetTrigger(m_hideAnimTriggerName, true);
    SetTrigger(m_showAnimTriggerName, false);
}

// The pointers refer to members of this object and are valid only as long as it lives.
auto BinaryChoiceAnimationController::OptionTriggers() const -> std::array<std::pair<Option, const OptionalString*>, 8>
{
    using enum Option;
    return {{
        {Right, &m_rightOptionAnimTriggerName},
        {Left, &m_leftOptionAnimTriggerName},
        {Up, &m_upOptionAnimTriggerName},
        {Down, &m_downOptionAnimTriggerName},
        {Right | Disabled, &m_disabledRightOptionAnimTriggerName},
        {Left | Disabled, &m_disabledLeftOptionAnimTriggerName},
        {Up | Disabled, &m_disabledUpOptionAnimTriggerName},
        {Down | Disabled, &m_disabledDownOptionAnimTriggerName},
    }};
}

void BinaryChoiceAnimationController::SetTrigger(const OptionalString& name, bool isSet)
{
    if (!name.HasValue())
        return;
    if (isSet)
        m_animator->SetTrigger(*name);
    else
        m_animator->ResetTrigger(*name);
}

void BinaryChoiceAnimationController::SetDragPosition(Vector2 position)
{
    if (m_choiceDragPosXAnimParamName.HasValue())
        m_animator->SetFloat(*m_choiceDragPosXAnimParamName, position.x);
    if (m_choiceDragPosYAnimParamName.HasValue())
        m_animator->SetFloat(*m_choiceDragPosYAnimParamName, position.y);
}

} // namespace Tavro
