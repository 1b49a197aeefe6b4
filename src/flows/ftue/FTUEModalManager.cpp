/*
 * Shows tutorial tips and help pages as modals, and reports their opening and closing to
 * telemetry. A tip comes in by signal or by a direct call, is checked against the player's
 * completed tutorials, and is marked complete when it is shown. Help pages take a separate path
 * that leaves the player's record alone and is closed while the guided experience runs. Content is
 * built before a modal is presented, and the closing report travels inside it as a callback.
 */
#include "flows/ftue/FTUEModalManager.h"

#include "account/api/ftue/IFTUEState.h"
#include "account/api/ftue/PlayerTutorial.h"
#include "account/api/player/IPlayerManager.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "flows/ftue/JITOptionsArchive.h"
#include "flows/ftue/ModalTutorialContentGenerator.h"
#include "protocol/telemetry/CorvaneClientTelemetry.h"
#include "signals/UISignals.h"
#include "telemetry/api/ITelemetryManager.h"
#include "ui/modals/ModalInfoContentGenerator.h"

namespace Tavro {

using Protos::Telemetry::TutorialTelemetryStep;

void FTUEModalManager::Describe(TypeBuilder<FTUEModalManager>& type)
{
    using Self = FTUEModalManager;
    // Telemetry is the one optional dependency, so each use of it is guarded by a null check. The
    // other three are used unguarded and have to be present.
    type.Inject(&Self::m_playerManager)
        .Inject(&Self::m_telemetryManager, Optional)
        .Inject(&Self::m_ftueManager)
        .Inject(&Self::m_optionsArchive);
}

ModalTutorialContentGenerator& FTUEModalManager::TutorialContent()
{
    // Created on first use and then kept. An instance already on the scene object is taken over,
    // so a second one isn't added.
    if (!m_modalTutorialContentGenerator)
        m_modalTutorialContentGenerator = GetSceneObject().GetOrAddComponent<ModalTutorialContentGenerator>();
    return *m_modalTutorialContentGenerator;
}

ModalInfoContentGenerator& FTUEModalManager::InfoContent()
{
    if (!m_modalInfoContentGenerator)
        m_modalInfoContentGenerator = GetSceneObject().GetOrAddComponent<ModalInfoContentGenerator>();
    return *m_modalInfoContentGenerator;
}

Callback<> FTUEModalManager::TutorialEndTelemetry(PlayerTutorialType type)
{
    // The telemetry manager is looked up when the modal ends, not when the callback is built; if
    // there is none by then, nothing is reported.
    return {this, [this, type] {
                if (m_telemetryManager)
                    m_telemetryManager->FTUETutorialEndTriggered(type, false);
            }};
}

void FTUEModalManager::OnSignalFired(const PlayerDidTriggerTutorialModalSignal& signal)
{
    HandleTutorialModal(signal);
}

void FTUEModalManager::HandleTutorialModal(const PlayerDidTriggerTutorialModalSignal& signal)
{
    // Read once, before anything is shown, because the same answer decides both whether to skip
    // and whether to mark the tutorial complete.
    const bool seenBefore = m_playerManager->HasCompletedTutorial(signal.PlayerTutorialType);
    // A tip already seen counts as confirmed at once, so the flow waiting on OnConfirm isn't left
    // hanging. With ForceShow it is shown and its start reported again, but it isn't completed a
    // second time.
    if (seenBefore && !signal.ForceShow) {
        signal.OnConfirm();
        return;
    }
    if (m_telemetryManager)
        m_telemetryManager->FTUETutorialStartTriggered(signal.PlayerTutorialType);
    const ModalIconConfig config =
        TutorialContent().GenerateModalForTutorialStep(signal, TutorialEndTelemetry(signal.PlayerTutorialType));
    Present<ModalIconViewController>(true, {this, [config](ModalIconViewController& modal) { modal.Prepare(config); }});
    // Marked as it is shown, not as it is confirmed: a tip closed with the application stays seen.
    if (!seenBefore)
        m_playerManager->CompleteTutorial(signal.PlayerTutorialType);
}

bool FTUEModalManager::TryShowJIT(PlayerTutorialType type, Callback<> onConfirmCallback,
                                  const Ref<UIViewController>& parentViewController)
{
    // Unlike the signal path, a completed tutorial leaves onConfirmCallback uncalled; on false the
    // caller has to carry on by itself.
    if (m_playerManager->HasCompletedTutorial(type))
        return false;
    ShowJIT(type, std::move(onConfirmCallback), parentViewController);
    return true;
}

void FTUEModalManager::ShowJIT(PlayerTutorialType type, Callback<> onConfirmCallback,
                               const Ref<UIViewController>& parentViewController)
{
    MultipageAlertModalViewController::Options options;
    // Looked up before the tutorial is completed, so a type without options stays open and no
    // start is reported for it.
    if (!m_optionsArchive->TryGetOptions(type, options)) {
        LogError("Failed showing JIT `{0}`: No options set in the JITOptionsArchive", EnumName(type));
        return;
    }
    m_playerManager->CompleteTutorial(type);
    if (m_telemetryManager)
        m_telemetryManager->FTUETutorialStartTriggered(type);
    // The caller's step runs before the end is reported. If onConfirm directly shows another tip,
    // the start of that second tip is recorded ahead of the end of this one.
    options.Callback = Unowned([onConfirm = std::move(onConfirmCallback), end = TutorialEndTelemetry(type)] {
        onConfirm();
        end();
    });
    // Captures the options by value, since the local is gone once this method returns.
    const Nerin::ControllerPreparation<MultipageAlertModalViewController> prepare{
        this, [options](MultipageAlertModalViewController& modal) { modal.Prepare(options); }};
    if (parentViewController)
        parentViewController->Present<MultipageAlertModalViewController>(true, prepare);
    else
        Present<MultipageAlertModalViewController>(true, prepare);
}

void FTUEModalManager::OnSignalFired(const PlayerDidClickHelpButtonSignal& signal)
{
    // Help clicks are dropped, not queued, while the guided experience is active.
    if (m_ftueManager->FTUEIsActive())
        return;
    ShowHelp(signal);
}

void FTUEModalManager::HelpTelemetry(std::string_view verb, std::string_view topic)
{
    // Help belongs to no tutorial, hence None. Opening and closing share one step and differ only
    // in the text: the verb, a space, then the topic's enum name.
    if (m_telemetryManager)
        m_telemetryManager->FTUETutorialActionTaken(PlayerTutorialType::None,
                                                    TutorialTelemetryStep::TUTORIAL_TELEMETRY_STEP_CLICK_HELP_ICON,
                                                    Text::Format("{0} {1}", verb, topic));
}

void FTUEModalManager::ShowHelp(const PlayerDidClickHelpButtonSignal& signal)
{
    const std::string topic = EnumName(signal.InfoModalType);
    // Built before the config because the config carries it. The topic is copied into the
    // callback, which outlives this call.
    const Callback<> onClose{this, [this, topic] { HelpTelemetry("Close", topic); }};
    const ModalIconConfig config =
        InfoContent().GenerateModalForInfo(signal.InfoModalType, signal.Addendum, {}, onClose, UIIconType::None);
    // The opening is recorded as the modal is prepared, not at the click, so a modal that never
    // gets that far leaves no "Open" entry.
    Present<ModalIconViewController>(true, {this, [this, config, topic](ModalIconViewController& modal) {
                                                HelpTelemetry("Open", topic);
                                                modal.Prepare(config);
                                            }});
}

} // namespace Tavro
