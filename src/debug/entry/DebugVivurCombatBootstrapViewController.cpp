/*
 * Lets a developer type a fight id and start the session set-up with it. Prepare supplies the
 * context and an optional callback, the view suggests a random id, and the number buttons edit it.
 * The id text view is the only store of the id until Start copies it into the context. Start stays
 * disabled until the game master templates are valid.
 */
#include "debug/entry/DebugVivurCombatBootstrapViewController.h"

#include "ar/api/vivur/ICombinerSessionManager.h"
#include "core/api/config/templates/IGameMasterTemplateService.h"
#include "core/api/state/IGameStateManager.h"
#include "engine/base/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"
#include "engine/runtime/Runtime.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"

#include <fmt/format.h>

namespace Tavro {

namespace {

using Self = DebugVivurCombatBootstrapViewController;

} // namespace

void DebugVivurCombatBootstrapViewController::Describe(TypeBuilder<DebugVivurCombatBootstrapViewController>& type)
{
    type.Field<&Self::m_combatIdText>()
        .Field<&Self::m_statusText>()
        .Field<&Self::m_startButton>()
        .Field<&Self::m_exitButton>()
        .Field<&Self::m_numberButtons>()
        .Inject(&Self::m_sessionManager, Optional)
        .Inject(&Self::m_gameStateManager)
        .Inject(&Self::m_templateService)
        .Method<&Self::Start>()
        .Method<&Self::Exit>();
}

void DebugVivurCombatBootstrapViewController::Prepare(const CombinerCombatContext& combatContext,
                                                      Callback<> onEnterTappedCallback)
{
    m_combatContext = combatContext;
    m_onEnterTappedCallback = std::move(onEnterTappedCallback);
}

void DebugVivurCombatBootstrapViewController::ViewDidLoad()
{
    UIViewController::ViewDidLoad();
    // Each subscription made here is bound to this controller and is removed by ViewWillUnload. A
    // button added to one method needs its counterpart in the other.
    m_startButton->OnTap() += {this, &Self::Start};
    m_exitButton->OnTap() += {this, &Self::Exit};
    // The index is captured by value, so each button keeps its own digit after the loop has moved
    // on.
    for (size_t digit = 0; digit < m_numberButtons.size(); ++digit)
        m_numberButtons[digit]->OnTap() += {this, [this, digit] { AppendDigit(static_cast<int>(digit)); }};
}

void DebugVivurCombatBootstrapViewController::ViewWillUnload()
{
    UIViewController::ViewWillUnload();
    m_startButton->OnTap().RemoveAllOf(*this);
    m_exitButton->OnTap().RemoveAllOf(*this);
    for (const Ref<UIButton>& button : m_numberButtons)
        button->OnTap().RemoveAllOf(*this);
}

void DebugVivurCombatBootstrapViewController::ConfigureViews()
{
    // Padding to three places matches ID_LENGTH: a draw of 7 is shown as "007".
    m_combatIdText->SetText(fmt::format("{:03}", SharedRandom().Range(1, 999)));
    // Without the templates the fight's set-up has nothing to go on: the start waits for them.
    if (!m_templateService->IsValid()) {
        m_statusText->SetText(WAITING_TEXT);
        m_startButton->SetInteractable(false);
        StartRoutine(WaitForTemplates());
    }
}

Routine DebugVivurCombatBootstrapViewController::WaitForTemplates()
{
    // The routine resumes once the templates are valid, then undoes both changes that
    // ConfigureViews made: the waiting text and the disabled button.
    co_await WaitUntil([this] { return m_templateService->IsValid(); });
    m_statusText->SetText("");
    m_startButton->SetInteractable(true);
}

std::string DebugVivurCombatBootstrapViewController::CombatID() const
{
    return m_combatIdText->GetText();
}

void DebugVivurCombatBootstrapViewController::AppendDigit(int digit)
{
    // Typing works like a sliding window. With "042" shown, the digit 7 gives "0427", which is one
    // character too long, so the first is erased and "427" remains.
    std::string id = m_combatIdText->GetText() + std::to_string(digit);
    if (id.size() > ID_LENGTH)
        id.erase(0, id.size() - ID_LENGTH);
    m_combatIdText->SetText(std::move(id));
}

void DebugVivurCombatBootstrapViewController::Start()
{
    // Disabled before any other work so that a second tap cannot start the set-up again.
    m_startButton->SetInteractable(false);
    // The callback runs before the id is copied, so during it CombatContext() still carries the
    // earlier id, while CombatID() already returns the typed one.
    if (m_onEnterTappedCallback)
        m_onEnterTappedCallback();
    m_combatContext.CombatID = m_combatIdText->GetText();
    // The session manager is optional; without it the callback and the stored id are all that
    // Start produces.
    if (m_sessionManager)
        m_sessionManager->StartSetup(m_combatContext);
}

void DebugVivurCombatBootstrapViewController::Exit()
{
    m_exitButton->SetInteractable(false);
    // The state is set only when it differs, so leaving from the map does not request the map
    // again. The screen is dismissed in both cases.
    if (m_gameStateManager->CurrentState() != GameState::Map)
        m_gameStateManager->SetState(GameState::Map);
    Dismiss();
}

} // namespace Tavro
