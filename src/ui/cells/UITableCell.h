#pragma once

#include "engine/ui/widgets/RecyclingList.h"

namespace Tavro {

/// A cell of a recycling list that is selected by the button on its object.
class UITableCell : public RecycledCell {
public:
    static void Describe(TypeBuilder<UITableCell>& type);

    Event<UITableCell&> DidSelect;

protected:
    void OnAwake() override;

    virtual void OnCellDidClick() { DidSelect(*this); }
};

} // namespace Tavro
