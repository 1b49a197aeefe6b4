#pragma once

#include "ar/api/net/networking/ARNetworkingSignals.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "signals/ISignalListener.h"
#include "ui/kit/UIView.h"

#include <map>

namespace Engine {
class Camera;
}

namespace Nerin {
class UITextView;
}

namespace Tavro {

class CombinerSceneCamera;
class IARNetworkingManager;

/// A marker that stands where another phone of the shared session is.
class IARPeerIndicator : public virtual Object {
public:
    virtual SceneObject& IndicatorObject() const = 0;
    virtual void SetMainCamera(Ref<Camera> camera) = 0;
    virtual void Initialize(const std::string& codename, const ARPeerData& data) = 0;
    virtual void UpdatePose(const ARPeerData& data) = 0;
};

/// Takes the peer's pose and rotation as they come.
class ARPeerIndicator final : public Component, public IARPeerIndicator {
public:
    static void Describe(TypeBuilder<ARPeerIndicator>& type);
    SceneObject& IndicatorObject() const override { return GetSceneObject(); }
    void SetMainCamera(Ref<Camera>) override {}
    void Initialize(const std::string&, const ARPeerData&) override {}
    void UpdatePose(const ARPeerData& data) override;
};

/// A label that glides towards the peer's latest position and turns to face away from the camera; nearer to the camera
/// than its full-size distance it shrinks with that distance, so that its size on screen stays bounded.
class BillboardedARPeerIndicator final : public Component, public IARPeerIndicator {
public:
    static void Describe(TypeBuilder<BillboardedARPeerIndicator>& type);
    SceneObject& IndicatorObject() const override { return GetSceneObject(); }
    void SetMainCamera(Ref<Camera> camera) override { m_camera = camera; }
    void Initialize(const std::string& codename, const ARPeerData& data) override;
    void UpdatePose(const ARPeerData& data) override;

protected:
    void OnUpdate() override;

private:
    Ref<Nerin::UITextView> m_codenameText;
    float m_sqrMagnitudeEpsilon = 0.05f;
    float m_lerpSpeed = 2;
    Ref<Camera> m_camera;
    Vector3 m_targetPosition;
};

/// Makes and moves a marker for every other phone of the session once this phone's localisation has settled.
class ARPeerIndicatorsController final : public Component,
                                         public ISignalListener<ARPeerStateDidUpdateSignal>,
                                         public ISignalListener<ARDidAddPeerSignal>,
                                         public ISignalListener<ARDidRemovePeerSignal> {
public:
    static constexpr const char* CODENAME = "GUARDIAN";

    static void Describe(TypeBuilder<ARPeerIndicatorsController>& type);
    void OnSignalFired(const ARPeerStateDidUpdateSignal& signal) override;
    void OnSignalFired(const ARDidAddPeerSignal&) override {}
    void OnSignalFired(const ARDidRemovePeerSignal&) override {}

    size_t IndicatorCount() const { return m_indicators.size(); }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnPeerPoseUpdate(const ARPeerData& data);

    bool _readyToDisplayPeers = false;
    Ref<BillboardedARPeerIndicator> m_peerIndicatorPrefab;
    Ref<IARNetworkingManager> m_networkingManager;
    /// The fight's scene camera, which each indicator faces away from.
    Ref<CombinerSceneCamera> m_combinerSceneCamera;
    /// The camera of a scene without a fight, such as the shared room.
    Ref<Camera> m_camera;
    std::map<std::string, Ref<IARPeerIndicator>> m_indicators;
};

/// Shows a localisation state by its name, in its own colour once stable.
class ARPeerStateTextView final : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<ARPeerStateTextView>& type);
    void SetPeerState(Veltrix::Ormek::PeerState state);

private:
    Ref<Nerin::UITextView> m_stateTextView;
    Color m_defaultStateTextColor = Color::White();
    Color m_stableStateTextColor = Color::White();
};

} // namespace Tavro
