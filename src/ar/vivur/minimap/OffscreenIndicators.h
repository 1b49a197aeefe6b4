#pragma once

#include "assets/archives/AssetArchiveBase.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/object/Event.h"
#include "ui/kit/UIView.h"

#include <map>
#include <vector>

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Tavro {

class MainCameraProxy;

enum class OffscreenObjectType : int32_t { None = 0, Player = 1, Projectile = 2, Enemy = 3 };

/// Something of the fight that an arrow at the screen's border points at while it is out of view.
class IOffscreenObject : public virtual Object {
public:
    virtual Vector3 WorldPosition() const = 0;
    virtual OffscreenObjectType Type() const = 0;
};

/// The fight's objects that want an arrow while out of view.
class OffscreenObjectManager final : public virtual Object {
public:
    static void Describe(TypeBuilder<OffscreenObjectManager>& type);

    Event<const Ref<IOffscreenObject>&> OnObjectAdded;
    Event<const Ref<IOffscreenObject>&> OnObjectRemoved;

    void RegisterObject(const Ref<IOffscreenObject>& obj);
    /// Raises its event only for a registered object.
    void UnregisterObject(const Ref<IOffscreenObject>& obj);
    const std::vector<Ref<IOffscreenObject>>& Objects() const { return m_objects; }

private:
    std::vector<Ref<IOffscreenObject>> m_objects;
};

/// Registers its object with the manager while it is enabled.
class OffscreenObject final : public Component, public IOffscreenObject {
public:
    static void Describe(TypeBuilder<OffscreenObject>& type);

    Vector3 WorldPosition() const override;
    OffscreenObjectType Type() const override { return m_type; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    OffscreenObjectType m_type = OffscreenObjectType::None;
    Ref<OffscreenObjectManager> m_objectManager;
};

/// The icon of each kind of object an arrow points at.
class OffscreenIndicatorIconAssetArchive final : public AssetArchiveBase<OffscreenObjectType, Sprite> {
public:
    static void Describe(TypeBuilder<OffscreenIndicatorIconAssetArchive>& type);
};

/// One arrow, at the border of the screen's inset area, towards its object.
class OffscreenIndicatorView final : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<OffscreenIndicatorView>& type);

    /// Shows the icon of the target's kind.
    void Set(const Ref<IOffscreenObject>& target);
    void SetEnabled(bool isEnabled);
    bool IsIndicatorEnabled() const { return m_isEnabled; }
    void RefreshScreenBounds();
    static Vector2 ScreenCenter();
    /// The area's border point on the line from its centre through the point, and that line's angle.
    Vector2 BorderPoint(Vector2 fromCenter, float& angleDegrees) const;

protected:
    void OnAwake() override;
    void OnUpdate() override;

private:
    bool m_isEnabled = false;
    Ref<Transform> m_indicatorTransform;
    float m_screenBorderInset = 120;
    float m_rotOffsetDegrees = 0;
    Ref<Engine::Image> m_iconImage;
    Ref<MainCameraProxy> m_camera;
    Ref<OffscreenIndicatorIconAssetArchive> m_iconArchive;
    Ref<IOffscreenObject> m_target;
    Rect m_screenBounds;
    float m_botLeftAngleDegrees = 0;
    float m_botRightAngleDegrees = 0;
    float m_topLeftAngleDegrees = 0;
    float m_topRightAngleDegrees = 0;
};

/// Keeps an arrow for each registered object.
class OffscreenIndicatorViewController final : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<OffscreenIndicatorViewController>& type);

    void OnObjectAdded(const Ref<IOffscreenObject>& obj);
    void OnObjectRemoved(const Ref<IOffscreenObject>& obj);
    const std::map<const IOffscreenObject*, Ref<OffscreenIndicatorView>>& Indicators() const { return m_indicators; }

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    /// The arrows stand in screen pixels from the screen's centre, so their container undoes the canvas's scale.
    void UnscaleContainer();

    Ref<OffscreenIndicatorView> m_indicatorPrefab;
    Ref<Transform> m_indicatorContainer;
    Ref<OffscreenObjectManager> m_offscreenObjectManager;
    std::map<const IOffscreenObject*, Ref<OffscreenIndicatorView>> m_indicators;
};

} // namespace Tavro
