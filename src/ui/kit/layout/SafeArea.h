#pragma once

#include "engine/ui/RectTransform.h"

namespace Nerin {

/// Scales an object by the safe area's share of the screen's height.
class SafeScaler : public Component {
public:
    static void Describe(TypeBuilder<SafeScaler>& type);

    void SetScale(float height);

private:
    Ref<Transform> m_ParentToScale;
};

/// Anchors its rectangle to the part of the screen that no notch covers.
class SafeArea : public Component {
public:
    enum class SimDevice { None, iPhoneX, iPhoneXsMax };

    static void Describe(TypeBuilder<SafeArea>& type);

    /// The device that an authoring tool pretends to be.
    static SimDevice& Sim();
    /// In screen pixels.
    static Rect GetSafeArea();

private:
    void OnAwake() override;
    void OnUpdate() override { Refresh(); }

    void Refresh();

    Ref<RectTransform> m_panel;
    Rect m_lastSafeArea;
    bool m_conformX = true;
    bool m_conformY = true;
    Ref<SafeScaler> m_SafeScaler;
};

/// Chooses the simulated device in an authoring tool. Anywhere else it removes its object.
class SafeAreaSimulation : public Component {
public:
    static void Describe(TypeBuilder<SafeAreaSimulation>& type);

    SafeArea::SimDevice Device = SafeArea::SimDevice::None;

private:
    void OnAwake() override;
    void OnUpdate() override;
};

} // namespace Nerin
