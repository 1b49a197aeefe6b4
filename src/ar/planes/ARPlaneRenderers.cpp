/*
 * Keeps one scene object per detected plane in step with the session's anchors, and tiles a grid
 * texture to suit each plane's size. The mirror listens for new sessions, moves its anchor
 * handlers to the latest one, and looks visuals up by the anchor's identifier. One renderer built
 * on it is switched on and off by calls; the other starts on awake and stops for good. The grid
 * component works separately, reading just its own transform's scale.
 */
#include "ar/planes/ARPlaneRenderers.h"

#include "ar/sdk/ARFactories.h"
#include "engine/graphics/Renderer.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace Tavro {

using namespace Veltrix::Ormek;

namespace {

/// The vivur fight's state in which the one-shot renderer stops.
constexpr auto IN_COMBAT = static_cast<CombinerGameState>(4);
constexpr std::string_view MAIN_TEXTURE_TILING = "_MainTex_ST";

// Gives null for a missing anchor, another anchor type or a failed cast. The pointer is borrowed
// from the shared anchor, so it must not outlive the list being handled.
const IARPlaneAnchor* AsPlane(const AnchorPtr& anchor)
{
    if (!anchor || anchor->Type() != AnchorType::Plane)
        return nullptr;
    return dynamic_cast<const IARPlaneAnchor*>(anchor.get());
}

} // namespace

void ARPlaneMirror::Describe(TypeBuilder<ARPlaneMirror>& type)
{
    type.Field<&ARPlaneMirror::m_planePrefab>();
}

void ARPlaneMirror::FollowSessions()
{
    ARSessionFactory::AddSessionInitialized({this, &ARPlaneMirror::OnSessionInitialized});
}

void ARPlaneMirror::StopFollowing()
{
    ARSessionFactory::RemoveSessionInitialized({this, &ARPlaneMirror::OnSessionInitialized});
    // Dropping the factory callback alone would leave the current session's anchor events
    // attached.
    UnsubscribeFromSession();
}

void ARPlaneMirror::UnsubscribeFromSession()
{
    if (m_session) {
        m_session->AnchorsAdded -= {this, &ARPlaneMirror::OnAnchorsAdded};
        m_session->AnchorsUpdated -= {this, &ARPlaneMirror::OnAnchorsUpdated};
        m_session->AnchorsRemoved -= {this, &ARPlaneMirror::OnAnchorsRemoved};
    }
    m_session = nullptr;
}

void ARPlaneMirror::OnSessionInitialized(Ref<IARSession> session, bool)
{
    // A repeated announcement of the same session is ignored, otherwise its handlers would be
    // attached twice and each anchor handled twice.
    if (!session || session == m_session)
        return;
    // Must come before m_session is replaced, since it detaches from whatever that field holds.
    UnsubscribeFromSession();
    m_session = session;
    session->AnchorsAdded += {this, &ARPlaneMirror::OnAnchorsAdded};
    session->AnchorsUpdated += {this, &ARPlaneMirror::OnAnchorsUpdated};
    session->AnchorsRemoved += {this, &ARPlaneMirror::OnAnchorsRemoved};
}

void ARPlaneMirror::OnAnchorsAdded(const AnchorList& anchors)
{
    if (!IsMirroring())
        return;
    for (const AnchorPtr& anchor : anchors) {
        const IARPlaneAnchor* plane = AsPlane(anchor);
        if (!plane)
            continue;
        // An identifier announced again reuses its visual and just has its pose refreshed.
        if (!m_planeLookup.contains(plane->Identifier())) {
            const Ref<SceneObject> visual = Instantiate(m_planePrefab, Placement{.parent = &GetTransform()});
            // A template kept in the scene stays hidden; its copies show.
            visual->SetActive(true);
            m_planeLookup[plane->Identifier()] = visual;
        }
        Refresh(*plane);
    }
}

void ARPlaneMirror::OnAnchorsUpdated(const AnchorList& anchors)
{
    if (!IsMirroring())
        return;
    for (const AnchorPtr& anchor : anchors) {
        // Updates never create a visual, so a plane that was added while mirroring was off stays
        // undrawn until it is announced as added again.
        if (const IARPlaneAnchor* plane = AsPlane(anchor))
            Refresh(*plane);
    }
}

