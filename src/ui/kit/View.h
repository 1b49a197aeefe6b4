#pragma once

#include "engine/scene/SceneObject.h"

namespace Nerin {

/// The three layers of a screen. It is on the first child of every view controller.
class View : public Component {
public:
    static void Describe(TypeBuilder<View>& type);

    const Ref<Transform>& Background() const { return m_background; }
    const Ref<Transform>& SafeArea() const { return m_safeArea; }
    /// Where the controllers that this screen presents are placed.
    const Ref<Transform>& Foreground() const { return m_foreground; }

    void Inject(Ref<Transform> background, Ref<Transform> safeArea, Ref<Transform> foreground);
    /// For authoring: takes the first three children as the layers, if there are that many.
    void Reset();

protected:
    void OnAwake() override;

private:
    Ref<Transform> m_background;
    Ref<Transform> m_safeArea;
    Ref<Transform> m_foreground;
};

} // namespace Nerin
