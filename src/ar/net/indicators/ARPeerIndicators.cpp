/*
 * Stands markers in the scene for the peers whose poses the networking manager reports, and shows
 * a localisation state as text. The controller drops poses until this phone's own state is
 * Stabilizing or Stable; from then on a peer's first pose spawns a billboard and later poses steer
 * it. A pose only sets the billboard's target and rotation, while OnUpdate moves it there frame by
 * frame.
 */
#include "ar/net/indicators/ARPeerIndicators.h"

#include "ar/api/net/networking/IARNetworkingManager.h"
#include "ar/vivur/CombinerSceneCamera.h"
#include "engine/base/Log.h"
#include "engine/graphics/Camera.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "ui/kit/UITextView.h"

#include <algorithm>

namespace Tavro {

using namespace Veltrix::Ormek;

void ARPeerIndicator::Describe(TypeBuilder<ARPeerIndicator>& type)
{
    type.NoMembers();
}

void ARPeerIndicator::UpdatePose(const ARPeerData& data)
{
    GetTransform().SetPosition(data.Position);
    GetTransform().SetRotation(data.Rotation);
}

void BillboardedARPeerIndicator::Describe(TypeBuilder<BillboardedARPeerIndicator>& type)
{
    using Self = BillboardedARPeerIndicator;
    type.Field<&Self::m_codenameText>(Optional).Field<&Self::m_sqrMagnitudeEpsilon>(Optional).Field<&Self::m_lerpSpeed>(
        Optional);
}

void BillboardedARPeerIndicator::Initialize(const std::string& codename, const ARPeerData& data)
{
    if (m_codenameText)
        m_codenameText->SetText(codename);
    // Position and target start out equal, so a new marker does not glide in from elsewhere.
    GetTransform().SetPosition(data.Position);
    m_targetPosition = data.Position;
}

void BillboardedARPeerIndicator::UpdatePose(const ARPeerData& data)
{
    m_targetPosition = data.Position;
    // The direction runs from the camera to the peer, so the marker looks away from the camera. It
    // is worked out per pose, not per frame, and skipped while no camera is set.
    if (m_camera)
        GetTransform().SetRotation(
            Quaternion::LookRotation(data.Position - m_camera->GetSceneObject().GetTransform().Position()));
}

void BillboardedARPeerIndicator::OnUpdate()
{
    const Vector3 position = GetTransform().Position();
    const Vector3 remaining = m_targetPosition - position;
    // Compares squared lengths, which saves a root. With the default 0.05, a marker 0.2 from its
    // target (0.04) rests, and one 0.3 away (0.09) moves.
    if (Dot(remaining, remaining) > m_sqrMagnitudeEpsilon) {
        // Covers a share of what remains, so the marker slows as it nears. At speed 2 a frame of
        // 0.05 s covers a tenth; the clamp keeps a frame longer than 0.5 s from overshooting.
        const float fraction = std::clamp(Time::DeltaTime() * m_lerpSpeed, 0.0f, 1.0f);
        GetTransform().SetPosition(position + remaining * fraction);
    }
}

void ARPeerIndicatorsController::Describe(TypeBuilder<ARPeerIndicatorsController>& type)
{
    using Self = ARPeerIndicatorsController;
    type.Field<&Self::m_peerIndicatorPrefab>()
        .Field<&Self::m_camera>(Optional)
        .Inject(&Self::m_networkingManager)
        .Inject(&Self::m_combinerSceneCamera, Optional);
}

void ARPeerIndicatorsController::OnStart()
{
    m_networkingManager->AddPeerPoseUpdate({this, &ARPeerIndicatorsController::OnPeerPoseUpdate});
}

void ARPeerIndicatorsController::OnDestroy()
{
    // Must name the same object and method as OnStart, or the manager would go on calling a
    // destroyed controller.
    if (m_networkingManager)
        m_networkingManager->RemovePeerPoseUpdate({this, &ARPeerIndicatorsController::OnPeerPoseUpdate});
}

void ARPeerIndicatorsController::OnSignalFired(const ARPeerStateDidUpdateSignal& signal)
{
    // Only this phone's own state counts; another peer's says nothing about whether poses can be
    // placed here.
    if (signal.PeerIdentifier.ToString() != m_networkingManager->SelfData().ID())
        return;
    if (signal.State != PeerState::Stabilizing && signal.State != PeerState::Stable)
        return;
    // Stays set even if the state later falls back.
    _readyToDisplayPeers = true;
    for (const auto& [id, indicator] : m_indicators) {
        if (indicator)
            indicator->IndicatorObject().SetActive(true);
    }
}

void ARPeerIndicatorsController::OnPeerPoseUpdate(const ARPeerData& data)
{
    if (!_readyToDisplayPeers || !m_networkingManager->Initiated())
        return;
    const auto found = m_indicators.find(data.ID());
    // An entry whose indicator is gone falls through and gets a new one.
    if (found != m_indicators.end() && found->second) {
        found->second->UpdatePose(data);
        return;
    }
    LogInfo("Spawning peer indicator for {0}, at ({1}, {2}, {3})", data.ID(), data.Position.x, data.Position.y,
            data.Position.z);
    const Ref<BillboardedARPeerIndicator> indicator = Engine::Instantiate(
        m_peerIndicatorPrefab, Placement{.position = data.Position, .rotation = Quaternion::Identity()});
    indicator->SetMainCamera(m_combinerSceneCamera ? m_combinerSceneCamera->Camera() : m_camera);
    indicator->Initialize(CODENAME, data);
    m_indicators[data.ID()] = indicator;
}

void ARPeerStateTextView::Describe(TypeBuilder<ARPeerStateTextView>& type)
{
    using Self = ARPeerStateTextView;
    type.Field<&Self::m_stateTextView>()
        .Field<&Self::m_defaultStateTextColor>(Optional)
        .Field<&Self::m_stableStateTextColor>(Optional);
}

void ARPeerStateTextView::SetPeerState(PeerState state)
{
    m_stateTextView->SetColor(state == PeerState::Stable ? m_stableStateTextColor : m_defaultStateTextColor);
    m_stateTextView->SetText(PeerStateName(state));
}

} // namespace Tavro
