#pragma once

#include "engine/ui/text/Label.h"
#include "engine/ui/widgets/Widget.h"

#include <memory>
#include <span>

namespace Engine {

class SurfaceList;
struct Surface;

/// A text that is at least partly on the screen. Rectangles are in screen space.
struct VisibleText {
    Ref<Label> label;
    std::string text; ///< Without tags.
    Rect bounds;
    bool fits = true;       ///< Within its own rectangle.
    bool isCovered = false; ///< Its middle lies under something opaque.
};

/// A button, toggle, field or slider that is at least partly on the screen.
struct VisibleWidget {
    Ref<Widget> widget;
    std::string caption; ///< Its first visible text, if it has one.
    Rect bounds;
    std::optional<Vector2> tapPoint; ///< Where a tap reaches it; none if other things are in the way.
};

/// What a player sees now, from back to front, for scripts that play as one. Pointers::HitAt tells what is hit.
struct UiSurvey {
    static UiSurvey Take();
    /// As Take, with every tapPoint left empty, for ReachOf to find for the widgets asked about: finding every
    /// widget's tests many points against every surface, which costs more than the rest of the survey.
    static UiSurvey TakeWithoutReach();
    /// The widget's tapPoint, on the screen as it was surveyed.
    std::optional<Vector2> ReachOf(const VisibleWidget& shown) const;
    /// What the survey saw, from back to front, and what a tap there hit then: as a new SurfaceList would tell until
    /// the screen changes.
    std::span<const Surface> Surfaces() const;
    SceneObject* HitAt(Vector2 screenPoint) const;

    std::vector<VisibleText> texts;
    std::vector<VisibleWidget> widgets;

private:
    static UiSurvey TakeReaching(bool findsTapPoints);

    std::shared_ptr<const SurfaceList> m_surfaces;
};

} // namespace Engine
