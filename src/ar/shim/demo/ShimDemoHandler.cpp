/*
 * Runs the demonstration from waking to teardown. Waking registers the vector serializer and sets
 * the server address; Join then builds the AR session, its networking, the message stream and the
 * spawner, and joins last. Colours travel between phones as vectors on that stream, while cubes
 * and spheres arrive through the spawner. Teardown takes the parts down from the spawner towards
 * the session.
 */
#include "ar/shim/demo/ShimDemoHandler.h"

#include "ar/sdk/ARFactories.h"
#include "ar/session/ARNetworkedSessionManager.h"
#include "ar/shim/ArmMessageStream.h"
#include "ar/shim/ServerAuthoritativeSpawner.h"
#include "ar/shim/Vector3ProtoSerializer.h"
#include "ar/shim/demo/DemoServerAuthoritativeSpawner.h"
#include "engine/base/Encoding.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/graphics/Renderer.h"
#include "engine/ports/HostSettings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/draw/Image.h"
#include "engine/ui/widgets/Button.h"
#include "ui/kit/UITextView.h"

namespace Veltrix::Ormek::Networking::Mirelle::Demo {

namespace Shim = Com::Veltrixproject::Mirelle::Shim;

void ShimDemoHandler::Describe(TypeBuilder<ShimDemoHandler>& type)
{
    using Self = ShimDemoHandler;
    type.Field<&Self::m_cubePrefab>()
        .Field<&Self::m_spherePrefab>()
        .Field<&Self::m_button>()
        .Field<&Self::m_connectionInfo>("ConnectionInfo")
        .Field<&Self::m_peerCountText>("PeerCount")
        .Method<&Self::Join>()
        .Method<&Self::SendP2P>();
}

Bytes ShimDemoHandler::DecodeHex(std::string_view digits)
{
    // Two digits make one byte, so the default session id of 32 digits gives 16 bytes. An odd
    // count is refused ahead of the decoding to give it a message of its own.
    if (digits.size() % 2 != 0)
        throw FormatError("The binary key cannot have an odd number of digits");
    std::optional<Bytes> bytes = Encoding::FromHex(digits);
    if (!bytes)
        throw FormatError("The binary key holds a character that is no hexadecimal digit");
    return std::move(*bytes);
}

void ShimDemoHandler::OnAwake()
{
    // Covers the colour messages; the serializers for spawning and despawning are registered by
    // the spawner when Join makes it.
    Serialization::GlobalSerializer::Register(Vector3ProtoSerializer::Instance);
    OrmekGlobalConfig::SetDbowUrl(HostSettings::Find(Tavro::ARNetworkedSessionManager::DBOW_URL_SETTING)
                                      .value_or(Tavro::ARNetworkedSessionManager::DEFAULT_DBOW_URL));
}

void ShimDemoHandler::Join()
{
    // The session doubles as the mark of having joined. A second call would otherwise replace the
    // session, stream and spawner while the first ones are in use.
    if (m_arSession)
        return LogWarning("The demonstration has joined its session already");
    m_arSession = ARSessionFactory::Create();
    m_arNetworking = ARNetworkingFactory::Create(m_arSession.get());
    const std::shared_ptr<IARWorldTrackingConfiguration> configuration = ARWorldTrackingConfigurationFactory::Create();
    configuration->IsAutoFocusEnabled = true;
    configuration->WorldAlignment = WorldAlignment::Gravity;
    configuration->IsSharedExperienceEnabled = true;
    m_arSession->Run(*configuration, ARSessionRunOptions::None);
    m_networking = m_arNetworking->Networking();
    // Attached before joining, so that the connection and the peers it brings are not missed.
    AttachDebugLoggers();

    m_stream = std::make_shared<ArmMessageStream>(m_networking);
    // The spawner puts its handlers on the stream as it is constructed, so the stream has to exist
    // first.
    m_spawner = std::make_shared<ServerAuthoritativeSpawner>(m_stream.get());
    const auto manifest = std::make_shared<AddressablePrefabManifest>();
    manifest->RegisterPrefab("cube", m_cubePrefab);
    manifest->RegisterPrefab("sphere", m_spherePrefab);
    // Loaded before joining, because Spawn refuses messages while there is no manifest. A prefab
    // id other than "cube" or "sphere" is logged as an error and spawns nothing.
    m_spawner->LoadPrefabManifest(manifest);
    // Colours are accepted from peers, whereas the spawner's handlers accept the backend.
    m_stream->RegisterHandler<Shim::Vector3Proto>([this](const Shim::Vector3Proto& color) { ChangeButtonColor(color); },
                                                  Tavro::MessageSource::Peer);
    m_stream->RegisterTag<Shim::Vector3Proto>(CHANGE_CUBE_COLOR_TAG);

    // The setting wins over the default when it is present; malformed digits make DecodeHex throw
    // before the networking joins.
    const Bytes sessionId = DecodeHex(HostSettings::Find(SESSION_ID_SETTING).value_or(DEFAULT_SESSION_ID));
    LogInfo("Joining session with id: {}", Encoding::ToUpperHex(sessionId));
    m_networking->Join(sessionId);
    m_spawner->DidSpawnObject += {this, [](Ref<SceneObject> object) {
                                      // An object without a Renderer keeps its look.
                                      if (const Ref<Renderer> renderer = object->GetComponent<Renderer>())
                                          renderer->OwnMaterial()->color = Color::Red();
                                  }};
}

void ShimDemoHandler::AttachDebugLoggers()
{
    // A message can come without data, which is logged as length 0.
    m_networking->DataReceivedFromArm +=
        {this, [](const DataReceivedFromArmArgs& args) {
             LogInfo("Got data with tag: {} with length: {}", args.Tag, args.Data ? args.Data->size() : 0);
         }};
    m_networking->SessionStatusReceivedFromArm += {this, [](uint32_t) { LogInfo("Got a status from arm"); }};
    m_networking->SessionResultReceivedFromArm +=
        {this, [](const SessionResultReceivedFromArmArgs&) { LogInfo("Got a result from arm"); }};
    m_networking->Connected += {this, [this](const ConnectedArgs&) {
                                    if (m_connectionInfo)
                                        m_connectionInfo->SetText("Connected");
                                }};
    // Both peer events get a copy of this lambda, but the count lives in the component, so they
    // share it: two peers added and one removed show "Peers: 1". The count is kept even when there
    // is no label.
    const auto countPeers = [this](int change) {
        m_peerCount += change;
        if (m_peerCountText)
            m_peerCountText->SetText(fmt::format("Peers: {}", m_peerCount));
    };
    m_networking->PeerAdded += {this, [countPeers](const PeerAddedArgs&) { countPeers(1); }};
    m_networking->PeerRemoved += {this, [countPeers](const PeerRemovedArgs&) { countPeers(-1); }};
}

void ShimDemoHandler::SendP2P()
{
    // The stream is made by Join, so its absence means there is no session to send to.
    if (!m_stream)
        return LogWarning("Join the demonstration's session before sending");
    Random& random = SharedRandom();
    const Color color = Color::FromHsv(random.Value(), random.Value(), random.Value());
    // Red, green and blue travel as X, Y and Z, and alpha is left out. A colour of 1, 0.5, 0 is
    // sent as X 1, Y 0.5, Z 0, and ChangeButtonColor shows it with alpha 1.
    const Shim::Vector3Proto message{.X = color.r, .Y = color.g, .Z = color.b};
    m_stream->Send(message, m_networking->OtherPeers());
    // The message goes to the other peers, so this phone has to colour its own button.
    ChangeButtonColor(message);
}

void ShimDemoHandler::ChangeButtonColor(const Shim::Vector3Proto& color)
{
    if (!m_button)
        return;
    if (const Ref<Image> image = m_button->GetSceneObject().GetComponent<Image>())
        image->SetColor(Color{color.X, color.Y, color.Z, 1});
}

void ShimDemoHandler::OnDestroy()
{
    // Goes first, because its destructor disposes of handlers registered on the stream, which is
    // still undisposed at this point.
    m_spawner.reset();
    if (m_stream)
        m_stream->Dispose();
    if (m_arNetworking)
        m_arNetworking->Dispose();
    if (m_arSession)
        m_arSession->Dispose();
    // Disposing of the AR networking or session may already have disposed of this, hence the
    // second check. The null checks throughout cover a component destroyed without joining.
    if (m_networking && !m_networking->IsDisposed())
        m_networking->Dispose();
}

} // namespace Veltrix::Ormek::Networking::Mirelle::Demo
