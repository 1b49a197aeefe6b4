/*
 * Stands in for the AR session and its networking inside the editor, with random identifiers and
 * no other peers. Changes to anchors and runs are announced through events, and the Add methods
 * also serve listeners that arrive late.
 */
#include "ar/editor/EditorARMocks.h"

#include "engine/base/Random.h"
#include "engine/runtime/Runtime.h"

namespace Tavro::AR::EditorMocks {

using namespace Veltrix::Ormek;

EditorARSession::EditorARSession()
    : m_stageIdentifier(Guid::New(SharedRandom()))
{
    // Gives the session one plane at the origin from the start. Nobody can have subscribed yet, so
    // it is found in m_anchors, not through AnchorsAdded.
    AddAnchor(Matrix4::Identity());
}

AnchorPtr EditorARSession::AddAnchor(const Matrix4& transform)
{
    const AnchorPtr anchor =
        std::make_shared<EditorARAnchorImpl>(Guid::New(SharedRandom()), transform, AnchorType::Plane);
    // Stored before the event, so a listener that reads the anchors finds the new one.
    m_anchors.push_back(anchor);
    AnchorsAdded(AnchorList{anchor});
    return anchor;
}

void EditorARSession::RemoveAnchor(const AnchorPtr& anchor)
{
    std::erase(m_anchors, anchor);
    AnchorsRemoved(AnchorList{anchor});
}

void EditorARSession::Run(const IARWorldTrackingConfiguration& configuration, ARSessionRunOptions)
{
    m_configuration = configuration;
    Ran();
}

void EditorARSession::AddRan(Callback<void()> listener)
{
    Ran += listener;
    // A listener added after the start would miss Ran, so it is called at once.
    if (State() == ARSessionState::Running && listener)
        listener();
}

EditorMultipeerNetworking::EditorMultipeerNetworking(Guid stageIdentifier)
    : m_stageIdentifier(stageIdentifier)
    , m_self(std::make_shared<EditorPeer>(Guid::New(SharedRandom())))
{
}

void EditorMultipeerNetworking::AddConnected(Callback<void(const ConnectedArgs&)> listener)
{
    Connected += listener;
    if (IsConnected() && listener)
        listener(ConnectedArgs{.Self = m_self, .Host = m_self});
}

EditorARNetworking::EditorARNetworking(Ref<IARSession> session)
    : m_session(session)
    , m_networking(std::make_shared<EditorMultipeerNetworking>(session ? session->StageIdentifier() : Guid{}))
{
}

} // namespace Tavro::AR::EditorMocks
