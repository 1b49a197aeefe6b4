#pragma once

#include "engine/math/Color.h"
#include "engine/reflect/AuthoredEvent.h"
#include "engine/ui/Pointers.h"

namespace Engine {

/// The base of controls. It tints the drawables on its own object while it is pressed or switched off.
/// A derived widget that overrides a hook calls the base's too.
class Widget : public Component, public IPressHandler {
public:
    static void Describe(TypeBuilder<Widget>& type);

    /// Its own flag.
    bool IsInteractable() const { return m_isInteractable; }
    void SetInteractable(bool isInteractable) { m_isInteractable = isInteractable; }
    /// Also active, enabled, and allowed by the canvas groups above.
    bool AcceptsInput() const;
    bool IsPressed() const { return m_isPressed; }
    Color Tint() const;

    void OnPointerDown(const PointerEvent& event) override { m_isPressed = m_wasPressAccepted = Accepts(event); }
    void OnPointerUp(const PointerEvent&) override { m_isPressed = false; }

protected:
    void OnDisable() override { m_isPressed = m_wasPressAccepted = false; }

    bool Accepts(const PointerEvent& event) const { return event.button == MouseButton::Left && AcceptsInput(); }
    /// A press made while the widget took no input does not become a click of it when it lifts later.
    bool AcceptsClick(const PointerEvent& event) const { return m_wasPressAccepted && Accepts(event); }

private:
    Color m_pressedTint{0.8f, 0.8f, 0.8f};
    Color m_disabledTint{0.7f, 0.7f, 0.7f, 0.5f};
    bool m_isInteractable = true;
    bool m_isPressed = false;
    bool m_wasPressAccepted = false;
};

} // namespace Engine
