#pragma once

#include "engine/ui/widgets/Widget.h"

namespace Engine {

class Toggle;

/// Keeps at most one of the toggles that name it on.
class ToggleGroup final : public Component {
public:
    static void Describe(TypeBuilder<ToggleGroup>& type);

    /// Whether the one that is on may be switched off, leaving none.
    bool AllowsNone() const { return m_allowsNone; }
    void SetAllowsNone(bool allowsNone) { m_allowsNone = allowsNone; }
    /// Of its enabled toggles.
    Ref<Toggle> ActiveToggle() const;

private:
    friend class Toggle;

    std::vector<Ref<Toggle>> m_toggles;
    bool m_allowsNone = false;
};

/// A switch that a tap flips.
class Toggle : public Widget, public IClickHandler {
public:
    static void Describe(TypeBuilder<Toggle>& type);

    bool IsOn() const { return m_isOn; }
    /// Raises ValueChanged if the value changes.
    void SetOn(bool isOn) { Set(isOn, true); }
    void SetOnSilently(bool isOn) { Set(isOn, false); }

    const Ref<ToggleGroup>& Group() const { return m_group; }
    void SetGroup(Ref<ToggleGroup> group);
    /// An object that is active exactly while the toggle is on.
    void SetMark(Ref<SceneObject> mark);

    void OnPointerClick(const PointerEvent& event) override;
    /// Flips it as a tap would, for other ways of confirming.
    virtual void OnSubmit();

    AuthoredEvent<bool> ValueChanged;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(bool isOn, bool notifies);
    void SwitchOthersOff(bool notifies);
    void Join();
    void Leave();
    void ShowMark();

    Ref<ToggleGroup> m_group;
    Ref<SceneObject> m_mark;
    bool m_isOn = false;
};

} // namespace Engine
