/*
 * Declares the screen controller through which tutorial tips and help topics reach the player.
 * Work comes in by two roads: a caller uses the JIT methods of the interface, handing over a
 * confirm callback and a parent controller, or someone fires one of the two signals listened for
 * here. Both roads share the injected services and the two content generators held as members.
 */
#pragma once

#include "account/api/ftue/IFTUEModalManager.h"
#include "signals/ISignalListener.h"
#include "ui/screens/UIViewController.h"

namespace Tavro {

// These types are only named by reference or held in a Ref here, so declaring them is enough and
// their headers stay out of this one.
class IFTUEState;
class IPlayerManager;
class ITelemetryManager;
class JITOptionsArchive;
class ModalInfoContentGenerator;
class ModalTutorialContentGenerator;
struct PlayerDidClickHelpButtonSignal;
struct PlayerDidTriggerTutorialModalSignal;

/// Shows the once-only tips, which mark themselves seen on the player's record, and the help buttons' topics.
class FTUEModalManager final : public UIViewController,
                               public IFTUEModalManager,
                               public ISignalListener<PlayerDidTriggerTutorialModalSignal>,
                               public ISignalListener<PlayerDidClickHelpButtonSignal> {
public:
    static void Describe(TypeBuilder<FTUEModalManager>& type);

    bool TryShowJIT(PlayerTutorialType type, Callback<> onConfirmCallback,
                    const Ref<UIViewController>& parentViewController) override;
    void ShowJIT(PlayerTutorialType type, Callback<> onConfirmCallback,
                 const Ref<UIViewController>& parentViewController) override;

    void OnSignalFired(const PlayerDidTriggerTutorialModalSignal& signal) override;
    void OnSignalFired(const PlayerDidClickHelpButtonSignal& signal) override;

private:
    // Adds no set-up of its own to this step of the base controller.
    void ConfigureViews() override {}

    void HandleTutorialModal(const PlayerDidTriggerTutorialModalSignal& signal);
    void ShowHelp(const PlayerDidClickHelpButtonSignal& signal);
    Callback<> TutorialEndTelemetry(PlayerTutorialType type);
    void HelpTelemetry(std::string_view verb, std::string_view topic);
    ModalTutorialContentGenerator& TutorialContent();
    ModalInfoContentGenerator& InfoContent();

    Ref<ModalTutorialContentGenerator> m_modalTutorialContentGenerator;
    Ref<ModalInfoContentGenerator> m_modalInfoContentGenerator;
    Ref<IPlayerManager> m_playerManager;
    Ref<ITelemetryManager> m_telemetryManager;
    Ref<IFTUEState> m_ftueManager;
    Ref<JITOptionsArchive> m_optionsArchive;
};

} // namespace Tavro
