/*
 * Picks the given rectangle, or else the cell's own, for RebuildNextFrame.
 */
#include "ui/kit/driftel/DriftelCell.h"

#include "ui/kit/Relayout.h"

namespace Nerin {

Routine DriftelCellBase::RebuildLayout(Ref<RectTransform> rectTransform)
{
    return RebuildNextFrame(rectTransform ? rectTransform : RectTransform::Of(*this));
}

} // namespace Nerin
