/*
 * Keeps a stack of panels and tells them when they are added, covered, uncovered or removed. In
 * both Push and Pop, the panel leaving the top hears of it before the one that takes its place.
 */
#include "foundation/tarrow/states/UIStack.h"

#include "engine/base/Error.h"
#include "foundation/tarrow/values/BitField.h"

#include <algorithm>

namespace Tarrow {
namespace {

using Transition = UIStack::Transition;

// Sets the active state first, then passes on the flag that fits the direction. Pushing B over A
// with only Intro set calls OnHide(false) on A and OnPush(true) on B.
void Tell(IUIPanel& panel, bool isOnTop, void (IUIPanel::*news)(bool), Transition transition)
{
    panel.SetIsActive(isOnTop);
    (panel.*news)(BitField::IsFlagSet(transition, isOnTop ? Transition::Intro : Transition::Outro));
}

} // namespace

bool UIStack::Contains(const IUIPanel* panel) const
{
    return std::ranges::find(m_stack, panel, &std::shared_ptr<IUIPanel>::get) != m_stack.end();
}

std::shared_ptr<IUIPanel> UIStack::Peek() const
{
    if (m_stack.empty())
        throw InvalidOperationError("Stack empty.");
    return m_stack.back();
}

void UIStack::Push(std::shared_ptr<IUIPanel> panel, Transition transition)
{
    if (!panel)
        throw ArgumentError("There is no panel to push");
    if (!m_stack.empty())
        Tell(*m_stack.back(), false, &IUIPanel::OnHide, transition);
    m_stack.push_back(panel);
    Tell(*panel, true, &IUIPanel::OnPush, transition);
}

std::shared_ptr<IUIPanel> UIStack::Pop(Transition transition)
{
    // Peek throws on an empty stack, before anything has changed. The copy keeps the panel alive
    // once it is off the stack.
    std::shared_ptr<IUIPanel> panel = Peek();
    m_stack.pop_back();
    Tell(*panel, false, &IUIPanel::OnPop, transition);
    if (!m_stack.empty())
        Tell(*m_stack.back(), true, &IUIPanel::OnShow, transition);
    return panel;
}

} // namespace Tarrow
