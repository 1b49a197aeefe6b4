#pragma once

#include "engine/object/Event.h"
#include "engine/scene/Component.h"
#include "foundation/promises/Future.h"
#include "foundation/promises/Receipt.h"
#include "platform/social/screens/GuiTransition.h"

#include <vector>

namespace Veltrix::Platform::CrossGameSocial {

class InputEventService;

enum class TransitionState : int32_t { None, Closing, Opening, OpenComplete, CloseComplete };
enum class BackButtonResponse : int32_t { None, Close, Action };

/// The base of the module's screens and modals: opening and closing with the transitions on its own object, the four
/// events at their edges, and its response to the back key. Each screen adds its own Initialize.
class GuiController : public Component {
public:
    static void Describe(TypeBuilder<GuiController>& type);

    /// Without a service, the screen has no back-key registration.
    void Initialize(Ref<CrossGameSocial::InputEventService> inputEventService);
    /// Replaces the screen's registration on the back-key stack.
    void SetBackButtonResponse(BackButtonResponse response, Callback<> customBackButtonAction = {});

    /// A second Open while opening is ignored; so is a second Close while closing.
    void Open();
    void Close();
    TransitionState CurrentState() const { return m_currentState; }
    /// True from the start of a closing on: a screen on its way out acts on no further tap.
    bool IsLeaving() const
    {
        return m_currentState == TransitionState::Closing || m_currentState == TransitionState::CloseComplete;
    }

    Event<> OnOpen;
    Event<> OnOpenComplete;
    Event<> OnClose;
    Event<> OnCloseComplete;

    Ref<CrossGameSocial::InputEventService> InputEventService;

protected:
    void OnAwake() override;

    BackButtonResponse m_backButtonResponse = BackButtonResponse::None;

private:
    /// Stops every transition, so that an opening or closing under way completes first.
    void StopTransitions();
    Promises::IFuture PlayTransitions(GuiTransitionType type);
    void CompleteOpening();
    void CompleteClosing();

    std::vector<Ref<GuiTransition>> m_transitions;
    TransitionState m_currentState = TransitionState::None;
    Promises::Receipt m_backButtonListenerReceipt;
};

} // namespace Veltrix::Platform::CrossGameSocial
