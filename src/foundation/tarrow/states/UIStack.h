#pragma once

#include "engine/object/Object.h"

#include <memory>
#include <vector>

namespace Tarrow {

class IUIPanel : public virtual Object {
public:
    virtual bool IsActive() const = 0;
    virtual void SetIsActive(bool isActive) = 0;

    virtual void OnPush(bool doTransition) = 0;
    virtual void OnPop(bool doTransition) = 0;
    /// It has been uncovered, or covered.
    virtual void OnShow(bool doTransition) = 0;
    virtual void OnHide(bool doTransition) = 0;
};

/// A stack of panels, of which only the top one is active. It shares in owning each panel on it, so a
/// panel that nothing else holds stays alive until it is popped or cleared.
class UIStack final {
public:
    /// Intro is for the panel that comes to the top, Outro for the one that leaves it.
    enum class Transition { None, Intro, Outro, Full };

    int Count() const { return static_cast<int>(m_stack.size()); }
    /// By identity.
    bool Contains(const IUIPanel* panel) const;
    /// Peek and Pop throw when the stack is empty.
    std::shared_ptr<IUIPanel> Peek() const;

    void Push(std::shared_ptr<IUIPanel> panel, Transition transition = Transition::Full);
    std::shared_ptr<IUIPanel> Pop(Transition transition = Transition::Full);
    /// Tells no panel.
    void Clear() { m_stack.clear(); }

private:
    std::vector<std::shared_ptr<IUIPanel>> m_stack;
};

} // namespace Tarrow
