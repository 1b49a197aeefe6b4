#include "foundation/tarrow/states/UIStack.h"

#include "engine/base/Error.h"
#include "foundation/tarrow/values/BitField.h"

namespace Tarrow {
namespace {

using Transition = UIStack::Transition;

void Tell(const Ref<IUIPanel>& panel, bool isOnTop, void (IUIPanel::*news)(bool), Transition transition)
{
    IUIPanel& target = *panel;
    target.SetIsActive(isOnTop);
    (target.*news)(BitField::IsFlagSet(transition, isOnTop ? Transition::Intro : Transition::Outro));
}

} // namespace

bool UIStack::Contains(const Ref<IUIPanel>& panel) const
{
    return std::ranges::find(m_stack, panel) != m_stack.end();
}

Ref<IUIPanel> UIStack::Peek() const
{
    if (m_stack.empty())
        throw InvalidOperationError("Stack empty.");
    return m_stack.back();
}

void UIStack::Push(Ref<IUIPanel> panel, Transition transition)
{
    if (!panel)
        throw ArgumentError("There is no panel to push");
    if (!m_stack.empty())
        Tell(Peek(), false, &IUIPanel::OnHide, transition);
    m_stack.push_back(panel);
    Tell(panel, true, &IUIPanel::OnPush, transition);
}

Ref<IUIPanel> UIStack::Pop(Transition transition)
{
    const Ref<IUIPanel> panel = Peek();
    m_stack.pop_back();
    Tell(panel, false, &IUIPanel::OnPop, transition);
    if (!m_stack.empty())
        Tell(Peek(), true, &IUIPanel::OnShow, transition);
    return panel;
}

} // namespace Tarrow
