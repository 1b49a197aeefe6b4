/*
 * Puts debug controls over an AR moment and lists the moments that can be launched. The bootstrap
 * screen holds no moment logic: Prepare hands it four callbacks, which must be set before a button
 * is tapped, and its buttons run them. Enter stays hidden until enough hit-test signals arrive,
 * and tapping it closes aiming until reset reopens it. The settings screen clones one button
 * template per definition, each clone starting its own moment through the service, and destroys
 * the clones on unload.
 */
#include "ar/moments/ARMomentDebugViewControllers.h"

#include "ar/api/moments/IARMomentSystemService.h"
#include "ar/api/placement/IARHitTestController.h"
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
        .Field<&Self::m_debugGroupObject>(Optional)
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

void ARMomentDebugBootstrapViewController::ViewWillLoad()
{
    if (m_debugGroupObject && m_debugGroupObject->IsActiveSelf())
        Destroy(m_debugGroupObject);
    UIViewController::ViewWillLoad();
}

void ARMomentDebugBootstrapViewController::ViewDidLoad()
{
    UIViewController::ViewDidLoad();
    m_skipButton->GetSceneObject().SetActive(true);
    SubscribeButtons(true);
    Initialize();
}

void ARMomentDebugBootstrapViewController::Initialize()
{
    m_hitTestController->Toggle(true);
    ResetCounter();
}

void ARMomentDebugBootstrapViewController::ViewWillUnload()
{
    SubscribeButtons(false);
    if (m_hitTestController)
        m_hitTestController->Toggle(false);
    UIViewController::ViewWillUnload();
}

void ARMomentDebugBootstrapViewController::SubscribeButtons(bool isSubscribing)
{
    using Self = ARMomentDebugBootstrapViewController;
    // Each handler is built from the same object and method on both passes, which lets the removal
    // match what the earlier call added.
    const std::pair<Ref<UIButton>, Callback<>> handlers[] = {{m_enterButton, {this, &Self::OnEnterTapped}},
                                                             {m_exitButton, {this, &Self::OnExitTapped}},
                                                             {m_resetButton, {this, &Self::OnResetTapped}},
                                                             {m_skipButton, {this, &Self::OnSkipTapped}}};
    for (const auto& [button, handler] : handlers) {
        if (!button)
            continue;
        if (isSubscribing)
            button->OnTap() += handler;
        else
            button->OnTap() -= handler;
    }
}

void ARMomentDebugBootstrapViewController::ResetCounter()
{
    m_tapCount = 0;
    m_isAccepted = false;
    // Enter is enabled here with the others, then disabled again by SetEnterButtonShown, so that
    // call has to come last.
    for (const Ref<UIButton>& button : {m_enterButton, m_exitButton, m_resetButton})
        button->SetInteractable(true);
    SetEnterButtonShown(false, true);
}

void ARMomentDebugBootstrapViewController::SetEnterButtonShown(bool isShown, bool isForced)
{
    // Takes effect at once, so a button still fading out can no longer be tapped.
    m_enterButton->SetInteractable(isShown);
    if (isShown)
        m_instructionObject->FadeOut();
    else
        m_instructionObject->FadeIn();
    // A forced change skips the button's fade, as at load or reset; the instruction fades in both
    // cases.
    if (isForced)
        m_enterButton->SetHidden(!isShown);
    else if (isShown)
        m_enterButton->FadeIn();
    else
        m_enterButton->FadeOut();
}

void ARMomentDebugBootstrapViewController::OnSignalFired(const ARDidDetectHitTestSignal&)
{
    if (m_isAccepted)
        return;
    // With a threshold of 3, the first two hits only count and the third shows the button. The
    // hidden check keeps later hits from starting the fade again.
    if (++m_tapCount >= m_enableAfterTapCount && m_enterButton->Hidden())
        SetEnterButtonShown(true, false);
}

void ARMomentDebugBootstrapViewController::OnEnterTapped()
{
    // Set first so that a hit arriving while the button fades cannot bring it back.
    m_isAccepted = true;
    m_hitTestController->Toggle(false);
    m_enterButton->SetInteractable(false);
    m_enterButton->FadeOut();
    m_onEnter();
}

void ARMomentDebugBootstrapViewController::OnExitTapped()
{
    // Locks the buttons before the callback, so a second tap cannot ask to leave again while the
    // screen is being dismissed.
    for (const Ref<UIButton>& button : {m_enterButton, m_exitButton, m_resetButton, m_skipButton})
        button->SetInteractable(false);
    m_onExit();
    Dismiss();
}

void ARMomentDebugBootstrapViewController::OnResetTapped()
{
    // Enter switched hit tests off; aiming again needs the floor taps that bring the enter button back.
    m_hitTestController->Toggle(true);
    ResetCounter();
    m_onReset();
}

void ARMomentDebugBootstrapViewController::OnSkipTapped()
{
    // Unhooked before the callback, so skip runs at most once per load.
    m_skipButton->OnTap() -= {this, &ARMomentDebugBootstrapViewController::OnSkipTapped};
    m_onSkip();
    Dismiss();
}

void ARMomentDebugSettingsViewController::Describe(TypeBuilder<ARMomentDebugSettingsViewController>& type)
{
    using Self = ARMomentDebugSettingsViewController;
    type.Field<&Self::m_templateARLaunchButton>(Optional).Field<&Self::m_arLaunchButtonsGroup>(Optional).Inject(
        &Self::m_arMomentSystem);
}

void ARMomentDebugSettingsViewController::ConfigureViews()
{
    if (!m_templateARLaunchButton || !m_arLaunchButtonsGroup) {
        LogError("Cannot find a button template, or cannot figure out where to populate ARMoment debug launch buttons. "
                 "Check the serialized \"m_templateARLaunchButton\" and \"m_arLaunchButtonsGroup\" fields.");
        return;
    }
    // The template serves only as a source for copies, so it is hidden and each copy is switched
    // on by itself.
    m_templateARLaunchButton->GetSceneObject().SetActive(false);
    const auto definitions = m_arMomentSystem->GetDefinitions();
    // A missing list counts as empty and yields no buttons.
    for (const ARMomentDefinition& definition : definitions.value_or(std::vector<ARMomentDefinition>{})) {
        const Ref<UIButton> button = Instantiate(m_templateARLaunchButton, m_arLaunchButtonsGroup);
        button->GetSceneObject().SetActive(true);
        button->SetText(definition.PrettyName);
        // The definition is captured by value, as the local list is gone by the time of a tap.
        button->OnTap() += {this, [this, definition] { m_arMomentSystem->InitializeARMoment(definition); }};
        m_launchButtons.push_back(button);
    }
}

void ARMomentDebugSettingsViewController::ViewWillUnload()
{
    for (const Ref<UIButton>& button : m_launchButtons) {
        if (!button)
            continue;
        // The handlers capture this screen, so they are cleared before the buttons are destroyed.
        button->OnTap().Clear();
        Destroy(button->GetSceneObject());
    }
    m_launchButtons.clear();
    UIViewController::ViewWillUnload();
}

} // namespace Tavro
