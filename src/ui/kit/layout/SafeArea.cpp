/*
 * Fits a rectangle to the screen's safe area by writing its anchors as fractions of the screen.
 * Refresh runs on waking and at every update, but goes on only when the area has changed. In the
 * editor, SafeAreaSimulation writes its device into a process-wide variable, and GetSafeArea then
 * works from a table of fractions instead of the real screen. An optional scaler is given the
 * height of the area.
 */
#include "ui/kit/layout/SafeArea.h"

#include "engine/base/ProcessWide.h"
#include "engine/input/Screen.h"
#include "engine/ports/SystemInfo.h"
#include "engine/reflect/TypeBuilder.h"

namespace Nerin {

namespace {

/// Safe areas as fractions of the screen.
struct SimulatedDevice {
    SafeArea::SimDevice device;
    Rect portrait;
    Rect landscape;
};

constexpr SimulatedDevice SIMULATED_DEVICES[] = {
    {SafeArea::SimDevice::iPhoneX, {0, 0.04187192f, 1, 0.9039409f}, {0.05418719f, 0.056f, 0.8916256f, 0.944f}},
    {SafeArea::SimDevice::iPhoneXsMax,
     {0, 0.03794643f, 1, 0.9129464f},
     {0.04910714f, 0.05072464f, 0.9017857f, 0.9492754f}},
};

ProcessWide<SafeArea::SimDevice> s_sim;

} // namespace

void SafeScaler::Describe(TypeBuilder<SafeScaler>& type)
{
    type.Field<&SafeScaler::m_ParentToScale>();
}

void SafeScaler::SetScale(float height)
{
    if (!m_ParentToScale) {
        LogError("Parent to scale is null");
        return;
    }
    // A height of 1500 on a screen 2000 high gives 0.75. A scale of 0 would make the object
    // vanish, so 1 takes its place.
    const float scale = std::abs(height / Screen::Size().y);
    m_ParentToScale->SetLocalScale(Vector3::One() * (scale == 0 ? 1 : scale));
}

void SafeArea::Describe(TypeBuilder<SafeArea>& type)
{
    type.Field<&SafeArea::m_conformX>().Field<&SafeArea::m_conformY>().Field<&SafeArea::m_SafeScaler>(Optional);
}

SafeArea::SimDevice& SafeArea::Sim()
{
    return *s_sim;
}

Rect SafeArea::GetSafeArea()
{
    if (Sim() == SimDevice::None || !SystemInfo::Current().isEditor)
        return Screen::SafeArea();
    const auto* simulated = std::ranges::find(SIMULATED_DEVICES, Sim(), &SimulatedDevice::device);
    if (simulated == std::end(SIMULATED_DEVICES))
        return {};
    const Vector2 screen = Screen::Size();
    // A square screen counts as landscape. For iPhoneX on a screen of 1000 by 2000, the portrait
    // share gives y of about 84 and a height of about 1808, at full width.
    const Rect share = screen.y > screen.x ? simulated->portrait : simulated->landscape;
    return {share.x * screen.x, share.y * screen.y, share.width * screen.x, share.height * screen.y};
}

void SafeArea::OnAwake()
{
    m_panel = RectTransform::Find(GetSceneObject());
    if (!m_panel) {
        LogError("Cannot apply safe area - no RectTransform found on {}", ObjectName());
        Destroy(GetSceneObject());
    }
    // Also reached after the failure above, where the missing panel makes Refresh return at once.
    Refresh();
}

void SafeArea::Refresh()
{
    Rect area = GetSafeArea();
    if (!m_panel || std::exchange(m_lastSafeArea, area) == area)
        return;
    const Vector2 screen = Screen::Size();
    // An axis that does not conform spans the whole screen, so its anchors become 0 and 1. With Y
    // switched off, the scaler also gets the full height, and so a scale of 1.
    if (!m_conformX)
        area = {0, area.y, screen.x, area.height};
    if (!m_conformY)
        area = {area.x, 0, area.width, screen.y};
    m_panel->SetAnchors({area.x / screen.x, area.y / screen.y}, {area.XMax() / screen.x, area.YMax() / screen.y});
    if (m_SafeScaler)
        m_SafeScaler->SetScale(area.height);
}

void SafeAreaSimulation::Describe(TypeBuilder<SafeAreaSimulation>& type)
{
    type.Field<&SafeAreaSimulation::Device>();
}

void SafeAreaSimulation::OnAwake()
{
    if (!SystemInfo::Current().isEditor)
        Destroy(GetSceneObject());
}

void SafeAreaSimulation::OnUpdate()
{
    if (SystemInfo::Current().isEditor)
        SafeArea::Sim() = Device;
}

} // namespace Nerin
