/*
 * Keeps an arrow at the screen's border for registered objects that are out of view. Objects enter
 * the manager's list when enabled and leave it when disabled, and the manager's events make the
 * controller create or destroy an indicator for them. Each indicator then projects its target
 * every frame, fades in when the target is off the screen, and moves to the point where the line
 * from the screen's centre to the target crosses the border. The controller undoes the canvas
 * scale on the container, so that these positions can be given in screen pixels.
 */
#include "ar/vivur/minimap/OffscreenIndicators.h"

#include "core/api/util/Line2.h"
#include "core/rendering/MainCameraProxy.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Sprite.h"
#include "engine/input/Screen.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/draw/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Tavro {

namespace {

constexpr float FADE_SECONDS = 0.2f;

/// The angle of the direction, in degrees from 0 to 360, 0 pointing left.
float Theta(float x, float y)
{
    // The half turn added moves the range of atan2 from -180..180 to 0..360: down is 90, right is
    // 180 and up is 270.
    return std::atan2(y, x) * 180 / std::numbers::pi_v<float> + 180;
}

bool ContainsWithBorder(const Rect& rect, Vector2 point)
{
    return point.x >= rect.x && point.x <= rect.XMax() && point.y >= rect.y && point.y <= rect.YMax();
}

} // namespace

void OffscreenObjectManager::Describe(TypeBuilder<OffscreenObjectManager>& type)
{
    type.NoMembers();
}

void OffscreenObjectManager::RegisterObject(const Ref<IOffscreenObject>& obj)
{
    // The list changes before the event, so a listener that reads it already finds the object.
    // Nothing filters duplicates: an object registered twice is listed twice and needs two
    // removals.
    m_objects.push_back(obj);
    OnObjectAdded(obj);
}

void OffscreenObjectManager::UnregisterObject(const Ref<IOffscreenObject>& obj)
{
    const auto found = std::find(m_objects.begin(), m_objects.end(), obj);
    if (found == m_objects.end())
        return;
    m_objects.erase(found);
    // Raised only for an object that was in the list, so unregistering an unknown one has no
    // effect.
    OnObjectRemoved(obj);
}

void OffscreenObject::Describe(TypeBuilder<OffscreenObject>& type)
{
    type.Field<&OffscreenObject::m_type>(Optional).Inject(&OffscreenObject::m_objectManager, Optional);
}

Vector3 OffscreenObject::WorldPosition() const
{
    return GetTransform().Position();
}

void OffscreenObject::OnEnable()
{
    if (m_objectManager)
        m_objectManager->RegisterObject(Ref<IOffscreenObject>(this));
}

void OffscreenObject::OnDisable()
{
    if (m_objectManager)
        m_objectManager->UnregisterObject(Ref<IOffscreenObject>(this));
}

void OffscreenIndicatorIconAssetArchive::Describe(TypeBuilder<OffscreenIndicatorIconAssetArchive>& type)
{
    type.NoMembers();
}

void OffscreenIndicatorView::Describe(TypeBuilder<OffscreenIndicatorView>& type)
{
    using Self = OffscreenIndicatorView;
    type.Field<&Self::m_indicatorTransform>()
        .Field<&Self::m_screenBorderInset>(Optional)
        .Field<&Self::m_rotOffsetDegrees>(Optional)
        .Field<&Self::m_iconImage>(Optional)
        .Inject(&Self::m_camera, Optional)
        .Inject(&Self::m_iconArchive, Optional);
}

void OffscreenIndicatorView::OnAwake()
{
    RefreshScreenBounds();
}

Vector2 OffscreenIndicatorView::ScreenCenter()
{
    return Vector2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())) / 2;
}

void OffscreenIndicatorView::RefreshScreenBounds()
{
    // The inset is taken from the full size, so half of it falls on either side: a width of 1100
    // with an inset of 100 leaves x from -500 to 500.
    const Vector2 size(static_cast<float>(Screen::Width()) - m_screenBorderInset,
                       static_cast<float>(Screen::Height()) - m_screenBorderInset);
    // The bounds are centred on zero, like the offsets from the screen's centre that OnUpdate
    // compares with them.
    m_screenBounds = Rect::FromMinMax(-size / 2, size / 2);
    m_botLeftAngleDegrees = Theta(m_screenBounds.x, m_screenBounds.y);
    m_botRightAngleDegrees = Theta(m_screenBounds.XMax(), m_screenBounds.y);
    // Opposite corners lie half a turn apart. A square gives 45 for bottom left, 135 for bottom
    // right, 225 for top right and 315 for top left.
    m_topLeftAngleDegrees = m_botRightAngleDegrees + 180;
    m_topRightAngleDegrees = m_botLeftAngleDegrees + 180;
}

void OffscreenIndicatorView::Set(const Ref<IOffscreenObject>& target)
{
    m_target = target;
    if (!m_target || !m_iconArchive || !m_iconImage)
        return;
    // Without a sprite for the type, the image keeps the one it has.
    if (const auto sprite = m_iconArchive->TryGet(m_target->Type()); sprite && *sprite)
        m_iconImage->SetSprite(*sprite);
}

void OffscreenIndicatorView::SetEnabled(bool isEnabled)
{
    m_isEnabled = isEnabled;
    if (isEnabled)
        FadeIn(FADE_SECONDS);
    else
        FadeOut(FADE_SECONDS);
}

