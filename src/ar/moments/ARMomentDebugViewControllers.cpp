#include "ar/moments/ARMomentDebugViewControllers.h"

#include "ar/moments/IARMomentSystemService.h"
#include "ar/placement/IARHitTestController.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UIView.h"

namespace Tavro {

void ARMomentDebugBootstrapViewController::Describe(TypeBuilder<ARMomentDebugBootstrapViewController>& type)
{
    using Self = ARMomentDebugBootstrapViewController;
    type.Field<&Self::m_enterButton>()
        .Field<&Self::m_exitButton>()
        .Field<&Self::m_resetButton>()
        .Field<&Self::m_skipButton>()
        .Field<&Self::m_instructionObject>()
        .Field<&Self::m_enableAfterTapCount>(Optional)
        .Inject(&Self::m_hitTestController);
}

void ARMomentDebugBootstrapViewController::Prepare(Callback<> onEnter, Callback<> onExit, Callback<> onReset,
                                                   Callback<> onSkip)
{
    m_onEnter = std::move(onEnter);
    m_onExit = std::move(onExit);
    m_onReset = std::move(onReset);
    m_onSkip = std::move(onSkip);
}

void ARMomentDebugBootstrapViewController::ViewDidLoad()
{
    UIViewController::ViewDidLoad();
    m_enterButton->OnTap() += {this, &ARMomentDebugBootstrapViewController::OnEnterTapped};
    m_exitButton->OnTap() += {this, &ARMomentDebugBootstrapViewController::OnExitTapped};
    m_resetButton->OnTap() += {this, &ARMomentDebugBootstrapViewController::OnResetTapped};
    m_skipButton->OnTap() += {this, &ARMomentDebugBootstrapViewController::OnSkipTapped};
    m_hitTestController->Toggle(true);
    ResetCounter();
}

void ARMomentDebugBootstrapViewController::ViewWillUnload()
{
    if (m_hitTestController)
        m_hitTestController->Toggle(false);
    UIViewController::ViewWillUnload();
}

void ARMomentDebugBootstrapViewController::ResetCounter()
{
    m_tapCount = 0;
    m_isAccepted = false;
    for (const Ref<UIButton>& button : {m_enterButton, m_exitButton, m_resetButton, m_skipButton})
        button->SetInteractable(true);
    m_enterButton->SetHidden(true);
    m_instructionObject->FadeIn();
}

void ARMomentDebugBootstrapViewController::OnSignalFired(const ARDidDetectHitTestSignal&)
{
    if (m_isAccepted)
        return;
    if (++m_tapCount >= m_enableAfterTapCount && m_enterButton->Hidden()) {
        m_instructionObject->FadeOut();
        m_enterButton->FadeIn();
    }
}

void ARMomentDebugBootstrapViewController::OnEnterTapped()
{
    m_isAccepted = true;
    m_hitTestController->Toggle(false);
    m_enterButton->SetInteractable(false);
    m_enterButton->FadeOut(Nerin::UIView::DEFAULT_FADE_SECONDS, {this, [this] { m_onEnter(); }});
}

void ARMomentDebugBootstrapViewController::OnExitTapped()
{
    for (const Ref<UIButton>& button : {m_enterButton, m_exitButton, m_resetButton, m_skipButton})
        button->SetInteractable(false);
    m_onExit();
    Dismiss();
}

void ARMomentDebugBootstrapViewController::OnResetTapped()
{
    ResetCounter();
    m_onReset();
}

void ARMomentDebugBootstrapViewController::OnSkipTapped()
{
    m_skipButton->OnTap() -= {this, &ARMomentDebugBootstrapViewController::OnSkipTapped};
    m_onSkip();
    Dismiss();
}

void ARMomentDebugSettingsViewController::Describe(TypeBuilder<ARMomentDebugSettingsViewController>& type)
{
    using Self = ARMomentDebugSettingsViewController;
    type.Field<&Self::m_momentButtonTemplate>().Field<&Self::m_list>().Inject(&Self::m_arMomentSystem);
}

void ARMomentDebugSettingsViewController::ConfigureViews()
{
    m_momentButtonTemplate->GetSceneObject().SetActive(false);
    const auto definitions = m_arMomentSystem->GetDefinitions();
    for (const ARMomentDefinition& definition : definitions.value_or(std::vector<ARMomentDefinition>{})) {
        const Ref<UIButton> button = Instantiate(m_momentButtonTemplate, m_list);
        button->GetSceneObject().SetActive(true);
        button->SetText(definition.PrettyName);
        button->OnTap() += {this, [this, definition] { m_arMomentSystem->InitializeARMoment(definition); }};
    }
}

} // namespace Tavro
