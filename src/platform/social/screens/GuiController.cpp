#include "platform/social/screens/GuiController.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "foundation/promises/PromiseUtil.h"
#include "platform/social/screens/InputEventService.h"

namespace Veltrix::Platform::CrossGameSocial {

using Promises::IFuture;

void GuiController::Describe(TypeBuilder<GuiController>& type)
{
    type.Field<&GuiController::m_backButtonResponse>().Method<&GuiController::Open>().Method<&GuiController::Close>();
}

void GuiController::OnAwake()
{
    m_transitions = GetSceneObject().GetComponents<GuiTransition>();
}

void GuiController::Initialize(Ref<CrossGameSocial::InputEventService> inputEventService)
{
    if (!inputEventService)
        return;
    InputEventService = std::move(inputEventService);
    SetBackButtonResponse(m_backButtonResponse);
}

void GuiController::SetBackButtonResponse(BackButtonResponse response, Callback<> customBackButtonAction)
{
    if (m_backButtonListenerReceipt) {
        m_backButtonListenerReceipt.Complete();
        m_backButtonListenerReceipt = {};
    }
    m_backButtonResponse = response;
    Callback<> onBack;
    if (response == BackButtonResponse::Close)
        onBack = {this, &GuiController::Close};
    else if (response == BackButtonResponse::Action)
        onBack = std::move(customBackButtonAction);
    // An empty callback swallows the key while this screen is on top.
    m_backButtonListenerReceipt = InputEventService->ListenForBackButton(std::move(onBack));
}

void GuiController::Open()
{
    if (m_currentState == TransitionState::Opening)
        return;
    // A closing under way completes before the opening starts, so that its completion does not land in the middle
    // of the opening and report the screen closed.
    StopTransitions();
    m_currentState = TransitionState::Opening;
    OnOpen();
    PlayTransitions(GuiTransitionType::IN).OnCompleted({this, &GuiController::CompleteOpening}).Dispose();
}

void GuiController::Close()
{
    if (m_currentState == TransitionState::Closing)
        return;
    // An opening under way completes before the closing starts, so that its completion does not land in the middle
    // of the closing and report the screen open.
    StopTransitions();
    m_currentState = TransitionState::Closing;
    OnClose();
    PlayTransitions(GuiTransitionType::OUT).OnCompleted({this, &GuiController::CompleteClosing}).Dispose();
}

void GuiController::StopTransitions()
{
    for (const Ref<GuiTransition>& transition : m_transitions) {
        if (transition)
            transition->Stop();
    }
}

IFuture GuiController::PlayTransitions(GuiTransitionType type)
{
    StopTransitions();
    std::vector<IFuture> playing;
    for (const Ref<GuiTransition>& transition : m_transitions) {
        if (transition && transition->Type() == type && transition->IsActiveAndEnabled())
            playing.push_back(transition->Play());
    }
    if (playing.empty())
        return Promises::PromiseUtil::GetSucceededFuture();
    return Promises::PromiseUtil::WhenAllThenDisposeParams(playing);
}

void GuiController::CompleteOpening()
{
    if (m_currentState != TransitionState::Opening)
        return;
    m_currentState = TransitionState::OpenComplete;
    OnOpenComplete();
}

void GuiController::CompleteClosing()
{
    if (m_currentState != TransitionState::Closing)
        return;
    m_currentState = TransitionState::CloseComplete;
    OnCloseComplete();
    if (m_backButtonListenerReceipt) {
        m_backButtonListenerReceipt.Complete();
        m_backButtonListenerReceipt = {};
    }
    OnOpen.Clear();
    OnOpenComplete.Clear();
    OnClose.Clear();
    OnCloseComplete.Clear();
}

} // namespace Veltrix::Platform::CrossGameSocial
