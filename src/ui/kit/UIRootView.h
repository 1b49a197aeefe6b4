#pragma once

#include "engine/ui/Canvas.h"
#include "ui/kit/UIView.h"

namespace Nerin {

/// The canvas under which a window places its view controllers.
class UIRootView : public UIView {
public:
    static void Describe(TypeBuilder<UIRootView>& type);

    const Ref<Canvas>& GetCanvas() const { return m_canvas; }

protected:
    void OnAwake() override { m_canvas = GetSceneObject().GetOrAddComponent<Canvas>(); }

private:
    Ref<Canvas> m_canvas;
};

} // namespace Nerin
