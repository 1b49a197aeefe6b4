#pragma once

#include "engine/object/Callback.h"
#include "engine/object/Ref.h"

namespace Tavro {

class UIViewController;
enum class PlayerTutorialType : int32_t;

/// The once-only tips that screens show themselves, as pages of a modal.
class IFTUEModalManager : public virtual Object {
public:
    /// Shows nothing, and runs nothing, when the player has seen the tip before.
    virtual bool TryShowJIT(PlayerTutorialType type, Callback<> onConfirmCallback,
                            const Ref<UIViewController>& parentViewController) = 0;
    /// Also a tip seen before. Over the parent when there is one.
    virtual void ShowJIT(PlayerTutorialType type, Callback<> onConfirmCallback,
                         const Ref<UIViewController>& parentViewController) = 0;
};

} // namespace Tavro