// Picks the border side by angle, then solves the line through the centre for the other
// coordinate. With bounds of -500 to 500 and an offset of (800, 400), the angle is about 206.6,
// which falls on the right side and gives (500, 250).
Vector2 OffscreenIndicatorView::BorderPoint(Vector2 fromCenter, float& angleDegrees) const
{
    const float a = Theta(fromCenter.x, fromCenter.y);
    angleDegrees = a;
    const Line2 line{{0, 0}, fromCenter};
    // The left side spans the jump from 360 to 0, so it needs both tests. The checks after it rely
    // on this order, as each gives only the upper end of its range.
    if (a <= m_botLeftAngleDegrees || a > m_topLeftAngleDegrees)
        return {m_screenBounds.x, line.SolveForY(m_screenBounds.x)};
    if (a <= m_botRightAngleDegrees)
        return {line.SolveForX(m_screenBounds.y), m_screenBounds.y};
    if (a <= m_topRightAngleDegrees)
        return {m_screenBounds.XMax(), line.SolveForY(m_screenBounds.XMax())};
    return {line.SolveForX(m_screenBounds.YMax()), m_screenBounds.YMax()};
}

void OffscreenIndicatorView::OnUpdate()
{
    if (!m_target || !m_camera || !m_camera->HasValue())
        return;
    const Vector3 projected = m_camera->Value()->WorldToScreenPoint(m_target->WorldPosition());
    Vector2 v = Vector2(projected.x, projected.y) - ScreenCenter();
    const bool behind = projected.z < 0;
    const bool offscreen = behind || !ContainsWithBorder(m_screenBounds, v);
    if (!offscreen) {
        // SetEnabled is called only on a change; otherwise a new fade would start every frame. The
        // arrow keeps its last place while it fades out.
        if (m_isEnabled)
            SetEnabled(false);
        return;
    }
    if (!m_isEnabled)
        SetEnabled(true);
    // A point behind the camera is projected mirrored through the screen's centre, so the offset
    // is turned round to point to the target's true side.
    if (behind)
        v = -v;
    float angle = 0;
    GetRectTransform().SetAnchoredPosition(BorderPoint(v, angle));
    if (m_indicatorTransform)
        m_indicatorTransform->SetLocalRotation(Quaternion::Euler(0, 0, angle + m_rotOffsetDegrees));
}

void OffscreenIndicatorViewController::Describe(TypeBuilder<OffscreenIndicatorViewController>& type)
{
    using Self = OffscreenIndicatorViewController;
    type.Field<&Self::m_indicatorPrefab>().Field<&Self::m_indicatorContainer>().Inject(&Self::m_offscreenObjectManager,
                                                                                       Optional);
}

void OffscreenIndicatorViewController::OnStart()
{
    // Done before the first indicators are created, so they never appear under a scaled container.
    UnscaleContainer();
    if (!m_offscreenObjectManager)
        return;
    m_offscreenObjectManager->OnObjectAdded += {this, &OffscreenIndicatorViewController::OnObjectAdded};
    m_offscreenObjectManager->OnObjectRemoved += {this, &OffscreenIndicatorViewController::OnObjectRemoved};
    // Objects registered before this start raised their event unheard, so their indicators are
    // made here.
    for (const Ref<IOffscreenObject>& obj : m_offscreenObjectManager->Objects())
        OnObjectAdded(obj);
}

void OffscreenIndicatorViewController::OnUpdate()
{
    // Repeated every frame because the canvas scale can change, for instance with the screen's
    // size.
    UnscaleContainer();
}

void OffscreenIndicatorViewController::UnscaleContainer()
{
    // Under a canvas scaled for a larger screen the arrows stood off the border by that scale.
    const Ref<Engine::Canvas> canvas = GetComponentInParent<Engine::Canvas>();
    if (!m_indicatorContainer || !canvas)
        return;
    const float scale = canvas->Root().ScaleFactor();
    // A canvas scale of 2 gives the container 0.5, so one unit inside it is one screen pixel
    // again. A scale of 0 or less falls back to 1 and avoids the division.
    const Vector3 wanted = Vector3::One() * (scale > 0 ? 1 / scale : 1);
    if (m_indicatorContainer->LocalScale() != wanted)
        m_indicatorContainer->SetLocalScale(wanted);
}

void OffscreenIndicatorViewController::OnDestroy()
{
    if (!m_offscreenObjectManager)
        return;
    m_offscreenObjectManager->OnObjectAdded -= {this, &OffscreenIndicatorViewController::OnObjectAdded};
    m_offscreenObjectManager->OnObjectRemoved -= {this, &OffscreenIndicatorViewController::OnObjectRemoved};
}

void OffscreenIndicatorViewController::OnObjectAdded(const Ref<IOffscreenObject>& obj)
{
    if (!obj)
        return;
    const Ref<OffscreenIndicatorView> indicator = Engine::Instantiate(m_indicatorPrefab, m_indicatorContainer);
    indicator->Set(obj);
    // The raw pointer serves only as the key by which OnObjectRemoved finds the indicator again.
    m_indicators[obj.Get()] = indicator;
}

void OffscreenIndicatorViewController::OnObjectRemoved(const Ref<IOffscreenObject>& obj)
{
    const auto found = m_indicators.find(obj.Get());
    if (found == m_indicators.end())
        return;
    // The indicator may already be gone; its entry is erased either way.
    if (found->second)
        Engine::Destroy(found->second->GetSceneObject());
    m_indicators.erase(found);
}

} // namespace Tavro
