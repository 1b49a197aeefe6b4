/*
 * Fits a rectangle to its layout's preferred height and carries the change up through the
 * listening controllers. A request waits RebuildFrames frames, then RebuildNow sets the height and
 * fires OnHeightChanged, which starts the same wait in each listener. The scheduler comes from
 * OnAwake, so that has to run before a rebuild is requested.
 */
#include "platform/social/screens/DynamicHeightController.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "platform/social/core/Scheduler.h"
#include "platform/social/screens/Indicators.h"

#include <algorithm>

namespace Veltrix::Platform::CrossGameSocial {

void DynamicHeightController::Describe(TypeBuilder<DynamicHeightController>& type)
{
    type.Field<&DynamicHeightController::m_parent>().Field<&DynamicHeightController::m_layoutGroup>();
}

void DynamicHeightController::OnAwake()
{
    m_scheduler = GetSceneObject().GetOrAddComponent<Internal::Scheduler>();
}

void DynamicHeightController::ListenToChild(const Ref<DynamicHeightController>& child)
{
    // A second subscription would make one change of the child request two rebuilds.
    if (!child || std::ranges::find(m_children, child) != m_children.end())
        return;
    m_children.push_back(child);
    child->OnHeightChanged += {this, &DynamicHeightController::Rebuild};
}

void DynamicHeightController::RemoveChild(const Ref<DynamicHeightController>& child)
{
    const auto found = std::ranges::find(m_children, child);
    if (found == m_children.end())
        return;
    m_children.erase(found);
    child->OnHeightChanged -= {this, &DynamicHeightController::Rebuild};
}

Promises::Future<> DynamicHeightController::RebuildWithPromise()
{
    // Set at the request, not when the frames are up, so that Depth counts a rebuild that is still
    // waiting.
    m_rebuilding = true;
    return m_scheduler->RunInFrames(RebuildFrames, {this, &DynamicHeightController::RebuildNow});
}

void DynamicHeightController::RebuildNow()
{
    if (m_layoutGroup && m_parent) {
        UiExt::SetHeight(*m_parent, m_layoutGroup->Measure(Axis::Vertical).preferred);
        if (m_parent->GetSceneObject().IsActiveInHierarchy())
            Layouts::RebuildNow(*m_parent);
    }
    // Fires even without a parent or layout group, so that the chain above still goes on.
    OnHeightChanged();
    m_rebuilding = false;
}

int DynamicHeightController::Depth() const
{
    int deepest = 0;
    for (const Ref<DynamicHeightController>& child : m_children) {
        if (child)
            deepest = std::max(deepest, child->Depth());
    }
    // A pending child will set off this controller too, so it counts even without a request of its
    // own. When a leaf rebuilds, Depth is 1 for the leaf, 2 for its parent and 3 for its
    // grandparent, where OnLastRebuild then waits 6 frames.
    if (deepest > 0)
        return deepest + 1;
    return m_rebuilding ? 1 : 0;
}

void DynamicHeightController::OnLastRebuild(Callback<> onLastRebuild)
{
    m_scheduler->RunInFrames(Depth() * RebuildFrames, std::move(onLastRebuild)).Dispose();
}

} // namespace Veltrix::Platform::CrossGameSocial
