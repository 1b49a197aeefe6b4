#pragma once

#include "engine/ui/widgets/Widget.h"

namespace Engine {

/// Raises an event when it is tapped.
class Button : public Widget, public IClickHandler {
public:
    static void Describe(TypeBuilder<Button>& type);

    void OnPointerClick(const PointerEvent& event) override;

    AuthoredEvent<> Clicked;
};

} // namespace Engine
