#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Animator;
}

namespace Tavro {

/// The animation of a close button. What a tap closes is bound on the button itself.
class UniversalCloseButton final : public Component {
public:
    static void Describe(TypeBuilder<UniversalCloseButton>& type);

    void PlayCloseAnimation();

private:
    Ref<Animator> m_animator;
    std::string m_closeAnimatorTriggerName = "Close";
};

} // namespace Tavro
