#pragma once

#include "engine/ui/text/Label.h"
#include "engine/ui/widgets/Widget.h"

namespace Engine {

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

    std::vector<VisibleText> texts;
    std::vector<VisibleWidget> widgets;
};

} // namespace Engine
