#pragma once

#include "engine/object/Ref.h"

namespace Tavro {

class UIViewController;

/// The record of the open screens.
class IUIManager : public virtual Object {
public:
    /// The one that loaded last.
    virtual Ref<UIViewController> CurrentViewController() const = 0;
    /// Dismisses them all, from the top down.
    virtual void ClearWindows() = 0;
    /// While an open screen blocks, or the main scene is not active yet.
    virtual bool ViewIsBlocked() const = 0;
};

} // namespace Tavro
