#pragma once

#include "ar/sdk/IARNetworking.h"
#include "ar/sdk/IARSession.h"
#include "engine/scene/Component.h"
#include "protocol/platform/ShimClientActions.h"

#include <memory>
#include <string>

namespace Engine {
class Button;
}
namespace Nerin {
class UITextView;
}
namespace Veltrix::Ormek::Networking::Mirelle {
class ArmMessageStream;
}

namespace Veltrix::Ormek::Networking::Mirelle::Demo {

class ServerAuthoritativeSpawner;

/// A scene that shows the backend's objects: joining runs a shared session whose backend spawns cubes and spheres,
/// tinted red, and a button whose colour every phone of the session changes for all.
class ShimDemoHandler final : public Component {
public:
    static constexpr uint32_t CHANGE_CUBE_COLOR_TAG = 42;
    /// The session every phone of the demonstration joins: 32 hexadecimal digits.
    static constexpr const char* SESSION_ID_SETTING = "ar.shimDemoSessionId";
    static constexpr const char* DEFAULT_SESSION_ID = "5A4F0E1C9B2D47A8B36E0F1D2C3B4A59";

    static void Describe(TypeBuilder<ShimDemoHandler>& type);

    /// Throws a FormatError for an odd count of digits or a character that is no hexadecimal digit.
    static Bytes DecodeHex(std::string_view digits);

    /// Makes the session and its networking, and joins the demonstration's session.
    void Join();
    /// A random colour for the button, sent to the other phones and shown here.
    void SendP2P();

    const ServerAuthoritativeSpawner* Spawner() const { return m_spawner.get(); }
    int PeerCount() const { return m_peerCount; }

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void ChangeButtonColor(const Com::Veltrixproject::Mirelle::Shim::Vector3Proto& color);
    void AttachDebugLoggers();

    Ref<SceneObject> m_cubePrefab;
    Ref<SceneObject> m_spherePrefab;
    Ref<Engine::Button> m_button;
    Ref<Nerin::UITextView> m_connectionInfo;
    Ref<Nerin::UITextView> m_peerCountText;

    std::shared_ptr<IARSession> m_arSession;
    std::shared_ptr<IARNetworking> m_arNetworking;
    Ref<IMultipeerNetworking> m_networking;
    std::shared_ptr<ArmMessageStream> m_stream;
    std::shared_ptr<ServerAuthoritativeSpawner> m_spawner;
    int m_peerCount = 0;
};

} // namespace Veltrix::Ormek::Networking::Mirelle::Demo
