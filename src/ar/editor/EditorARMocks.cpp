#include "ar/editor/EditorARMocks.h"

#include "engine/base/Random.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Workers.h"

namespace Tavro::AR::EditorMocks {

using namespace Veltrix::Ormek;

EditorARSession::EditorARSession()
    : m_stageIdentifier(Guid::New(SharedRandom()))
{
    AddAnchor(Matrix4::Identity());
}

AnchorPtr EditorARSession::AddAnchor(const Matrix4& transform)
{
    const AnchorPtr anchor =
        std::make_shared<EditorARAnchorImpl>(Guid::New(SharedRandom()), transform, AnchorType::Plane);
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

EditorMultipeerNetworking::EditorMultipeerNetworking(Guid stageIdentifier)
    : m_stageIdentifier(stageIdentifier)
    , m_self(std::make_shared<EditorPeer>(Guid::New(SharedRandom())))
{
    // Listeners are added right after it is made; the connection reaches them with the next posted steps.
    MainThread::Post({this, &EditorMultipeerNetworking::AnnounceConnection});
}

void EditorMultipeerNetworking::AnnounceConnection()
{
    Connected(ConnectedArgs{.Self = m_self, .Host = m_self});
}

EditorARNetworking::EditorARNetworking(Ref<IARSession> session)
    : m_session(session)
    , m_networking(std::make_shared<EditorMultipeerNetworking>(session ? session->StageIdentifier() : Guid{}))
{
}

} // namespace Tavro::AR::EditorMocks
