#pragma once

#include "engine/ui/draw/Image.h"

namespace Tavro {

/// An image that leans.
class UISkewableImage : public Image {
public:
    static void Describe(TypeBuilder<UISkewableImage>& type);

    /// In degrees: x moves the top edge to the right, y moves the right edge up.
    Vector2 Skew;

protected:
    void PaintShape(Painter& painter, Rect rect) const override;
};

} // namespace Tavro
