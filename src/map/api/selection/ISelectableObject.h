#pragma once

#include "engine/math/Vector.h"
#include "engine/object/Object.h"
#include "map/api/selection/SelectableType.h"

namespace Tavro {

/// What a tap on the map can select.
class ISelectableObject : public virtual Object {
public:
    virtual bool IsSelectable() const = 0;
    virtual void SetIsSelectable(bool isSelectable) = 0;
    virtual SelectableType GetSelectableType() const = 0;
    /// At the world point where the tap's ray met the object's collider.
    virtual void OnSelected(Vector3 selectionPosition) = 0;
};

} // namespace Tavro
