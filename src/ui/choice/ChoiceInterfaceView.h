#pragma once

#include "engine/base/Enum.h"
#include "engine/ui/Pointers.h"
#include "ui/kit/UIView.h"

namespace Tavro {

/// A surface on which the player picks one of up to four options by a swipe.
class ChoiceInterfaceView final : public Nerin::UIView, public IPressHandler, public IDragHandler {
public:
    /// A target is one direction, perhaps with Disabled added.
    enum class Option : int32_t { None = 0, Left = 1, Right = 2, Up = 4, Down = 8, Disabled = 128 };
    friend constexpr bool IsFlags(Option) { return true; }

    enum class PreviewState : int32_t {
        None,
        DefaultPreview,
        LeftPreview,
        RightPreview,
        DisabledLeftPreview,
        DisabledRightPreview,
        UpPreview,
        DownPreview,
        DisabledUpPreview,
        DisabledDownPreview,
    };

    static void Describe(TypeBuilder<ChoiceInterfaceView>& type);

    // These only tell the listeners; what is seen is up to them.
    void Show();
    void Hide() { OnHidden(); }

    bool IsInteractable() const { return GetCanvasGroup().IsInteractable(); }
    void SetInteractable(bool isInteractable);
    bool IsOptionDisabled(Option option) const { return (m_disabledOptions & option) != Option::None; }
    /// Shows with the next drag event.
    void SetOptionDisabled(Option option, bool isDisabled);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    PreviewState State = PreviewState::None;
    Vector2 NormalizedDragPosition; ///< From -1 to 1 across the view.

    Event<Option> OnOptionChosen;
    Event<PreviewState, PreviewState> OnPreviewStateChanged; ///< The new one, then the previous one.
    Event<> OnDragStarted;
    Event<> OnDragEnded;
    Event<> OnShown;
    Event<> OnHidden;

private:
    void Track(const PointerEvent& event);
    Option TargetOption() const;
    void SetPreviewState(PreviewState state);

    Option m_disabledOptions = Option::None;
    float m_optionChoiceThreshold = 0.8f;
};

} // namespace Tavro
