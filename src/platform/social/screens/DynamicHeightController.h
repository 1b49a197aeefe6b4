#pragma once

#include "engine/object/Event.h"
#include "engine/scene/Component.h"
#include "foundation/promises/Future.h"

#include <vector>

namespace Engine {
class LayoutGroup;
class RectTransform;
} // namespace Engine

namespace Veltrix::Platform::CrossGameSocial {

namespace Internal {
class Scheduler;
}

/// Sets a rectangle's height to what its vertical layout asks, two frames after a request, and passes each change on
/// to the controllers that listen to it. A nested chain settles from the inside out, two frames a level.
class DynamicHeightController final : public Component {
public:
    static void Describe(TypeBuilder<DynamicHeightController>& type);

    static constexpr int RebuildFrames = 2;

    /// Rebuilds this one whenever the child's height changes.
    void ListenToChild(const Ref<DynamicHeightController>& child);
    void RemoveChild(const Ref<DynamicHeightController>& child);
    void Rebuild() { RebuildWithPromise().Dispose(); }
    Promises::Future<> RebuildWithPromise();
    /// Once the longest chain of pending rebuilds below has had its frames; at once when none is pending.
    void OnLastRebuild(Callback<> onLastRebuild);
    /// The levels of the longest pending chain.
    int Depth() const;

    Event<> OnHeightChanged;

private:
    void OnAwake() override;
    void RebuildNow();

    Ref<RectTransform> m_parent;
    Ref<LayoutGroup> m_layoutGroup;
    Ref<Internal::Scheduler> m_scheduler;
    bool m_rebuilding = false;
    std::vector<Ref<DynamicHeightController>> m_children;
};

} // namespace Veltrix::Platform::CrossGameSocial
