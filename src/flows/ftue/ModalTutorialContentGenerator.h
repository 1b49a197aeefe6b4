#pragma once

#include "engine/scene/Component.h"
#include "ui/modals/ModalIconViewController.h"

namespace Tavro {

struct PlayerDidTriggerTutorialModalSignal;

/// Builds the icon modal of a tip from the tip's number: its texts are string ids made of it.
class ModalTutorialContentGenerator final : public Component {
public:
    static void Describe(TypeBuilder<ModalTutorialContentGenerator>& type);

    /// The additional callback runs after the signal's own, when the player confirms.
    ModalIconConfig GenerateModalForTutorialStep(const PlayerDidTriggerTutorialModalSignal& signal,
                                                 Callback<> additionalCallback) const;

private:
    ModalIconConfig GenerateModalForStepFTUECombatAttack(const PlayerDidTriggerTutorialModalSignal& signal,
                                                         int32_t number, Callback<> additionalCallback) const;
    ModalIconConfig GenerateModalForStepFTUECombatDefend(const PlayerDidTriggerTutorialModalSignal& signal,
                                                         int32_t number, Callback<> additionalCallback) const;
    ModalIconConfig GenerateModalForStepFTUECombatDiscard(const PlayerDidTriggerTutorialModalSignal& signal,
                                                          int32_t number, Callback<> additionalCallback) const;
    ModalIconConfig GenerateModalForOtherTutorialSteps(const PlayerDidTriggerTutorialModalSignal& signal,
                                                       int32_t number, Callback<> additionalCallback) const;
    /// The fight's tips draw the signal's text over their icon.
    ModalIconConfig CombatTip(const PlayerDidTriggerTutorialModalSignal& signal, int32_t number,
                              Callback<> additionalCallback) const;

    std::string GetConfirmButtonText(const PlayerDidTriggerTutorialModalSignal& signal) const;
    std::string GetTitle(int32_t number) const;
    std::string GetDescription(int32_t number) const;
    static Callback<> GetOnButtonClicked(Callback<> callbackFromSignal, Callback<> additionalCallback);

    std::string m_ModalTutorialStringPrefix = "ID_JIT_TUTORIAL_";
    std::string m_ModalTutorialNamePostfix = "_NAME";
    std::string m_ModalTutorialDescriptionPostfix = "_DESC";
    std::string m_ConfirmButtonTextID = "ID_BUTTON_CONFIRM";
};

} // namespace Tavro