void ARPlaneMirror::OnAnchorsRemoved(const AnchorList& anchors)
{
    if (!IsMirroring())
        return;
    for (const AnchorPtr& anchor : anchors) {
        const IARPlaneAnchor* plane = AsPlane(anchor);
        if (!plane)
            continue;
        if (const auto found = m_planeLookup.find(plane->Identifier()); found != m_planeLookup.end()) {
            // The object is destroyed through the map's entry, so this has to happen before the
            // entry is erased.
            Destroy(found->second);
            m_planeLookup.erase(plane->Identifier());
        }
    }
}

void ARPlaneMirror::Refresh(const IARPlaneAnchor& anchor)
{
    const auto found = m_planeLookup.find(anchor.Identifier());
    // Covers planes without an entry as well as entries whose reference is empty.
    if (found == m_planeLookup.end() || !found->second)
        return;
    Transform& visual = found->second->GetTransform();
    const Matrix4 pose = anchor.Transform();
    visual.SetPosition(pose.Position());
    visual.SetRotation(pose.Rotation());
    // The extent is used directly as the scale, so a template one unit across takes on the plane's
    // size: an extent of 2 by 3 gives a visual of 2 by 3.
    visual.SetLocalScale(anchor.Extent());
}

void ARPlaneMirror::DestroyPlanes()
{
    for (const auto& [identifier, visual] : m_planeLookup) {
        if (visual)
            Destroy(visual);
    }
    m_planeLookup.clear();
}

void GenericARPlaneRenderer::Describe(TypeBuilder<GenericARPlaneRenderer>& type)
{
    type.Method<&GenericARPlaneRenderer::SetPlaneRendering>();
}

void GenericARPlaneRenderer::SetPlaneRendering(bool shouldRender)
{
    m_isRenderingPlanes = shouldRender;
    if (shouldRender)
        return FollowSessions();
    // The map is emptied along with the visuals, so planes added after rendering is turned on
    // again get fresh ones.
    DestroyPlanes();
    StopFollowing();
}

void InitializationARPlaneRenderer::Describe(TypeBuilder<InitializationARPlaneRenderer>& type)
{
    type.Method<&InitializationARPlaneRenderer::SetPlaneRendering>();
}

void InitializationARPlaneRenderer::OnAwake()
{
    FollowSessions();
    m_rendering = true;
}

void InitializationARPlaneRenderer::SetPlaneRendering(bool shouldRender)
{
    // Passing true does nothing: this renderer already follows sessions from OnAwake and cannot be
    // restarted.
    if (!shouldRender)
        Disable();
}

void InitializationARPlaneRenderer::OnSignalFired(const CombinerGameStateDidChangeSignal& signal)
{
    if (signal.CurrentState == IN_COMBAT)
        Disable();
}

void InitializationARPlaneRenderer::Disable()
{
    // Both the signal and a direct call can lead here; the latch makes the second arrival
    // harmless.
    if (m_isDisabled)
        return;
    m_isDisabled = true;
    m_rendering = false;
    DestroyPlanes();
    // Leaving the session's anchor events too, so that nothing is drawn again once the renderer has stopped.
    StopFollowing();
}

void PlanefindingGrid::Describe(TypeBuilder<PlanefindingGrid>& type)
{
    type.Field<&PlanefindingGrid::m_renderer>().Field<&PlanefindingGrid::m_textureScale>(Optional);
}

void PlanefindingGrid::OnAwake()
{
    if (m_renderer)
        m_propBlock = m_renderer->OwnMaterial();
}

void PlanefindingGrid::OnUpdate()
{
    const Vector3 scale = GetTransform().LocalScale();
    // The tiling depends on nothing but the scale here, so the material is written again just when
    // the scale changes. A changed texture scale alone is not picked up.
    if (!m_propBlock || m_tiledScale == scale)
        return;
    const float s = m_textureScale;
    // Tiling grows with the plane, so the pattern keeps its size instead of stretching. The offset
    // is minus half the tiling, which pins the pattern to the middle of a 0 to 1 texture range:
    // scale 2 by 4 with s = 0.5 gives tiling 1 and 2, offsets -0.5 and -1.
    m_propBlock->SetVector(MAIN_TEXTURE_TILING, {scale.x * s, scale.z * s, -0.5f * scale.x * s, -0.5f * scale.z * s});
    m_propBlock->textureScale = {scale.x * s, scale.z * s};
    m_propBlock->textureOffset = {-0.5f * scale.x * s, -0.5f * scale.z * s};
    m_tiledScale = scale;
}

} // namespace Tavro
