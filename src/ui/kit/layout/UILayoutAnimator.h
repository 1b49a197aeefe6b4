#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

namespace Nerin {

class UILayout;
class UILayoutAnimation;

/// Steps the animations of all layouts, once a frame. Reach it through UILayout.
class UILayoutAnimator final : public Component {
public:
    /// Made when there is none.
    static UILayoutAnimator& Instance();

    void Animate(float duration, float delay, std::optional<Curve> customCurve, const Callback<>& animAction,
                 Callback<> completeAction, Ref<UILayout> owner);

    // For the animation under definition.
    void AddDelay(float extraDelay);
    void AddDuration(float extraDuration);
    /// Outside a definition, calls the function with 1 at once.
    void Animatable(Callback<void(float)> customAnim);

    void CancelAnimations(const UILayout& target);
    void CompleteAnimations(const UILayout& target);
    bool IsAnimating(const UILayout& target) const;

private:
    void OnUpdate() override;

    std::vector<std::shared_ptr<UILayoutAnimation>> m_animations; ///< One that ends leaves a null until the next pass.
};

} // namespace Nerin
