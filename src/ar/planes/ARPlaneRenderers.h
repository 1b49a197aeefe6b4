#pragma once

#include "ar/api/ARSignals.h"
#include "ar/api/CombinerSignals.h"
#include "ar/sdk/IARSession.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"
#include "signals/ISignalListener.h"

namespace Engine {
class Material;
class Renderer;
} // namespace Engine

namespace Tavro {

/// Mirrors the plane anchors of an AR session as copies of a plane visual, by anchor identifier.
class ARPlaneMirror : public Component {
public:
    static void Describe(TypeBuilder<ARPlaneMirror>& type);

    const Ref<SceneObject>& PlanePrefab() const { return m_planePrefab; }
    size_t PlaneCount() const { return m_planeLookup.size(); }

protected:
    void FollowSessions();
    void StopFollowing();
    void DestroyPlanes();
    /// Whether anchor events are mirrored now.
    virtual bool IsMirroring() const = 0;

private:
    void OnSessionInitialized(Ref<Veltrix::Ormek::IARSession> session, bool isLocal);
    void OnAnchorsAdded(const Veltrix::Ormek::AnchorList& anchors);
    void OnAnchorsUpdated(const Veltrix::Ormek::AnchorList& anchors);
    void OnAnchorsRemoved(const Veltrix::Ormek::AnchorList& anchors);
    void Refresh(const Veltrix::Ormek::IARPlaneAnchor& anchor);
    void UnsubscribeFromSession();

    Ref<SceneObject> m_planePrefab;
    OrderedMap<Guid, Ref<SceneObject>> m_planeLookup;
    Ref<Veltrix::Ormek::IARSession> m_session;
};

/// Draws the detected planes while the scene asks for them: only those added while drawing is on.
class GenericARPlaneRenderer final : public ARPlaneMirror,
                                     public ISignalListener<ARPlaneRenderingStateDidChangeSignal> {
public:
    static void Describe(TypeBuilder<GenericARPlaneRenderer>& type);

    void SetPlaneRendering(bool shouldRender);
    void OnSignalFired(const ARPlaneRenderingStateDidChangeSignal& signal) override
    {
        SetPlaneRendering(signal.ShouldRenderPlanes);
    }

protected:
    void OnAwake() override { FollowSessions(); }
    void OnDestroy() override { StopFollowing(); }
    bool IsMirroring() const override { return m_isRenderingPlanes; }

private:
    bool m_isRenderingPlanes = false;
};

/// Draws the detected planes from the start until it is turned off, once and for good.
class InitializationARPlaneRenderer final : public ARPlaneMirror,
                                            public ISignalListener<ARPlaneRenderingStateDidChangeSignal>,
                                            public ISignalListener<CombinerGameStateDidChangeSignal> {
public:
    static void Describe(TypeBuilder<InitializationARPlaneRenderer>& type);

    /// Only false does anything.
    void SetPlaneRendering(bool shouldRender);
    void OnSignalFired(const ARPlaneRenderingStateDidChangeSignal& signal) override
    {
        SetPlaneRendering(signal.ShouldRenderPlanes);
    }
    void OnSignalFired(const CombinerGameStateDidChangeSignal& signal) override;

protected:
    void OnAwake() override;
    void OnDestroy() override { StopFollowing(); }
    bool IsMirroring() const override { return m_rendering; }

private:
    void Disable();

    bool m_rendering = false;
    bool m_isDisabled = false;
};

/// Keeps the grid texture of a plane visual tiled in step with the plane's size, and centred on it.
class PlanefindingGrid final : public Component {
public:
    static void Describe(TypeBuilder<PlanefindingGrid>& type);

protected:
    void OnAwake() override;
    void OnUpdate() override;

private:
    Ref<Renderer> m_renderer;
    float m_textureScale = 1;
    Ref<Material> m_propBlock;
    std::optional<Vector3> m_tiledScale;
};

} // namespace Tavro
