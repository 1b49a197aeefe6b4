#pragma once

#include "ui/kit/UIView.h"

namespace Tavro {

/// Stays on top of a moving transform.
class FollowTargetUIView : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<FollowTargetUIView>& type);

    Ref<Transform> Target;

protected:
    void OnUpdate() override;
};

} // namespace Tavro
