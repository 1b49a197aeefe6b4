#pragma once

#include "ar/api/vivur/CombinerCombatContext.h"
#include "engine/routine/Routine.h"
#include "ui/screens/UIViewController.h"

namespace Nerin {
class UITextView;
}

namespace Tavro {

class ICombinerSessionManager;
class IGameMasterTemplateService;
class IGameStateManager;
class UIButton;

/// Starts the set-up of a vivur fight with a combat id typed in by hand, three digits, so that two phones can meet
/// in the same fight without a map.
class DebugVivurCombatBootstrapViewController final : public UIViewController {
public:
    static void Describe(TypeBuilder<DebugVivurCombatBootstrapViewController>& type);

    static constexpr const char* WAITING_TEXT = "Waiting for connection...";
    static constexpr size_t ID_LENGTH = 3;

    void Prepare(const CombinerCombatContext& combatContext, Callback<> onEnterTappedCallback = {});
    /// The digit goes to the end; only the last three digits stay.
    void AppendDigit(int digit);
    void Start();
    void Exit();

    const CombinerCombatContext& CombatContext() const { return m_combatContext; }
    std::string CombatID() const;

private:
    void ViewDidLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override;
    Routine WaitForTemplates();

    Ref<Nerin::UITextView> m_combatIdText;
    Ref<Nerin::UITextView> m_statusText;
    Ref<UIButton> m_startButton;
    Ref<UIButton> m_exitButton;
    /// The button at index i types the digit i.
    std::vector<Ref<UIButton>> m_numberButtons;

    CombinerCombatContext m_combatContext = CombinerCombatContext::GetDebugContext(Protos::Common::Character{});
    Callback<> m_onEnterTappedCallback;
    Ref<ICombinerSessionManager> m_sessionManager;
    Ref<IGameStateManager> m_gameStateManager;
    Ref<IGameMasterTemplateService> m_templateService;
};

} // namespace Tavro
