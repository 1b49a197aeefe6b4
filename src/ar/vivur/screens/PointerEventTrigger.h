#pragma once

#include "engine/object/Event.h"
#include "engine/ui/Pointers.h"

namespace Tavro {

/// Tells what a finger does on its object's rectangle: pressed, lifted, or slid off it while pressed.
class PointerEventTrigger final : public Component, public IPressHandler, public IDragHandler {
public:
    static void Describe(TypeBuilder<PointerEventTrigger>& type);

    Event<> PointerDown;
    Event<> PointerUp;
    /// Once a press, when the finger leaves the rectangle; lifting it outside then raises no PointerUp.
    Event<> PointerExit;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnDisable() override { m_isPressed = false; }

private:
    bool m_isPressed = false;
};

} // namespace Tavro
