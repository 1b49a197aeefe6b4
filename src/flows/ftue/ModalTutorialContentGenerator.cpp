/*
 * Turns a tutorial signal into the configuration of an icon modal. The signal's tutorial type is
 * cast to a number, and that number picks the title and description texts. Every type goes through
 * the same general builder; the three combat tips then add overlay settings to its result. The two
 * confirm callbacks, one from the signal and one from the caller, are merged into the single one
 * that the modal takes. Nothing here changes the generator, so one instance can serve any number
 * of signals.
 */
#include "flows/ftue/ModalTutorialContentGenerator.h"

#include "account/api/ftue/PlayerTutorial.h"
#include "core/localization/StringExtensions.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "signals/UISignals.h"

namespace Tavro {

namespace {

// With the default prefix and name postfix, number 7 gives ID_JIT_TUTORIAL_7_NAME.
std::string Joined(const std::string& prefix, int32_t number, const std::string& postfix)
{
    return Text::Format("{0}{1}{2}", prefix, number, postfix);
}

} // namespace

// The id parts are loaded as fields, so data can replace the defaults given in the class.
void ModalTutorialContentGenerator::Describe(TypeBuilder<ModalTutorialContentGenerator>& type)
{
    using Self = ModalTutorialContentGenerator;
    type.Field<&Self::m_ModalTutorialStringPrefix>()
        .Field<&Self::m_ModalTutorialNamePostfix>()
        .Field<&Self::m_ModalTutorialDescriptionPostfix>()
        .Field<&Self::m_ConfirmButtonTextID>();
}

ModalIconConfig
ModalTutorialContentGenerator::GenerateModalForTutorialStep(const PlayerDidTriggerTutorialModalSignal& signal,
                                                            Callback<> additionalCallback) const
{
    // The enum's value becomes part of the string ids, so renumbering a tutorial type makes its
    // modal look up other texts.
    const auto number = static_cast<int32_t>(signal.PlayerTutorialType);
    switch (signal.PlayerTutorialType) {
    case PlayerTutorialType::FTUECombatAttack:
        return GenerateModalForStepFTUECombatAttack(signal, number, std::move(additionalCallback));
    case PlayerTutorialType::FTUECombatDefend:
        return GenerateModalForStepFTUECombatDefend(signal, number, std::move(additionalCallback));
    case PlayerTutorialType::FTUECombatDiscard:
        return GenerateModalForStepFTUECombatDiscard(signal, number, std::move(additionalCallback));
    default:
        return GenerateModalForOtherTutorialSteps(signal, number, std::move(additionalCallback));
    }
}

ModalIconConfig ModalTutorialContentGenerator::CombatTip(const PlayerDidTriggerTutorialModalSignal& signal,
                                                         int32_t number, Callback<> additionalCallback) const
{
    // Starts from the general modal and changes only what differs, so a change to the general
    // builder reaches the combat tips as well.
    ModalIconConfig config = GenerateModalForOtherTutorialSteps(signal, number, std::move(additionalCallback));
    config.IconOverlayText = signal.IconOverlayText;
    return config;
}

ModalIconConfig
ModalTutorialContentGenerator::GenerateModalForStepFTUECombatAttack(const PlayerDidTriggerTutorialModalSignal& signal,
                                                                    int32_t number, Callback<> additionalCallback) const
{
    return CombatTip(signal, number, std::move(additionalCallback));
}

ModalIconConfig
ModalTutorialContentGenerator::GenerateModalForStepFTUECombatDefend(const PlayerDidTriggerTutorialModalSignal& signal,
                                                                    int32_t number, Callback<> additionalCallback) const
{
    return CombatTip(signal, number, std::move(additionalCallback));
}

ModalIconConfig ModalTutorialContentGenerator::GenerateModalForStepFTUECombatDiscard(
    const PlayerDidTriggerTutorialModalSignal& signal, int32_t number, Callback<> additionalCallback) const
{
    ModalIconConfig config = CombatTip(signal, number, std::move(additionalCallback));
    // The general builder sets this to false, so it has to be switched on after that call.
    config.ShowOverlay = true;
    return config;
}

ModalIconConfig
ModalTutorialContentGenerator::GenerateModalForOtherTutorialSteps(const PlayerDidTriggerTutorialModalSignal& signal,
                                                                  int32_t number, Callback<> additionalCallback) const
{
    return {.ButtonText = GetConfirmButtonText(signal),
            .Description = GetDescription(number),
            .IconType = signal.UIIconType,
            .OnButtonClicked = GetOnButtonClicked(signal.OnConfirm, std::move(additionalCallback)),
            .ShowOverlay = false,
            .Title = GetTitle(number)};
}

std::string ModalTutorialContentGenerator::GetConfirmButtonText(const PlayerDidTriggerTutorialModalSignal& signal) const
{
    // The signal's own id wins; an empty one falls back to the default button text. The choice is
    // made between ids, before localization.
    return Localized(signal.ConfirmTextID.empty() ? m_ConfirmButtonTextID : signal.ConfirmTextID);
}

std::string ModalTutorialContentGenerator::GetTitle(int32_t number) const
{
    return Localized(Joined(m_ModalTutorialStringPrefix, number, m_ModalTutorialNamePostfix));
}

std::string ModalTutorialContentGenerator::GetDescription(int32_t number) const
{
    return Localized(Joined(m_ModalTutorialStringPrefix, number, m_ModalTutorialDescriptionPostfix));
}

Callback<> ModalTutorialContentGenerator::GetOnButtonClicked(Callback<> callbackFromSignal,
                                                             Callback<> additionalCallback)
{
    // With one callback missing the other is returned as it is, and with both missing the result
    // is empty, so the modal never gets a wrapper around an empty callback.
    if (!callbackFromSignal)
        return additionalCallback;
    if (!additionalCallback)
        return callbackFromSignal;
    // Each part keeps its own owner, so the pair needs none.
    return Unowned([first = std::move(callbackFromSignal), second = std::move(additionalCallback)] {
        // The signal's callback goes first, so whatever it does has been done by the time the
        // caller's runs.
        first();
        second();
    });
}

} // namespace Tavro
