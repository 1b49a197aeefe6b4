/*
 * Keeps a queue of layout trees that need work and rebuilds them in the frame's layout phase, or
 * at once on request. MarkDirty climbs to the root of a tree and queues it once. Rebuild then
 * measures from the leaves up and arranges from the root down, first for one axis and then for the
 * other. Flags on each rectangle stop double queueing and re-entry.
 */
#include "engine/ui/layout/Layouts.h"

#include "engine/base/ProcessWide.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/layout/SizeFitter.h"

#include <algorithm>

namespace Engine {

namespace {

/// Rebuilds may dirty other trees. Those that keep dirtying each other get no more than this in one frame.
constexpr int MAX_ROUNDS = 32;

struct Queue : Object {
    Queue()
    {
        Frame::On(FramePhase::Layout) += {this, [] { Layouts::RebuildDirty(); }};
    }

    std::vector<Ref<RectTransform>> roots;
};

ProcessWide<Queue> s_queue;

RectTransform* ParentOf(const RectTransform& rect)
{
    const SceneObject* parent = rect.GetSceneObject().ParentObject();
    return parent ? RectTransform::Find(*parent) : nullptr;
}

} // namespace

void Layouts::MarkDirty(RectTransform& rect)
{
    RectTransform* root = &rect;
    // Climbs while the parent has a group and this rectangle is not ignored, as only then can its
    // size matter to the parent.
    for (RectTransform* parent; (parent = ParentOf(*root)) && parent->m_group && !root->m_isIgnored; root = parent) {
        // Only the size that a rebuild gives its own root is news to the groups above.
        if (parent->m_isRebuilding)
            return;
    }
    if ((root->m_group || root->m_isFitted) && !root->m_isRebuilding && root->GetSceneObject().IsActiveInHierarchy()
        && !std::exchange(root->m_isQueued, true))
        s_queue->roots.emplace_back(root);
}

void Layouts::RebuildNow(RectTransform& rect)
{
    // Only roots that this rebuild adds are handled here. Earlier ones keep their place for the
    // layout phase or for an outer call.
    const size_t waiting = s_queue->roots.size();
    Rebuild(rect);
    RebuildQueued(waiting);
}

void Layouts::RebuildDirty()
{
    RebuildQueued(0);
}

void Layouts::RebuildQueued(size_t first)
{
    auto& roots = s_queue->roots;
    size_t next = first;
    for (int round = 0; round < MAX_ROUNDS; ++round) {
        // Roots added during a round wait for the next. Indices are used because a rebuild may
        // grow the list and move its storage.
        for (const size_t end = roots.size(); next < std::min(end, roots.size()); ++next) {
            if (RectTransform* root = std::exchange(roots[next], nullptr).Get()) {
                root->m_isQueued = false;
                Rebuild(*root);
            }
        }
    }
    // What lies before `first` may be in the hands of a caller further up.
    const auto start = roots.begin() + static_cast<ptrdiff_t>(std::min(first, roots.size()));
    // Handled entries are null by now and go. Roots left over after the last round stay queued for
    // a later call.
    roots.erase(std::remove_if(start, roots.end(), [](const Ref<RectTransform>& root) { return !root; }), roots.end());
}

void Layouts::Rebuild(RectTransform& root)
{
    if (!root.GetSceneObject().IsActiveInHierarchy() || std::exchange(root.m_isRebuilding, true))
        return;
    Guarded([&] {
        // The horizontal axis is finished before the vertical one starts, so that a height can
        // depend on the final width, as in a flexible grid.
        for (const Axis axis : BOTH_AXES) {
            Measure(root, axis);
            if (const auto fitter = root.m_isFitted ? root.GetComponent<SizeFitter>() : nullptr)
                fitter->Fit(axis);
            Arrange(root, axis);
        }
    });
    root.m_isRebuilding = false;
}

void Layouts::Measure(RectTransform& rect, Axis axis)
{
    // Collected once per rebuild; the vertical pass uses the same list.
    if (rect.m_group && axis == Axis::Horizontal)
        rect.m_group->CollectChildren();
    // The group is checked again at each step, since a component's code may disable it and so
    // clear the pointer.
    for (size_t i = 0; rect.m_group && i < rect.m_group->Children().size(); ++i) {
        if (RectTransform* child = rect.m_group->Children()[i].Get())
            Measure(*child, axis);
    }

    SizeRequest request;
    const LayoutElement* element = nullptr;
    const SizeFitter* fitter = nullptr;
    for (const auto& component : rect.GetSceneObject().Components().subspan(1)) { // The first is the Transform.
        if (component.get() == &rect || !component->IsEnabled())
            continue;
        const Component& each = *component;
        const std::type_info& type = typeid(each);
        if (type == typeid(LayoutElement)) {
            element = static_cast<const LayoutElement*>(component.get());
        } else if (type == typeid(SizeFitter)) {
            fitter = static_cast<const SizeFitter*>(component.get());
        } else if (auto* content = dynamic_cast<IMeasurable*>(component.get())) {
            const SizeRequest measured = content->Measure(axis);
            // Several components may measure the same object, and the largest of each part wins.
            request = {std::max(request.min, measured.min), std::max(request.preferred, measured.preferred),
                       std::max(request.flexible, measured.flexible)};
        }
    }
    // A fitted axis ignores the rectangle's own size; otherwise an own size above 0 replaces what
    // was measured, so content of 300 with an own size of 200 asks for 200. A LayoutElement has
    // the last word.
    if (fitter && fitter->Fits(axis))
        request.isFixed = true;
    else if (const float own = Along(rect.m_ownSize, axis); own > 0)
        request = {.min = own, .preferred = own, .isFixed = true};
    rect.m_requests[static_cast<int>(axis)] = element ? element->Override(request, axis) : request;
}

void Layouts::Arrange(RectTransform& rect, Axis axis)
{
    // Parents go first, because a child's group places its content within the size given here.
    if (rect.m_group)
        rect.m_group->Arrange(axis);
    for (size_t i = 0; rect.m_group && i < rect.m_group->Children().size(); ++i) {
        if (RectTransform* child = rect.m_group->Children()[i].Get())
            Arrange(*child, axis);
    }
}

} // namespace Engine
