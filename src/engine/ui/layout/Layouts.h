#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {

/// A component whose content has a size of its own, such as a text or a group.
class IMeasurable : public virtual Object {
public:
    /// Heights are asked for once the widths are settled.
    virtual SizeRequest Measure(Axis axis) = 0;
};

/// Automatic layout. A tree of groups is rebuilt as a whole, in FramePhase::Layout, when something in it changed:
/// widths are measured from the leaves up and handed out from the root down, then heights.
class Layouts {
public:
    /// Its size, its content or its children changed.
    static void MarkDirty(RectTransform& rect);
    /// Lays out an active rectangle and the groups below it now.
    static void RebuildNow(RectTransform& rect);
    /// Does now what is waiting for this frame's layout phase.
    static void RebuildDirty();

    /// As of the last rebuild that reached it.
    static SizeRequest RequestOf(const RectTransform& rect, Axis axis)
    {
        return rect.m_requests[static_cast<int>(axis)];
    }

private:
    static void RebuildQueued(size_t first);
    static void Rebuild(RectTransform& root);
    static void Measure(RectTransform& rect, Axis axis);
    static void Arrange(RectTransform& rect, Axis axis);
};

} // namespace Engine
